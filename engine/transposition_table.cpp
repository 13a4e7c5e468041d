#include "engine/transposition_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace vk::engine {

TranspositionTable::TranspositionTable(size_t bytes) {
  int bucketBits = 0;
  while ((2 * sizeof(Entry) << (bucketBits + 1)) <= std::max(bytes, kMinBytes)) ++bucketBits;
  count_ = size_t{2} << bucketBits;
  const size_t bytesUsed = count_ * kEntryBytes;
  // Probes land anywhere in the table, so with small pages nearly every one
  // also misses the TLB. The size is a power of two of at least 2 MiB, so the
  // table can be aligned to, and made of, 2 MiB pages where the kernel allows.
  constexpr size_t kHugePage = size_t{2} << 20;
  void* memory = std::aligned_alloc(kHugePage, bytesUsed);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytesUsed, MADV_HUGEPAGE);  // only advice: small pages work too
#endif
  slots_.reset(static_cast<uint64_t*>(memory));
  std::fill(slots_.get(), slots_.get() + count_, std::bit_cast<uint64_t>(Entry{}));
  shift_ = kKeyBits - bucketBits;
}

void TranspositionTable::Free::operator()(uint64_t* p) const { std::free(p); }

void TranspositionTable::Clear() {
  if (++generation_ == kGenerations) {
    // Wrapped around: old entries could look current again.
    std::fill(slots_.get(), slots_.get() + count_, std::bit_cast<uint64_t>(Entry{}));
    generation_ = 1;
  }
}

}  // namespace vk::engine
