// Bounds on scores already searched, keyed by Position::CanonicalKey().
//
// An entry is 8 bytes: 32 bits of the key, a lower and an upper bound, the best
// column found, the number of stones and the table's generation. Keys are
// below 2^49; multiplied by an odd number modulo 2^49 they stay distinct, the
// top bits of the product pick a bucket of two entries and the low 32 bits are
// kept. With at least 2^17 buckets those two cover all 49 bits, so a matching
// entry is never another position's.
//
// Of the two entries of a bucket, the first keeps the position nearest the
// root (fewest stones: its subtree cost the most to search), the second the
// latest of the others, so that a deep search does not flush what the top of
// its tree learnt.
//
// After Clear() the table works in its first kMinBytes only, until it has
// stored kSmallStores entries: most searches are small, and a small part of
// memory stays in the processor's cache from one search to the next, where
// probes all over the table would each wait for main memory. A search that
// grows past that moves what it learnt out into the whole table (Grow).
//
// Several searches may share one table (Solver::SetThreads): an entry is one
// 64-bit word, read and written whole, so a probe sees an entry as some
// search wrote it, never half of one. Two searches storing into one bucket at
// once may lose one's entry, which costs nodes, never correctness.
#pragma once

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
  static constexpr size_t kMinBytes = size_t{2} << 20;  // 2^17 buckets of two

  // Uses the largest power of two not above `bytes` (at least kMinBytes).
  explicit TranspositionTable(size_t bytes);

  bool Probe(uint64_t key, Bounds& out) const {
    key = Mix(key);
    const uint64_t* bucket = &slots_[(key >> shift_) * 2];
    for (int i = 0; i < 2; ++i) {
      const Entry e = Load(bucket[i]);
      if (e.generation != generation_ || e.check != static_cast<uint32_t>(key)) continue;
      out = {int(e.lower) - kScoreOffset, int(e.upper) - kScoreOffset, int(e.column) - 1};
      return true;
    }
    return false;
  }

  // Starts loading the bucket of `key` into the cache; a search asks for a
  // node's children all at once, so their memory waits overlap.
  void Prefetch(uint64_t key) const { __builtin_prefetch(&slots_[(Mix(key) >> shift_) * 2]); }

  // Keeps what an entry for the same position already knew.
  void Store(uint64_t key, int stones, int lower, int upper, int column) {
    StoreMixed(Mix(key), stones, lower, upper, column);
    if (small_ && ++smallStores_ >= kSmallStores) Grow();
  }

  // Forgets everything; usually without touching the memory.
  void Clear();
  // Uses the whole table from now on, keeping what the small part learnt.
  // Searches sharing the table must not run meanwhile.
  void Grow();
  size_t Bytes() const { return count_ * kEntryBytes; }

 private:
  static constexpr int kKeyBits = 49;
  static constexpr int kScoreOffset = 32;
  static constexpr uint32_t kGenerations = 1u << 11;
  static constexpr uint32_t kSmallStores = 1u << 16;
  static uint64_t Mix(uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) & ((uint64_t{1} << kKeyBits) - 1); }

  void StartSmall();
  void StoreMixed(uint64_t key, int stones, int lower, int upper, int column) {
    uint64_t* bucket = &slots_[(key >> shift_) * 2];
    Entry fresh;
    fresh.check = static_cast<uint32_t>(key);
    fresh.stones = static_cast<uint32_t>(stones);
    fresh.generation = generation_;
    const Entry first = Load(bucket[0]);
    for (int i = 0; i < 2; ++i) {
      const Entry e = i == 0 ? first : Load(bucket[1]);
      if (e.generation != generation_ || e.check != fresh.check) continue;
      if (int(e.lower) - kScoreOffset > lower) lower = int(e.lower) - kScoreOffset;
      if (int(e.upper) - kScoreOffset < upper) upper = int(e.upper) - kScoreOffset;
      if (column < 0) column = int(e.column) - 1;
      Save(bucket[i], Filled(fresh, lower, upper, column));
      return;
    }
    if (first.generation != generation_ || stones <= int(first.stones)) {
      Save(bucket[1], first);
      Save(bucket[0], Filled(fresh, lower, upper, column));
    } else {
      Save(bucket[1], Filled(fresh, lower, upper, column));
    }
  }

  struct Entry {
    uint32_t check = 0;
    uint32_t lower : 6 = 0;   // plus kScoreOffset
    uint32_t upper : 6 = 0;   // plus kScoreOffset
    uint32_t column : 3 = 0;  // 1-based, 0 when unknown
    uint32_t stones : 6 = 0;
    uint32_t generation : 11 = 0;  // entries of an older generation are empty
  };
  static_assert(sizeof(Entry) == kEntryBytes);

  // A hit is only sure to be the same position when the bucket index and the
  // stored check bits together hold the whole mixed key: a table smaller than
  // kMinBytes would take other positions' entries for this one's.
  static constexpr int kCheckBits = 8 * sizeof(Entry::check);
  static constexpr int kMinBucketBits = std::bit_width(kMinBytes / (2 * kEntryBytes)) - 1;
  static_assert(kMinBytes == (2 * kEntryBytes) << kMinBucketBits, "the smallest table is a power of two of buckets");
  static_assert(kMinBucketBits + kCheckBits >= kKeyBits, "bucket and check bits must cover the key");
  // Every bound the search stores, a score or the side's worst or best case,
  // lies within -kCells/2..kCells/2; the 6-bit fields hold 0..63 after the offset.
  static constexpr int kFieldMax = (1 << 6) - 1;
  static_assert(kScoreOffset - kCells / 2 >= 0 && kScoreOffset + kCells / 2 <= kFieldMax,
                "scores must fit the 6-bit bound fields");
  static_assert(kCells <= kFieldMax, "the number of stones must fit its 6-bit field");

  static Entry Filled(Entry e, int lower, int upper, int column) {
    e.lower = static_cast<uint32_t>(lower + kScoreOffset);
    e.upper = static_cast<uint32_t>(upper + kScoreOffset);
    e.column = static_cast<uint32_t>(column + 1);
    return e;
  }
  // Whole-word accesses (plain moves on x86), so that searches sharing the
  // table read every entry as one search wrote it.
  static Entry Load(const uint64_t& word) {
    return std::bit_cast<Entry>(std::atomic_ref<const uint64_t>(word).load(std::memory_order_relaxed));
  }
  static void Save(uint64_t& word, const Entry& e) {
    std::atomic_ref<uint64_t>(word).store(std::bit_cast<uint64_t>(e), std::memory_order_relaxed);
  }

  struct Free {
    void operator()(uint64_t* p) const;
  };
  std::unique_ptr<uint64_t[], Free> slots_;
  size_t count_ = 0;
  int shift_ = 0;      // kKeyBits minus the bucket bits in use
  int wideShift_ = 0;  // the same for the whole table
  bool small_ = false;         // only the first kMinBytes in use
  bool wideSinceWipe_ = true;  // entries may lie beyond kMinBytes
  uint32_t smallStores_ = 0;
  uint32_t generation_ = 1;
};

}  // namespace vk::engine
