//===- CppNames.h - C++ names and text that IR names become -----*- C++ -*-===//
//
// What the C++ emitter and the lowering passes both need when they turn names
// and text of the IR into C++: whether a name can stand as an identifier,
// which names the emitted code must leave alone, scopes that hand out legal
// and unique names, and string literals that hold any text.
//
// The C++ names of an emitted header live in nested scopes (the file, a
// class, a function body). A name is claimed in one scope and must not be
// taken there or in any enclosing scope but the file's: a nearer name may
// hide one of the file scope, and references to that one are then qualified.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_CPPNAMES_H
#define TRELM_SYSTEMC_CPPNAMES_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/CachedHashString.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/StringSaver.h"
#include "llvm/Support/raw_ostream.h"

namespace trelm {
namespace systemc {

/// Whether `name` is a C++ identifier: a letter or `_`, then letters,
/// digits and `_`.
bool isCppIdentifier(llvm::StringRef name);

/// Writes `text` as a C++ string literal, escaped.
void writeStringLiteral(llvm::raw_ostream &os, llvm::StringRef text);

/// Whether the emitted code must not use `name` for anything of its own:
/// C++ keywords, identifiers the standard reserves, the macros of the
/// headers it includes and the namespaces it refers to.
bool isReservedCppName(llvm::StringRef name);

/// The names that `sc_core::sc_module` and its bases declare or use in the
/// process macros, and the callbacks a module may override: a member of
/// that name would hide or override them.
bool isSCModuleMemberName(llvm::StringRef name);

/// Whether `name` is a macro or a file-scope name of Verilator's headers
/// (`CData`, `VL_MT_SAFE`, ...), which a header that includes a Verilator
/// model must leave alone.
bool isVerilatorName(llvm::StringRef name);

/// Whether `name` is an object-like macro where a Verilator model's header
/// stands in an emitted header (`F_OK`, `errno`, `SC_VERSION`, `VL_MT_SAFE`):
/// a member of that name is the macro's text there, in the model's class as
/// in every use, so no C++ reaches it.
bool isVerilatorModelMacro(llvm::StringRef name);

/// One scope of C++ names.
class CppNameScope {
public:
  /// Names that a scope and every scope nested in it must leave free beyond
  /// the reserved ones (what a base class declares, say).
  using TakenNames = bool (*)(llvm::StringRef);

  /// A scope in a class deriving from `sc_core::sc_module` (the class
  /// itself or a body nested in it) also keeps the names of the module's
  /// members free (`isSCModuleMemberName`).
  /// Claimed names are kept by `saver`.
  explicit CppNameScope(llvm::StringSaver &saver,
                        const CppNameScope *parent = nullptr,
                        bool inModuleClass = false)
      : CppNameScope(saver, parent,
                     inModuleClass ? &isSCModuleMemberName : nullptr) {}
  /// A scope in which `taken` names are not free either, nor in the scopes
  /// nested in it; null inherits what the parent keeps free.
  CppNameScope(llvm::StringSaver &saver, const CppNameScope *parent,
               TakenNames taken)
      : saver(saver), parent(parent),
        outermost(parent ? parent->outermost : this),
        taken(taken ? taken : (parent ? parent->taken : nullptr)) {}

  const CppNameScope *getParent() const { return parent; }
  /// Whether this is a module class or a body nested in one.
  bool isInModuleClass() const { return taken == &isSCModuleMemberName; }

  /// Whether `name` is reserved, or taken here or in an enclosing scope
  /// other than the file's (a nearer name may hide one of the file scope).
  bool isTaken(llvm::StringRef name) const;
  /// Whether `name` is taken here or in a scope enclosing this one but
  /// nested in `outer`.
  bool isTakenBelow(llvm::StringRef name, const CppNameScope *outer) const;
  /// Whether this scope itself holds `name`.
  bool isTakenHere(llvm::StringRef name) const;
  /// Whether a name of the file scope called `name` is hidden here, by a
  /// nearer name or by a name that this scope keeps free (a member of a base
  /// class): a reference to it must be qualified.
  bool hidesFileScopeName(llvm::StringRef name) const;

  /// Takes `name` in this scope whatever it is (a name SystemC gives).
  void reserve(llvm::StringRef name) { take(name); }
  /// Makes `taken` names taken in this scope and in every scope nested in
  /// it, as reserved names are; for the file scope, the names that a header
  /// it includes declares.
  void reserveEverywhere(TakenNames taken) {
    reservedEverywhere.push_back(taken);
  }

  /// Takes `name` when it is a free, legal identifier and no `alsoTaken`
  /// name; null otherwise. The scope keeps `name` as it is: it must outlive
  /// the scope (as the text of an attribute does).
  llvm::StringRef claimExact(llvm::StringRef name,
                             TakenNames alsoTaken = nullptr,
                             bool hideNothing = false);
  /// Takes a legal identifier made from `name`, with a numeric suffix when
  /// that is taken (or an `alsoTaken` name). With `hideNothing` it is no
  /// name of the file scope either.
  llvm::StringRef claim(llvm::StringRef name, TakenNames alsoTaken = nullptr,
                        bool hideNothing = false);
  /// Claims a name for each of `names` (which must outlive the scope):
  /// first every one that can stand as it is, then the others, legalised
  /// and made unique, so that a legal name never gives way to one made from
  /// an illegal name. Tells `claimed` the name of each, by index.
  void claimAll(llvm::ArrayRef<llvm::StringRef> names,
                llvm::function_ref<void(unsigned, llvm::StringRef)> claimed);
  /// Takes the first free name of `prefix` and a number counted in this
  /// scope (`v0`, `v1`, ...) that is no name of the file scope either.
  llvm::StringRef claimNumbered(llvm::StringRef prefix);

  /// Empties the scope and nests it in `parent` instead, as a new scope
  /// would be, keeping its memory.
  void reset(const CppNameScope *parent, TakenNames taken);

private:
  /// The same with the name hashed (as the scope hashes names).
  bool isTaken(llvm::CachedHashStringRef name) const;
  bool isTakenBelow(llvm::CachedHashStringRef name,
                    const CppNameScope *outer) const;
  bool isFree(llvm::CachedHashStringRef name, TakenNames alsoTaken,
              bool hideNothing) const;
  /// Takes a copy of `name`, and claims it unless told not to.
  llvm::StringRef take(llvm::StringRef name, bool claim = true);

  llvm::StringSaver &saver;
  const CppNameScope *parent;
  /// The scope of the file, where a nearer name may hide one.
  const CppNameScope *outermost;
  TakenNames taken;
  unsigned nextNumber = 0;
  /// Where the search for a free suffix of a base goes on.
  llvm::DenseMap<llvm::CachedHashStringRef, unsigned> nextSuffix;
  /// Names taken in every scope nested in this one (kept by the file scope).
  llvm::SmallVector<TakenNames, 2> reservedEverywhere;
  llvm::SmallDenseSet<llvm::CachedHashStringRef, 8> names;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_CPPNAMES_H
