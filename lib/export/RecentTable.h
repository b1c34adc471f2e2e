//===- RecentTable.h - The last answers for a few keys ----------*- C++ -*-===//
//
// A small two-way table of answers keyed by address (an operation's name, a
// type): the same few keys come back all the time, and the table answers
// for one of them at the cost of a comparison or two, until other keys take
// its place.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_RECENTTABLE_H
#define TRELM_SYSTEMC_LIB_EXPORT_RECENTTABLE_H

#include <array>
#include <cstdint>

namespace trelm {
namespace systemc {

template <typename T, unsigned Size = 256> class RecentTable {
  static_assert(Size % 2 == 0, "the slots go in pairs");

public:
  /// The answer kept for `key`; null when there is none.
  T *find(const void *key) {
    unsigned index = getIndex(key);
    if (slots[index].key == key)
      return &slots[index].value;
    if (slots[index ^ 1].key == key)
      return &slots[index ^ 1].value;
    return nullptr;
  }
  /// Keeps `value` for `key` (which `find` does not hold), in place of the
  /// older of the two answers where it goes.
  T &insert(const void *key, T value) {
    unsigned index = getIndex(key);
    slots[index ^ 1] = slots[index];
    slots[index] = {key, value};
    return slots[index].value;
  }

private:
  struct Slot {
    /// Null while the slot is empty.
    const void *key = nullptr;
    T value{};
  };

  static unsigned getIndex(const void *key) {
    auto bits = reinterpret_cast<uintptr_t>(key);
    return ((bits >> 4) ^ (bits >> 12)) % Size;
  }

  std::array<Slot, Size> slots;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_RECENTTABLE_H
