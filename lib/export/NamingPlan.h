//===- NamingPlan.h - What each value and symbol is called in C++ -*- C++
//-*-===//
//
// The emitter's naming plan. At file scope it gathers the symbols that the
// top-level operations define and the names that included headers take, and
// hands out the symbols' C++ names. For each top-level operation it keeps the
// scopes its operations open and the names they ask for, and hands those out
// once the operation is prepared: in each scope, outer scopes first, the
// names that can stand as they are first, so that a legal name never gives
// way to one made from another; made-up names give way to the IR's. Then it
// answers "what is this value called here".
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_NAMINGPLAN_H
#define TRELM_SYSTEMC_LIB_EXPORT_NAMINGPLAN_H

#include "systemc/CppNames.h"
#include "systemc/EmissionRules.h"

#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelm {
namespace systemc {

/// A scope of C++ names that an operation opened, with the names asked for
/// in it, handed out once its top-level operation is prepared.
struct NameScope {
  NameScope(llvm::StringSaver &saver, const CppNameScope *parent,
            CppNameScope::TakenNames taken, ScopeKind kind)
      : names(saver, parent, taken), kind(kind) {}

  /// A name that a rule asked for.
  struct Request {
    const void *key;
    llvm::StringRef irName;
    /// Whether the emitter made the name up, rather than take it from the
    /// IR.
    bool madeUp = false;
    /// What the value is, for a block argument ("port").
    llvm::StringRef what = {};
  };

  /// Where a name asked for from now on stands among the scope's requests.
  unsigned getAnchor() const { return requests.size(); }

  CppNameScope names;
  ScopeKind kind;
  llvm::SmallVector<Request> requests;
  /// Requests placed before `requests[position]`, in order of position.
  llvm::SmallVector<std::pair<unsigned, Request>> requestsBefore;
};

class NamingPlan {
public:
  NamingPlan();
  NamingPlan(const NamingPlan &) = delete;
  NamingPlan &operator=(const NamingPlan &) = delete;

  /// Keeps `text` for as long as the plan lives.
  llvm::StringRef save(llvm::StringRef text) { return saver.save(text); }

  //===--------------------------------------------------------------------===//
  // File scope
  //===--------------------------------------------------------------------===//

  NameScope &getFileScope() { return fileScope; }

  /// Takes `name` at file scope (what an included header declares).
  void reserveFileScopeName(llvm::StringRef name);
  /// Makes `taken` names taken in every scope, or at file scope only.
  void reserveEverywhere(CppNameScope::TakenNames taken);
  void reserveAtFileScope(CppNameScope::TakenNames taken);
  /// Declares `op` as the definition of `symbol`, named after it unless
  /// that is taken or `alsoTaken` says so.
  void declareSymbol(mlir::StringAttr symbol, mlir::Operation *op,
                     CppNameScope::TakenNames alsoTaken);
  /// Declares `op` as the definition of `symbol`, which must be its C++ name:
  /// `takenMessage` is the error at `op` when it is not free.
  void declareExactSymbol(mlir::StringAttr symbol, mlir::Operation *op,
                          llvm::StringRef takenMessage);
  /// Hands out the names of the symbols, once all are declared: the names
  /// taken first, then the exact ones, then the ones that can stand as they
  /// are, then the rest.
  mlir::LogicalResult nameFileScope();

  /// The operation that declared `symbol`; null if none did.
  mlir::Operation *lookupSymbol(llvm::StringRef symbol) const {
    return symbolTable.lookup(symbol).op;
  }
  /// The C++ name of `symbol`; empty if no operation declared it.
  llvm::StringRef getSymbolName(llvm::StringRef symbol) const {
    return symbolTable.lookup(symbol).name;
  }
  /// The same, hashed as scopes of names hash it (it is looked up wherever
  /// it is written); none if no operation declared it.
  std::optional<llvm::CachedHashStringRef>
  getHashedSymbolName(llvm::StringRef symbol) const {
    auto it = symbolTable.find(symbol);
    if (it == symbolTable.end() || it->second.name.empty())
      return std::nullopt;
    return llvm::CachedHashStringRef(it->second.name, it->second.hash);
  }

  //===--------------------------------------------------------------------===//
  // One top-level operation
  //===--------------------------------------------------------------------===//

  /// A new scope nested in `parent`; it lasts until `finishTopLevel`.
  NameScope *openScope(const CppNameScope *parent,
                       CppNameScope::TakenNames taken, ScopeKind kind);
  /// Asks for a name made from `irName` for `key` in `scope`; `what` says
  /// what a block argument is in a warning. In the file scope the name is
  /// claimed at once, since the file's names are handed out before.
  void requestName(NameScope &scope, const void *key, llvm::StringRef irName,
                   llvm::StringRef what = {});
  /// Asks for a made-up name made from `base`: before it is claimed, it is
  /// made to differ from every name the IR gives in the top-level operation
  /// and from the made-up names asked for before it. With `anchor`, the name
  /// stands before the requests made from that point on (`getAnchor`).
  void requestMadeUpName(NameScope &scope, const void *key,
                         llvm::StringRef base);
  void requestMadeUpNameBefore(NameScope &scope, unsigned anchor,
                               const void *key, llvm::StringRef base);
  /// Hands out the names asked for in the scopes of the top-level operation.
  /// A member of a class that C++ makes another name is warned about.
  void nameTopLevel();
  /// Forgets the scopes and names of the top-level operation.
  void finishTopLevel();

  /// The name of `key`; empty when it has none.
  llvm::StringRef getName(const void *key) const { return names.lookup(key); }
  llvm::StringRef getName(mlir::Value value) const {
    return getName(value.getAsOpaquePointer());
  }
  /// Makes `value` written as `text` (which must last) until the top-level
  /// operation is written.
  void setName(mlir::Value value, llvm::StringRef text) {
    names[value.getAsOpaquePointer()] = text;
  }
  /// Claims a local name in `scope` for `value` while the top-level
  /// operation is written: `preferred` (a made-up name, as far as what it
  /// hides goes), or the scope's next numbered `v` when that is empty.
  llvm::StringRef nameLocal(CppNameScope &scope, mlir::Value value,
                            llvm::StringRef preferred);

private:
  void makeUpNames();
  void warnRenamedMember(const NameScope &scope,
                         const NameScope::Request &request,
                         llvm::StringRef name);

  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver;

  // The file scope.
  NameScope fileScope;
  /// Each symbol's definition and C++ name, with the name's hash.
  struct Symbol {
    mlir::Operation *op = nullptr;
    llvm::StringRef name;
    unsigned hash = 0;
  };
  llvm::StringMap<Symbol> symbolTable;
  void setSymbolName(llvm::StringRef symbol, llvm::StringRef name);
  struct SymbolRequest {
    mlir::StringAttr symbol;
    mlir::Operation *op;
    std::string takenMessage; // for exact names
    CppNameScope::TakenNames alsoTaken = nullptr;
  };
  llvm::SmallVector<std::string> reservedNames;
  llvm::SmallVector<CppNameScope::TakenNames> reservedEverywhere;
  llvm::SmallVector<CppNameScope::TakenNames> reservedAtFileScope;
  llvm::SmallVector<SymbolRequest> exactSymbols;
  llvm::SmallVector<SymbolRequest> symbols;

  // The top-level operation; scopes are kept for the next one.
  std::vector<std::unique_ptr<NameScope>> scopePool;
  unsigned scopesUsed = 0;
  llvm::DenseMap<const void *, llvm::StringRef> names;
  /// The made-up names asked for, in the order asked: where they are.
  struct MadeUpName {
    NameScope *scope;
    /// In `requestsBefore` rather than `requests`.
    bool before;
    unsigned index;
  };
  llvm::SmallVector<MadeUpName> madeUpNames;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_NAMINGPLAN_H
