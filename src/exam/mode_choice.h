#pragma once
// Form47: the first window of the mock examination.
#include "app/screen.h"

namespace exam {

class ModeChoice : public Screen {
public:
    explicit ModeChoice(Trainer& t);

protected:
    void design() override;
};

}  // namespace exam
