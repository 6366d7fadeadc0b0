#pragma once
// The operation sections of the 36 mock sets, keyed by set name: the task lines
// the tab shows and the answer lines of "试题评析".
#include "content/records.h"

namespace exam {

extern const content::TaskRecord kBasicOperationBank[36];          // tab Image4
extern const content::TaskRecord kSimpleApplicationBank[36];       // tab Image5
extern const content::TaskRecord kComprehensiveApplicationBank[36];  // tab Image6

}  // namespace exam
