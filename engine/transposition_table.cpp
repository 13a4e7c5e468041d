#include "engine/transposition_table.h"

#include <algorithm>

namespace vk::engine {

TranspositionTable::TranspositionTable(size_t bytes) {
  int slotBits = 0;
  while ((sizeof(Entry) << (slotBits + 1)) <= std::max(bytes, kMinBytes)) ++slotBits;
  slots_.resize(size_t{1} << slotBits);
  shift_ = kKeyBits - slotBits;
}

void TranspositionTable::Clear() {
  if (++generation_ == 0) {
    // Wrapped around: old entries could look current again.
    std::fill(slots_.begin(), slots_.end(), Entry{});
    generation_ = 1;
  }
}

}  // namespace vk::engine
