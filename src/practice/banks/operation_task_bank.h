#pragma once
// The operation tasks of synchronized training: thirty sets of up to five task
// lines with a hint for each "?" position, in the order the operation-task
// screen tests their keys (chapter, section, set list index).
#include "content/records.h"

namespace practice {

extern const content::OperationTaskSet kPracticeOperationBank[30];

}  // namespace practice
