#include "engine/transposition_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace vk::engine {

TranspositionTable::TranspositionTable(size_t bytes) {
  int bucketBits = 0;
  while ((2 * kEntryBytes << (bucketBits + 1)) <= std::max(bytes, kMinBytes)) ++bucketBits;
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
  std::fill(slots_.get(), slots_.get() + count_, uint64_t{0});
  wideShift_ = kKeyBits - bucketBits;
  wideSinceWipe_ = false;
  StartSmall();
}

void TranspositionTable::StartSmall() {
  smallStores_ = 0;
  small_ = count_ * kEntryBytes > kMinBytes;
  shift_ = small_ ? kKeyBits - kMinBucketBits : wideShift_;
}

void TranspositionTable::Free::operator()(uint64_t* p) const { std::free(p); }

void TranspositionTable::Clear() {
  if (++generation_ == kGenerations) {
    // Wrapped around: old entries could look current again. Where no search
    // went beyond the small part since the last time, that is all there is.
    const size_t used = wideSinceWipe_ ? count_ : kMinBytes / kEntryBytes;
    std::fill(slots_.get(), slots_.get() + used, uint64_t{0});
    wideSinceWipe_ = false;
    generation_ = 1;
  }
  generationTag_ = uint64_t{generation_} << kCheckBits;
  StartSmall();
}

void TranspositionTable::Grow() {
  if (!small_) return;
  // Under the whole table's bucket bits an entry of the small part would
  // stand for another position: take the current ones out, empty the table
  // and file them again where they now belong.
  struct Kept {
    uint64_t mixed;
    uint64_t entry;
  };
  std::vector<Kept> kept;
  kept.reserve(smallStores_);
  const size_t smallCount = kMinBytes / kEntryBytes;
  const uint64_t checkMask = (uint64_t{1} << kCheckBits) - 1;
  for (size_t i = 0; i < smallCount; ++i) {
    const uint64_t e = Load(slots_[i]);
    if ((e & kGenerationMask) != generationTag_) continue;
    kept.push_back({((uint64_t{i / 2} << shift_) | (e & checkMask)) & ((uint64_t{1} << kKeyBits) - 1), e});
  }
  Clear();
  small_ = false;
  wideSinceWipe_ = true;
  shift_ = wideShift_;
  for (const Kept& k : kept) StoreMixed(k.mixed, Stones(k.entry), Lower(k.entry), Upper(k.entry), Column(k.entry));
}

}  // namespace vk::engine
