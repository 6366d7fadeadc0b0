#pragma once
// The application tasks of synchronized training: twenty programming tasks,
// each with its task text and reference answer (lines joined by CR LF), in the
// order the application-task screen tests their keys (chapter, section, set
// list index).
#include "content/records.h"

namespace practice {

extern const content::TaskRecord kApplicationTaskBank[20];

}  // namespace practice
