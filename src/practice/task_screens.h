#pragma once
// The fill-in, operation-task and application-task practice screens.
#include "app/screen.h"

namespace practice {

class TaskScreen : public Screen {
public:
    TaskScreen(Trainer& t, std::string name, std::string caption);

protected:
    void design() override;

private:
    std::string caption_;
};

}  // namespace practice
