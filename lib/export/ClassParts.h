//===- ClassParts.h - What operations add to their classes ------*- C++ -*-===//
//
// An operation nested in a class may add to it beside itself (a Verilator
// model's pointer, its creation in the constructor and its end in the
// destructor): its parts, by class, in the order added, which the class's
// rule writes where each kind goes.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_CLASSPARTS_H
#define TRELM_SYSTEMC_LIB_EXPORT_CLASSPARTS_H

#include "systemc/EmissionRules.h"

#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"

namespace trelm {
namespace systemc {

class ClassParts {
public:
  /// The members that operations add before a member of a class, by that
  /// member.
  using MembersBefore = llvm::DenseMap<mlir::Operation *,
                                       llvm::SmallVector<mlir::Operation *, 2>>;

  /// Notes that `contributor`, nested in `member` of class `classOp`, adds
  /// `part` to the class.
  void add(mlir::Operation *classOp, mlir::Operation *member,
           mlir::Operation *contributor, ClassPart part) {
    Parts &parts = classes[classOp];
    if (part == ClassPart::Member)
      parts.membersBefore[member].push_back(contributor);
    else
      parts.partsOf(part).push_back(contributor);
  }
  /// Whether anything added `part` to `classOp`.
  bool has(mlir::Operation *classOp, ClassPart part) const {
    auto it = classes.find(classOp);
    if (it == classes.end())
      return false;
    if (part == ClassPart::Member)
      return !it->second.membersBefore.empty();
    return !it->second.partsOf(part).empty();
  }
  /// The operations that added constructor or destructor statements to
  /// `classOp`, in the order added.
  llvm::ArrayRef<mlir::Operation *> get(mlir::Operation *classOp,
                                        ClassPart part) const {
    auto it = classes.find(classOp);
    if (it == classes.end() || part == ClassPart::Member)
      return {};
    return it->second.partsOf(part);
  }
  /// The members added to `classOp`; null when there are none.
  const MembersBefore *getMembersBefore(mlir::Operation *classOp) const {
    if (classes.empty())
      return nullptr;
    auto it = classes.find(classOp);
    if (it == classes.end() || it->second.membersBefore.empty())
      return nullptr;
    return &it->second.membersBefore;
  }
  void clear() { classes.clear(); }

private:
  struct Parts {
    MembersBefore membersBefore;
    llvm::SmallVector<mlir::Operation *> constructorParts;
    llvm::SmallVector<mlir::Operation *> destructorParts;

    llvm::SmallVectorImpl<mlir::Operation *> &partsOf(ClassPart part) {
      return part == ClassPart::ConstructorStatement ? constructorParts
                                                     : destructorParts;
    }
    llvm::ArrayRef<mlir::Operation *> partsOf(ClassPart part) const {
      return part == ClassPart::ConstructorStatement ? constructorParts
                                                     : destructorParts;
    }
  };
  llvm::DenseMap<mlir::Operation *, Parts> classes;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_CLASSPARTS_H
