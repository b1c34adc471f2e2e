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

#include <string>

namespace trelm {
namespace systemc {

/// Whether `name` is a C++ identifier: a letter or `_`, then letters,
/// digits and `_`.
bool isCppIdentifier(llvm::StringRef name);

/// Writes `text` as a C++ string literal, escaped.
void writeStringLiteral(llvm::raw_ostream &os, llvm::StringRef text);

/// Whether no C++ name of the emitted code, in any scope, may be `name`: C++
/// keywords and alternative tokens, identifiers the standard reserves, and
/// the macros of the headers it includes (but those that expand to their own
/// name, as glibc's `stdin` does: such a name means what it would without the
/// macro).
bool isReservedCppName(llvm::StringRef name);

/// Whether `name` is a name of file scope that the emitted code must leave
/// alone there: what the headers it includes declare at file scope (`time`,
/// `int32_t`, `std`, `sc_core`, `stdin`), SystemC's `main` and `sc_main`,
/// and the `sc_time_stamp` it makes visible for Verilator's headers. No
/// class, function or global of its own may take such a name; a member or a
/// local may, and what its scope needs of the file-scope name is then
/// written qualified (`::time(nullptr)`).
bool isFileScopeCppName(llvm::StringRef name);

/// Whether a name of file scope written exactly as it stands may be `name`:
/// a C++ identifier that neither `isReservedCppName` nor `isFileScopeCppName`
/// takes.
bool isFreeFileScopeName(llvm::StringRef name);

/// Whether `name` is the entry point that SystemC's library calls,
/// `sc_main`: the headers declare it for the model to define, so a
/// definition of it takes the name exactly, but no name is made up as it.
bool isCppEntryPointName(llvm::StringRef name);

/// The names that `sc_core::sc_module` and its bases declare or use in the
/// process macros, and the callbacks a module may override: a member of
/// that name would hide or override them.
bool isSCModuleMemberName(llvm::StringRef name);

/// Whether `name` is a macro that a Verilator model's header (`verilated.h`)
/// adds (`VL_MT_SAFE`), which no name of a header that includes one may
/// take.
bool isVerilatorMacro(llvm::StringRef name);

/// Whether `name` is a file-scope name that a Verilator model's header adds
/// (`CData`, `VerilatedContext`), which no class, function or global of a
/// header that includes one may take.
bool isVerilatorFileScopeName(llvm::StringRef name);

/// Whether `name` is an object-like macro where a Verilator model's header
/// stands in an emitted header (`F_OK`, `errno`, `SC_VERSION`, `VL_MT_SAFE`):
/// a member of that name is the macro's text there, in the model's class as
/// in every use, so no C++ reaches it.
bool isVerilatorModelMacro(llvm::StringRef name);

/// Calls `visit` with each identifier that C++ `text` (a literal, an opaque
/// callee or type, a verbatim statement) looks up where it stands: every one
/// but a member after `.` or `->`, a name after `::`, and what string and
/// character literals and comments hold. Keywords are visited too.
void forEachLookedUpIdentifier(llvm::StringRef text,
                               llvm::function_ref<void(llvm::StringRef)> visit);

/// The identifier that C++ `text` begins with, past `const` and `volatile`,
/// where it is looked up unqualified and is no keyword (`Pt` of `Pt*`,
/// `sleep` of `sleep`): where a nearer name hides it, `::` before it reaches
/// the one of file scope. Empty when `text` begins otherwise (`::f`,
/// `std::abs`, `unsigned`, a number).
llvm::StringRef getLeadingLookedUpName(llvm::StringRef text);

/// `name` with the hash that scopes of names take of it, for a name asked
/// about again and again (the names a kept spelling of a type refers to).
llvm::CachedHashStringRef hashCppName(llvm::StringRef name);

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
  /// other than the file's: a nearer name may hide one of the file scope
  /// (references to that one are qualified then), and the names that only
  /// file scope declares (`isFileScopeCppName`) are free below it.
  bool isTaken(llvm::StringRef name) const;
  /// Whether `name` is taken here or in a scope enclosing this one but
  /// nested in `outer`.
  bool isTakenBelow(llvm::StringRef name, const CppNameScope *outer) const;
  /// Whether this scope itself holds `name`.
  bool isTakenHere(llvm::StringRef name) const;
  /// Whether a name of the file scope called `name` is hidden here: by a
  /// nearer name, or with `byBase` also by a name that this scope keeps free
  /// (a member of a base class). A reference to it must be qualified.
  bool hidesFileScopeName(llvm::StringRef name, bool byBase = true) const;
  bool hidesFileScopeName(llvm::CachedHashStringRef name,
                          bool byBase = true) const;
  /// Why `name` cannot stand as it is here, as a sentence ("'wait' is a
  /// member of sc_core::sc_module", "the name is no C++ identifier"); empty
  /// when it can.
  std::string explainTaken(llvm::StringRef name) const;

  /// Takes `name` in this scope whatever it is (a name SystemC gives);
  /// `what`, if given, says what holds it for `explainTaken` ("the class's
  /// own name"). The scope keeps `what` as it is: it must outlive the scope.
  void reserve(llvm::StringRef name, llvm::StringRef what = {});
  /// Makes `taken` names taken in this scope and in every scope nested in
  /// it, as reserved names are; for the file scope, the macros that a header
  /// it includes defines.
  void reserveEverywhere(TakenNames taken) {
    reservedEverywhere.push_back(taken);
  }
  /// For the file scope: makes `taken` names taken there, but free in the
  /// scopes nested in it, as the names that the headers declare at file
  /// scope are.
  void reserveAtFileScope(TakenNames taken) {
    reservedAtFileScope.push_back(taken);
  }
  /// Notes that C++ text of the model's own (an opaque literal, callee or
  /// type) looks `name` up in this scope or in one nested in it: no name
  /// that the emitter makes up here or in a scope nested here may be `name`,
  /// or it would capture what the text means. A name the IR gives is free
  /// to be `name`: the text may mean it.
  void takeForMadeUpNames(llvm::StringRef name);

  /// Takes `name` when it is a free, legal identifier and no `alsoTaken`
  /// name; null otherwise. The scope keeps `name` as it is: it must outlive
  /// the scope (as the text of an attribute does). A `madeUp` name (one the
  /// emitter makes up, or makes from a value's text) is no name of the file
  /// scope either, nor one that text looks up where it is visible.
  llvm::StringRef claimExact(llvm::StringRef name,
                             TakenNames alsoTaken = nullptr,
                             bool madeUp = false);
  /// Takes a legal identifier made from `name`, with a numeric suffix when
  /// that is taken (or an `alsoTaken` name); `madeUp` as for `claimExact`.
  llvm::StringRef claim(llvm::StringRef name, TakenNames alsoTaken = nullptr,
                        bool madeUp = false);
  /// Claims a name for each of `names` (which must outlive the scope):
  /// first every one that can stand as it is, then the others, legalised
  /// and made unique, so that a legal name never gives way to one made from
  /// an illegal name. Tells `claimed` the name of each, by index.
  void claimAll(llvm::ArrayRef<llvm::StringRef> names,
                llvm::function_ref<void(unsigned, llvm::StringRef)> claimed);
  /// Takes the first free name of `prefix` and a number counted in this
  /// scope (`v0`, `v1`, ...), a made-up name.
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
              bool madeUp) const;
  /// Whether text in this scope or around it looks `name` up.
  bool isLookedUpByText(llvm::CachedHashStringRef name) const;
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
  /// Names taken in every scope nested in this one, and names taken here
  /// only (kept by the file scope).
  llvm::SmallVector<TakenNames, 2> reservedEverywhere;
  llvm::SmallVector<TakenNames, 2> reservedAtFileScope;
  llvm::SmallDenseSet<llvm::CachedHashStringRef, 8> names;
  /// What holds the names reserved with a description.
  llvm::SmallVector<std::pair<llvm::StringRef, llvm::StringRef>, 1> reservedFor;
  /// What text looks up in this scope or in one nested in it.
  llvm::SmallDenseSet<llvm::CachedHashStringRef, 4> lookedUpByText;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_CPPNAMES_H
