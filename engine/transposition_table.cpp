#include "engine/transposition_table.h"

#include <algorithm>

namespace vk::engine {

namespace {

bool IsPrime(size_t n) {
  if (n < 2) return false;
  for (size_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

}  // namespace

TranspositionTable::TranspositionTable(size_t bytes) {
  size_t slots = std::max(bytes, kMinBytes) / sizeof(Entry);
  while (!IsPrime(slots)) --slots;
  slots_.resize(slots);
}

void TranspositionTable::Clear() {
  if (++generation_ == 0) {
    // Wrapped around: old entries could look current again.
    std::fill(slots_.begin(), slots_.end(), Entry{});
    generation_ = 1;
  }
}

}  // namespace vk::engine
