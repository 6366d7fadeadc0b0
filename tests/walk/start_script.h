#pragma once
// Start points: short scripts into the depth of the program.
#include <cstddef>
#include <optional>

#include "walk/actions.h"
#include "walk/rng.h"
#include "walk/walker.h"

class Trainer;

namespace walk {

// Step `i` of the start script, generated against the program as it is now; nothing when the script is done.
std::optional<Action> scriptStep(Start s, std::size_t i, Trainer& t, Rng& rng);

}  // namespace walk
