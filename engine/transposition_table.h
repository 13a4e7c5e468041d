// Bounds on scores already searched, keyed by Position::CanonicalKey().
//
// An entry is 8 bytes: 32 bits of the key, a lower and an upper bound, the best
// column found and the table's generation. Keys are below 2^49; multiplied by
// an odd number modulo 2^49 they stay distinct, the top bits of the product
// pick the slot and the low 32 bits are kept. With at least 2^17 slots those
// two cover all 49 bits, so a matching entry is never another position's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vk::engine {

class TranspositionTable {
 public:
  struct Bounds {
    int lower;
    int upper;
    int column;  // 0-based, in the canonical orientation; -1 when unknown
  };

  static constexpr size_t kEntryBytes = 8;
  static constexpr size_t kMinBytes = size_t{1} << 20;  // 2^17 slots

  // Uses the largest power of two not above `bytes` (at least kMinBytes).
  explicit TranspositionTable(size_t bytes);

  bool Probe(uint64_t key, Bounds& out) const {
    key = Mix(key);
    const Entry& e = slots_[key >> shift_];
    if (e.generation != generation_ || e.check != static_cast<uint32_t>(key)) return false;
    out = {e.lower, e.upper, e.column - 1};
    return true;
  }

  // Keeps what an entry for the same position already knew; evicts any other.
  void Store(uint64_t key, int lower, int upper, int column) {
    key = Mix(key);
    Entry& e = slots_[key >> shift_];
    if (e.generation == generation_ && e.check == static_cast<uint32_t>(key)) {
      if (e.lower > lower) lower = e.lower;
      if (e.upper < upper) upper = e.upper;
      if (column < 0) column = e.column - 1;
    }
    e = {static_cast<uint32_t>(key), static_cast<int8_t>(lower), static_cast<int8_t>(upper),
         static_cast<uint8_t>(column + 1), generation_};
  }

  // Forgets everything; usually without touching the memory.
  void Clear();
  size_t Bytes() const { return slots_.size() * sizeof(Entry); }

 private:
  static constexpr int kKeyBits = 49;
  static uint64_t Mix(uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) & ((uint64_t{1} << kKeyBits) - 1); }

  struct Entry {
    uint32_t check = 0;
    int8_t lower = 0;
    int8_t upper = 0;
    uint8_t column = 0;      // 1-based, 0 when unknown
    uint8_t generation = 0;  // entries of an older generation are empty
  };
  static_assert(sizeof(Entry) == kEntryBytes);

  std::vector<Entry> slots_;
  int shift_ = 0;  // kKeyBits minus the slot bits
  uint8_t generation_ = 1;
};

}  // namespace vk::engine
