#pragma once
// Every draw of the walk goes through these, so that a seed fixes the whole walk.
#include <cstddef>
#include <random>
#include <vector>

namespace walk {

using Rng = std::mt19937_64;

// A whole number in [lo, hi].
inline long long uniform(Rng& rng, long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}
template <class T>
T& any(Rng& rng, std::vector<T>& v) {
    return v[static_cast<std::size_t>(uniform(rng, 0, static_cast<long long>(v.size()) - 1))];
}

}  // namespace walk
