//===- TypeSpellings.h - The spellings of types, kept -----------*- C++ -*-===//
//
// A type is spelled by its rule the first time it is written, and its
// spelling is kept when it qualifies none of the names of file scope it
// refers to (a class, `int32_t`): it reads the same again wherever none of
// those names is hidden, and is written as it was. While a rule spells a
// type, the names it refers to are noted, nested spellings' too.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_TYPESPELLINGS_H
#define TRELM_SYSTEMC_LIB_EXPORT_TYPESPELLINGS_H

#include "RecentTable.h"

#include "mlir/IR/Types.h"
#include "llvm/ADT/CachedHashString.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"

#include <deque>
#include <string>

namespace trelm {
namespace systemc {

class TypeSpellings {
public:
  /// A spelling kept, with the names of file scope it refers to (hashed as
  /// scopes of names hash them: each is looked up wherever it is written).
  struct Spelling {
    std::string text;
    llvm::SmallVector<llvm::CachedHashStringRef, 1> names;
  };
  /// The spelling kept for `type`; null if there is none.
  const Spelling *find(mlir::Type type) {
    // The same few types come back all the time: a small table by the
    // type's address answers for most of them.
    if (const Spelling **kept = recent.find(type.getAsOpaquePointer()))
      return *kept;
    auto it = index.find(type);
    if (it == index.end())
      return nullptr;
    return recent.insert(type.getAsOpaquePointer(), &spellings[it->second]);
  }

  /// What `begin` saves of the spelling around.
  struct Frame {
    size_t firstName;
    bool outerQualified;
  };
  /// A rule starts spelling a type (maybe nested in another's spelling).
  Frame begin() {
    if (!depth)
      names.clear();
    Frame frame{names.size(), qualified};
    qualified = false;
    ++depth;
    return frame;
  }
  /// The rule is done; returns whether it qualified a name it refers to.
  bool end(const Frame &frame) {
    --depth;
    bool wasQualified = qualified;
    qualified = frame.outerQualified || wasQualified;
    return wasQualified;
  }
  /// Keeps `text` as the spelling of `type`, written since `frame` began.
  void keep(mlir::Type type, std::string text, const Frame &frame);

  /// Notes that what is being spelled refers to `name` of file scope (or to
  /// `kept`, the names of a kept spelling written within it).
  void noteReference(llvm::CachedHashStringRef name) {
    if (depth)
      names.push_back(name);
  }
  void noteReferences(llvm::ArrayRef<llvm::CachedHashStringRef> kept) {
    if (depth)
      names.append(kept.begin(), kept.end());
  }
  /// Notes that what is being spelled wrote a name of file scope qualified,
  /// since a nearer one hides it: the spelling reads so only here.
  void noteQualified() { qualified = true; }

private:
  /// Kept where they are: `recent` points into them.
  std::deque<Spelling> spellings;
  llvm::DenseMap<mlir::Type, unsigned> index;
  RecentTable<const Spelling *> recent;
  llvm::SmallVector<llvm::CachedHashStringRef, 4> names;
  bool qualified = false;
  unsigned depth = 0;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_TYPESPELLINGS_H
