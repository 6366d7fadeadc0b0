#pragma once
// What the candidate types, and how long the walk lets time pass.
#include <string>

#include "walk/rng.h"

namespace walk {

std::string typedText(Rng& rng);
long long waitMs(Rng& rng);

}  // namespace walk
