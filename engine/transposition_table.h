// Bounds on scores already searched, keyed by Position::Key(), or by
// CanonicalKey() for a position and its mirror image alike (the solver decides).
//
// An entry is 8 bytes: 33 bits of the key, a lower and an upper bound, the best
// column found, the number of stones and the table's generation. Keys are
// below 2^49; multiplied by an odd number modulo 2^49 they stay distinct, the
// top bits of the product pick a bucket of two entries and the low 33 bits are
// kept. With at least 2^16 buckets those two cover all 49 bits, so a matching
// entry is never another position's.
//
// Of the two entries of a bucket, the first keeps the position nearest the
// root (fewest stones: its subtree cost the most to search), the second the
// latest of the others, so that a deep search does not flush what the top of
// its tree learnt.
//
// After Clear() the table works in its first kMinBytes only, and doubles the
// part in use, moving what it learnt, each time a search has stored many
// times as many entries as that part holds (kStoresPerEntry), up to the
// whole table: most searches are small, and a small part of memory stays in
// the processor's cache, within a search and from one to the next, where
// probes all over the table would each wait for main memory. That wait, not
// the entries lost in a small part, is what a large search spends its time
// on. The first part is 1 MiB, the size of a core's own (second-level)
// cache on the machines we measure on: with 2 MiB it lay in the cache the
// cores share, and whenever other programs used that cache heavily every
// search slowed by a tenth to a fifth. Grow() takes the whole table at once.
//
// Several searches may share one table (Solver::SetThreads): an entry is one
// 64-bit word, read and written whole, so a probe sees an entry as some
// search wrote it, never half of one. Two searches storing into one bucket at
// once may lose one's entry, which costs nodes, never correctness.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/position.h"

namespace vk::engine {

class TranspositionTable {
 public:
  struct Bounds {
    int lower;
    int upper;
    int column;  // 0-based, in the canonical orientation; -1 when unknown
  };

  static constexpr size_t kEntryBytes = 8;
  static constexpr size_t kMinBytes = size_t{1} << 20;  // 2^16 buckets of two

  // Uses the largest power of two not above `bytes` (at least kMinBytes).
  explicit TranspositionTable(size_t bytes);

  bool Probe(uint64_t key, Bounds& out) const { return ProbeMixed(Mix(key), out); }

  // Keeps what an entry for the same position already knew.
  void Store(uint64_t key, int stones, int lower, int upper, int column) {
    StoreMixed(Mix(key), stones, lower, upper, column);
  }

  // The table's own form of a key. A search that asks about one position
  // several times (its children's prefetches and look-ups, then the child's
  // own look-up and store) works it out once and uses the calls below.
  static uint64_t Mix(uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) & ((uint64_t{1} << kKeyBits) - 1); }
  bool ProbeMixed(uint64_t key, Bounds& out) const {
    const uint64_t* bucket = &slots_[(key >> shift_) * 2];
    const uint64_t tag = Tag(key);
    for (int i = 0; i < 2; ++i) {
      const uint64_t e = Load(bucket[i]);
      if ((e & kTagMask) != tag) continue;
      out = {Lower(e), Upper(e), Column(e)};
      return true;
    }
    return false;
  }

  // Starts loading the bucket of `key` into the cache; a search asks for a
  // node's children all at once, so their memory waits overlap.
  void PrefetchMixed(uint64_t key) const { __builtin_prefetch(&slots_[(key >> shift_) * 2]); }
  void StoreMixed(uint64_t key, int stones, int lower, int upper, int column) {
    Put(key, stones, lower, upper, column);
    // Not counted once the whole table is in use, as it is whenever several
    // searches share it: the count lies beside what every probe reads, and
    // one search writing it on every store made the other's probes wait.
    if (growAt_ != kNever && ++stores_ >= growAt_) GrowTo(usedBits_ + 1);
  }

  // Forgets everything; usually without touching the memory.
  void Clear();
  // Uses the whole table from now on, keeping what the part in use learnt.
  // Searches sharing the table must not run meanwhile.
  void Grow() { GrowTo(wideBits_); }
  size_t Bytes() const { return count_ * kEntryBytes; }
  // The part in use now.
  size_t BytesInUse() const { return (size_t{2} << usedBits_) * kEntryBytes; }

 private:
  static constexpr int kKeyBits = 49;
  static constexpr int kScoreOffset = 32;
  static constexpr uint32_t kGenerations = 1u << 10;
  // The part in use doubles once the search has stored kStoresPerEntry times
  // as many entries as it holds since it last grew. Measured on positions of
  // 50 thousand to 30 million nodes: a part in the processor's cache answers
  // so much sooner than main memory that it pays to keep it long after it is
  // full, for a few more nodes (the entries it loses); 4 to 64 all did well.
  static constexpr uint64_t kStoresPerEntry = 16;
  static constexpr uint64_t kNever = ~uint64_t{0};
  // Works in the first 2^bucketBits buckets, moving every entry where it now belongs.
  void GrowTo(int bucketBits);

  void StartSmall();
  // Works in the first 2^bucketBits buckets from now on, counting stores afresh.
  void Use(int bucketBits);
  void Put(uint64_t key, int stones, int lower, int upper, int column) {
    uint64_t* bucket = &slots_[(key >> shift_) * 2];
    const uint64_t tag = Tag(key);
    const uint64_t first = Load(bucket[0]);
    for (int i = 0; i < 2; ++i) {
      const uint64_t e = i == 0 ? first : Load(bucket[1]);
      if ((e & kTagMask) != tag) continue;
      lower = std::max(lower, Lower(e));
      upper = std::min(upper, Upper(e));
      if (column < 0) column = Column(e);
      Save(bucket[i], Made(tag, stones, lower, upper, column));
      return;
    }
    if ((first & kGenerationMask) != (tag & kGenerationMask) || stones <= Stones(first)) {
      Save(bucket[1], first);
      Save(bucket[0], Made(tag, stones, lower, upper, column));
    } else {
      Save(bucket[1], Made(tag, stones, lower, upper, column));
    }
  }

  // An entry is one word, from the low bits up: 33 bits of the mixed key
  // (the check), the generation, the number of stones, the column (1-based,
  // 0 when unknown), the lower and the upper bound (plus kScoreOffset). The
  // check and the generation together are the entry's tag, compared at once;
  // an entry of another generation is empty. All zero is empty too: the
  // generation is never 0.
  static constexpr int kCheckBits = 33;
  static constexpr int kGenerationBits = 10;
  static constexpr int kStonesShift = kCheckBits + kGenerationBits;
  static constexpr int kColumnShift = kStonesShift + 6;
  static constexpr int kLowerShift = kColumnShift + 3;
  static constexpr int kUpperShift = kLowerShift + 6;
  static_assert(kUpperShift + 6 == 8 * kEntryBytes, "an entry's fields fill its word");
  static_assert(kGenerations == 1u << kGenerationBits);
  static constexpr uint64_t kTagMask = (uint64_t{1} << kStonesShift) - 1;
  static constexpr uint64_t kGenerationMask = kTagMask ^ ((uint64_t{1} << kCheckBits) - 1);

  uint64_t Tag(uint64_t mixed) const { return (mixed & ((uint64_t{1} << kCheckBits) - 1)) | generationTag_; }
  static int Field(uint64_t e, int shift, int bits) { return static_cast<int>((e >> shift) & ((1u << bits) - 1)); }
  static int Stones(uint64_t e) { return Field(e, kStonesShift, 6); }
  static int Column(uint64_t e) { return Field(e, kColumnShift, 3) - 1; }
  static int Lower(uint64_t e) { return Field(e, kLowerShift, 6) - kScoreOffset; }
  static int Upper(uint64_t e) { return static_cast<int>(e >> kUpperShift) - kScoreOffset; }
  static uint64_t Made(uint64_t tag, int stones, int lower, int upper, int column) {
    return tag | uint64_t(stones) << kStonesShift | uint64_t(column + 1) << kColumnShift |
           uint64_t(lower + kScoreOffset) << kLowerShift | uint64_t(upper + kScoreOffset) << kUpperShift;
  }

  // A hit is only sure to be the same position when the bucket index and the
  // stored check bits together hold the whole mixed key: a table smaller than
  // kMinBytes would take other positions' entries for this one's.
  static constexpr int kMinBucketBits = std::bit_width(kMinBytes / (2 * kEntryBytes)) - 1;
  static_assert(kMinBytes == (2 * kEntryBytes) << kMinBucketBits, "the smallest table is a power of two of buckets");
  static_assert(kMinBucketBits + kCheckBits >= kKeyBits, "bucket and check bits must cover the key");
  // Every bound the search stores, a score or the side's worst or best case,
  // lies within -kCells/2..kCells/2; the 6-bit fields hold 0..63 after the offset.
  static constexpr int kFieldMax = (1 << 6) - 1;
  static_assert(kScoreOffset - kCells / 2 >= 0 && kScoreOffset + kCells / 2 <= kFieldMax,
                "scores must fit the 6-bit bound fields");
  static_assert(kCells <= kFieldMax, "the number of stones must fit its 6-bit field");

  // Whole-word accesses (plain moves on x86), so that searches sharing the
  // table read every entry as one search wrote it.
  static uint64_t Load(const uint64_t& word) { return std::atomic_ref<const uint64_t>(word).load(std::memory_order_relaxed); }
  static void Save(uint64_t& word, uint64_t e) { std::atomic_ref<uint64_t>(word).store(e, std::memory_order_relaxed); }

  struct Free {
    void operator()(uint64_t* p) const;
  };
  std::unique_ptr<uint64_t[], Free> slots_;
  size_t count_ = 0;
  int shift_ = 0;     // kKeyBits minus the bucket bits in use
  int usedBits_ = 0;  // bucket bits in use
  int wideBits_ = 0;  // the same for the whole table
  int wipedBits_ = 0;  // entries may lie in this many bucket bits' worth
  uint64_t stores_ = 0;
  uint64_t growAt_ = 0;  // stores_ at which the part in use grows; never, when it is the whole
  uint32_t generation_ = 1;
  uint64_t generationTag_ = uint64_t{1} << kCheckBits;  // generation_ in its place in an entry
};

}  // namespace vk::engine
