//===- SystemCOpInterfaces.cpp - Named declarations and unique names ------===//

#include "systemc/SystemCOpInterfaces.h"
#include "systemc/NameScopes.h"
#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm::systemc;

#include "systemc/SystemCOpInterfaces.cpp.inc"

// Rejects only a present but empty string: a `name` that is missing or not a string attribute
// passes, and the name walk skips such operations.
LogicalResult trelm::systemc::detail::verifyNameDecl(Operation *op) {
  auto name = op->getAttrOfType<StringAttr>("name");
  if (name && name.getValue().empty())
    return op->emitOpError("'name' attribute must not be empty");
  return success();
}

// Arguments and declarations go into the same `visible`, arguments first, so a later declaration
// is checked against both.
LogicalResult trelm::systemc::verifyUniqueNamesInRegion(
    Operation *operation, ArrayAttr argNames,
    llvm::function_ref<void(InFlightDiagnostic &)> attachNote) {
  if (operation->getNumRegions() != 1)
    return emitError(operation->getLoc(),
                     "required to have exactly one region");

  auto reportRedefinition = [&](Location loc, StringRef name,
                                Location firstLoc) {
    InFlightDiagnostic diag = emitError(loc)
                              << "redefines name '" << name << "'";
    diag.attachNote(firstLoc) << "'" << name << "' first defined here";
    // The caller extends the diagnostic while it is still in flight; it is emitted when `diag`
    // goes out of scope.
    attachNote(diag);
  };
  VisibleNames visible;

  // Arguments first: every repeated argument name is reported.
  bool failed = false;
  Region &region = operation->getRegion(0);
  // An empty region has no front block to take arguments from. `zip` stops at the shorter list, so
  // surplus names or arguments go unchecked.
  if (argNames && !region.empty()) {
    for (auto [nameAttr, arg] :
         llvm::zip(argNames, region.front().getArguments())) {
      auto name = llvm::dyn_cast<StringAttr>(nameAttr);
      if (!name)
        continue;
      if (std::optional<Location> first =
              visible.declareArgument(name.getValue(), arg.getLoc())) {
        reportRedefinition(arg.getLoc(), name.getValue(), *first);
        // Recorded rather than returned, so the walk below still runs: a repeated argument and a
        // clashing declaration give two errors in one run.
        failed = true;
      }
    }
  }

  // Then the declarations, in the scopes that NameScopes.h describes. Only
  // the first clash among declarations is reported.
  bool clashed = !walkNameDeclarations(
      operation, llvm::isa_and_nonnull<SCModuleOp>(operation->getParentOp()),
      [&](const NameDeclaration &decl) {
        std::optional<Location> first = visible.declare(decl);
        if (first)
          reportRedefinition(decl.op->getLoc(), decl.name.getValue(), *first);
        // False ends the walk, which then returns false and sets `clashed`.
        return !first;
      });
  return mlir::failure(failed || clashed);
}
