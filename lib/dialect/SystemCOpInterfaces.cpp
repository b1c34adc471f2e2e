//===- SystemCOpInterfaces.cpp - Named declarations and unique names ------===//

#include "systemc/SystemCOpInterfaces.h"
#include "systemc/SystemCOps.h"

#include "llvm/ADT/DenseMap.h"

using namespace mlir;
using namespace trelm::systemc;

#include "systemc/SystemCOpInterfaces.cpp.inc"

LogicalResult trelm::systemc::detail::verifyNameDecl(Operation *op) {
  auto name = op->getAttrOfType<StringAttr>("name");
  if (name && name.getValue().empty())
    return op->emitOpError("'name' attribute must not be empty");
  return success();
}

LogicalResult trelm::systemc::verifyUniqueNamesInRegion(
    Operation *operation, ArrayAttr argNames,
    llvm::function_ref<void(InFlightDiagnostic &)> attachNote) {
  if (operation->getNumRegions() != 1)
    return emitError(operation->getLoc(), "required to have exactly one region");

  auto reportRedefinition = [&](Location loc, StringRef name,
                                Location firstLoc) {
    InFlightDiagnostic diag = emitError(loc) << "redefines name '" << name << "'";
    diag.attachNote(firstLoc) << "'" << name << "' first defined here";
    attachNote(diag);
  };

  bool failed = false;
  Region &region = operation->getRegion(0);

  // Arguments first: every repeated argument name is reported.
  llvm::DenseMap<StringRef, BlockArgument> args;
  if (argNames && !region.empty()) {
    for (auto [nameAttr, arg] :
         llvm::zip(argNames, region.front().getArguments())) {
      auto name = llvm::dyn_cast<StringAttr>(nameAttr);
      if (!name)
        continue;
      auto [it, inserted] = args.try_emplace(name.getValue(), arg);
      if (inserted)
        continue;
      reportRedefinition(arg.getLoc(), name.getValue(), it->second.getLoc());
      failed = true;
    }
  }

  // Then the declarations, in pre-order. Module members share one scope with
  // the ports; what is declared inside a member is in scope until the walk
  // reaches the next member.
  llvm::DenseMap<StringRef, Operation *> outer, inner;
  WalkResult result =
      operation->walk<WalkOrder::PreOrder>([&](Operation *op) -> WalkResult {
        bool isMember = llvm::isa_and_nonnull<SCModuleOp>(op->getParentOp());
        if (isMember)
          inner.clear();

        auto decl = llvm::dyn_cast<SystemCNameDeclOpInterface>(op);
        if (!decl)
          return WalkResult::advance();
        // Unverified IR may lack the name; there is nothing to compare then.
        StringAttr nameAttr = decl.getNameAttr();
        if (!nameAttr)
          return WalkResult::advance();

        StringRef name = nameAttr.getValue();
        std::optional<Location> firstLoc;
        if (auto it = args.find(name); it != args.end())
          firstLoc = it->second.getLoc();
        else if (auto it = outer.find(name); it != outer.end())
          firstLoc = it->second->getLoc();
        else if (auto it = inner.find(name); it != inner.end())
          firstLoc = it->second->getLoc();

        if (firstLoc) {
          reportRedefinition(op->getLoc(), name, *firstLoc);
          return WalkResult::interrupt();
        }
        (isMember ? outer : inner).try_emplace(name, op);
        return WalkResult::advance();
      });

  return mlir::failure(failed || result.wasInterrupted());
}
