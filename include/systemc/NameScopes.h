//===- NameScopes.h - Where SystemC names are visible -----------*- C++ -*-===//
//
// The scoping rule of the names that SystemC declarations carry, shared by
// the unique-name check and the C++ emitter: the arguments of a module or
// function and the declarations placed directly in a `systemc.module` (its
// members) share one scope; a declaration nested inside a member is visible
// from there to the end of that member, beside everything in the module's
// scope. A function's body is one scope with its arguments.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_NAMESCOPES_H
#define TRELM_SYSTEMC_NAMESCOPES_H

#include "mlir/IR/Location.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallVector.h"

#include <optional>

namespace trelm {
namespace systemc {

/// One operation that declares a name.
struct NameDeclaration {
  mlir::Operation *op;
  mlir::StringAttr name;
  /// The member of the enclosing `systemc.module` that holds the
  /// declaration: `op` itself for a member, null outside any module member
  /// (in a function body, say).
  mlir::Operation *member;

  /// Whether the name is in the module's scope, beside the ports.
  bool isMember() const { return op == member; }
};

/// Visits the name declarations in `root` and in everything nested in it,
/// each operation before the operations nested in it (as `Operation::walk`
/// in pre-order does). `rootIsMember` tells whether `root` is placed
/// directly in a `systemc.module`. A declaration without its name attribute
/// (unverified IR) is passed over. Stops and returns false as soon as
/// `visit` returns false. The walk keeps its own stack, so deeply nested IR
/// cannot exhaust the thread's.
bool walkNameDeclarations(
    mlir::Operation *root, bool rootIsMember,
    llvm::function_ref<bool(const NameDeclaration &)> visit);

/// Tells, at each declaration of a module or function, whether its name is
/// visible there already. Enter the arguments first, then each declaration
/// in the order `walkNameDeclarations` visits them. A name is entered only
/// where none of the three scopes (arguments, module members, the current
/// member's body) holds it, so one table answers for all three; the first
/// declaration in another member takes the names that the last member's
/// body entered out again.
class VisibleNames {
public:
  /// Enters an argument name declared at `loc`. Where the name is taken
  /// already, leaves it and returns where it was first declared.
  std::optional<mlir::Location> declareArgument(llvm::StringRef name,
                                                mlir::Location loc) {
    auto [it, inserted] = names.try_emplace(name, loc);
    if (inserted)
      return std::nullopt;
    return it->second;
  }

  /// Enters the name of `decl`, which follows the declarations entered so
  /// far in the order of the walk. Where the name is visible already, leaves
  /// it and returns where it was first declared.
  std::optional<mlir::Location> declare(const NameDeclaration &decl) {
    if (decl.member != currentMember) {
      for (llvm::StringRef name : innerNames)
        names.erase(name);
      innerNames.clear();
      currentMember = decl.member;
    }

    llvm::StringRef name = decl.name.getValue();
    auto [it, inserted] = names.try_emplace(name, decl.op->getLoc());
    if (!inserted)
      return it->second;
    if (!decl.isMember())
      innerNames.push_back(name);
    return std::nullopt;
  }

private:
  /// Every visible name, with where it was first declared.
  llvm::SmallDenseMap<llvm::StringRef, mlir::Location, 32> names;
  /// The member whose body declared `innerNames`.
  mlir::Operation *currentMember = nullptr;
  /// The names that the current member's body entered.
  llvm::SmallVector<llvm::StringRef, 8> innerNames;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_NAMESCOPES_H
