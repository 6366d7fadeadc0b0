#pragma once
// Form46: the examination syllabus, read-only.
#include "app/screen.h"

namespace shell {

class SyllabusWindow : public Screen {
public:
    explicit SyllabusWindow(Trainer& t);
    ui::TextBox Text1{*this, "Text1"};

protected:
    void design() override;
    void onLoad() override;
};

}  // namespace shell
