#include "engine/transposition_table.h"

#include <algorithm>

namespace vk::engine {

TranspositionTable::TranspositionTable(size_t bytes) {
  int bucketBits = 0;
  while ((2 * sizeof(Entry) << (bucketBits + 1)) <= std::max(bytes, kMinBytes)) ++bucketBits;
  slots_.resize(size_t{2} << bucketBits);
  shift_ = kKeyBits - bucketBits;
}

void TranspositionTable::Clear() {
  if (++generation_ == kGenerations) {
    // Wrapped around: old entries could look current again.
    std::fill(slots_.begin(), slots_.end(), Entry{});
    generation_ = 1;
  }
}

}  // namespace vk::engine
