#include "engine/transposition_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace vk::engine {

TranspositionTable::TranspositionTable(size_t bytes) {
  int bucketBits = 0;
  while ((2 * kEntryBytes << (bucketBits + 1)) <= std::max(bytes, kMinBytes)) ++bucketBits;
  count_ = size_t{2} << bucketBits;
  const size_t bytesUsed = count_ * kEntryBytes;
  // Probes land anywhere in the table, so with small pages nearly every one
  // also misses the TLB. The size is a power of two, rounded up to at least
  // 2 MiB, so the table can be aligned to, and made of, 2 MiB pages where the
  // kernel allows (aligned_alloc wants a multiple of the alignment).
  constexpr size_t kHugePage = size_t{2} << 20;
  const size_t bytesAllocated = std::max(bytesUsed, kHugePage);
  void* memory = std::aligned_alloc(kHugePage, bytesAllocated);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytesAllocated, MADV_HUGEPAGE);  // only advice: small pages work too
#endif
  slots_.reset(static_cast<uint64_t*>(memory));
  std::fill(slots_.get(), slots_.get() + count_, uint64_t{0});
  wideBits_ = bucketBits;
  wipedBits_ = kMinBucketBits;
  StartSmall();
}

void TranspositionTable::Use(int bucketBits) {
  usedBits_ = bucketBits;
  shift_ = kKeyBits - bucketBits;
  wipedBits_ = std::max(wipedBits_, bucketBits);
  stores_ = 0;
  growAt_ = bucketBits >= wideBits_ ? kNever : kStoresPerEntry * (uint64_t{2} << bucketBits);
}

void TranspositionTable::StartSmall() { Use(kMinBucketBits); }  // the table is never smaller

void TranspositionTable::Free::operator()(uint64_t* p) const { std::free(p); }

void TranspositionTable::Clear() {
  if (++generation_ == kGenerations) {
    // Wrapped around: old entries could look current again. Only the part
    // the searches used since the last time can hold any.
    std::fill(slots_.get(), slots_.get() + (size_t{2} << wipedBits_), uint64_t{0});
    wipedBits_ = kMinBucketBits;
    generation_ = 1;
  }
  generationTag_ = uint64_t{generation_} << kCheckBits;
  StartSmall();
}

void TranspositionTable::GrowTo(int bucketBits) {
  bucketBits = std::min(bucketBits, wideBits_);
  if (bucketBits <= usedBits_) return;
  // With `more` bucket bits, bucket i's entries belong in buckets
  // (i << more) | (the next bits of their keys). Those bits lie in an
  // entry's check bits, and the buckets of one old bucket hold its two
  // entries without a loss. Moved from the last bucket to the first, each
  // goes where no bucket waits to be read.
  const int more = bucketBits - usedBits_;
  const int newShift = kKeyBits - bucketBits;
  const uint64_t nextBits = (uint64_t{1} << more) - 1;
  for (size_t i = size_t{1} << usedBits_; i-- > 0;) {
    const uint64_t moving[2] = {Load(slots_[2 * i]), Load(slots_[2 * i + 1])};
    Save(slots_[2 * i], 0);
    Save(slots_[2 * i + 1], 0);
    for (const uint64_t e : moving) {
      if ((e & kGenerationMask) != generationTag_) continue;
      uint64_t* bucket = &slots_[2 * ((i << more) | ((e >> newShift) & nextBits))];
      const bool firstTaken = (Load(bucket[0]) & kGenerationMask) == generationTag_;
      Save(bucket[firstTaken ? 1 : 0], e);
    }
  }
  Use(bucketBits);
}

}  // namespace vk::engine
