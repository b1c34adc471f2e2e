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

#include "mlir/IR/Operation.h"
#include "llvm/ADT/STLFunctionalExtras.h"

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

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_NAMESCOPES_H
