#pragma once
// Choosing the walk's next action among those the windows on screen offer.
#include <vector>

#include "walk/actions.h"
#include "walk/rng.h"

class Trainer;

namespace walk {

struct Weighted {
    Action::Kind kind;
    int weight;
};
using Weights = std::vector<Weighted>;

// Each walk leaves some kinds of action out: a walk that never closes a window
// or never types gets deeper into what the others leave early.
Weights weightsFor(Rng& rng);
Action choose(Trainer& t, Rng& rng, const Weights& weights);

}  // namespace walk
