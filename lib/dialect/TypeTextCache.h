//===- TypeTextCache.h - Remembered type bodies and printed forms -*- C++
//-*-===//
//
// A design spells the same few types over and over: every instance
// declaration and every port binding writes its module type in full, ports
// and signals repeat their channel types. The dialect remembers, per context,
// which type a body of text parsed to and how a module type prints, so that
// a repeated body costs one lookup instead of a parse of every nested type.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_DIALECT_TYPETEXTCACHE_H
#define TRELM_SYSTEMC_LIB_DIALECT_TYPETEXTCACHE_H

#include "mlir/IR/Types.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/RWMutex.h"

#include <optional>

namespace trelm {
namespace systemc {
namespace detail {

/// Owned by the dialect object, so one per context. Safe to use from several
/// threads at once (the parser and the printer may run in parallel on one
/// context).
class TypeTextCache {
public:
  /// Whether the type that `body` (the text after `!systemc.`) parses to may
  /// be remembered: the body must not name a type or attribute alias, since
  /// each file defines its own.
  static bool mayRemember(llvm::StringRef body);

  /// The type `body` parsed to earlier, or null. Bodies that may not be
  /// remembered are never entered, so the caller need not test them first.
  mlir::Type lookupParsed(llvm::StringRef body);

  /// Remembers what `body` parsed to, when the body may be remembered and
  /// the type stands for itself: built of our types and builtin types only,
  /// so that no dialect loaded or registered later, and no unregistered
  /// dialect, could read the same text differently.
  void rememberParsed(llvm::StringRef body, mlir::Type type);

  /// How `type`, a module, port or signal type, prints after `!systemc.`,
  /// when every printer writes it alike: no alias can stand for any type
  /// nested in it. Empty when it has to go through the printer.
  std::optional<llvm::StringRef> printedForm(mlir::Type type);

private:
  struct PrintedForm {
    /// The context's registry hash when the entry was made: a dialect loaded
    /// since may give a nested type an alias.
    llvm::hash_code registryHash;
    /// Empty when the type does not print alike everywhere.
    std::optional<llvm::StringRef> text;
  };

  llvm::sys::SmartRWMutex<true> parsedMutex;
  llvm::StringMap<mlir::Type> parsed;

  /// How a type nested in a module, port or signal type prints on its own,
  /// for that type's printed form.
  llvm::StringRef printedAlone(mlir::Type type);
  /// A copy of `text` that lives as long as the cache; call under the lock.
  llvm::StringRef saveText(llvm::StringRef text);

  llvm::sys::SmartRWMutex<true> printedMutex;
  llvm::DenseMap<mlir::Type, PrintedForm> printed;
  llvm::DenseMap<mlir::Type, llvm::StringRef> nestedText;
  llvm::BumpPtrAllocator printedText;
};

} // namespace detail
} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_DIALECT_TYPETEXTCACHE_H
