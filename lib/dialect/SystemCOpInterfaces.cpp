//===- SystemCOpInterfaces.cpp - Named declarations and unique names ------===//

#include "systemc/SystemCOpInterfaces.h"
#include "systemc/NameScopes.h"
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

namespace {
/// The names in scope during the unique-name check.
///
/// The three scopes (arguments, module members, the current member's body)
/// live in one table: a name is only ever entered when no scope holds it, so
/// looking it up once answers all three lookups. Moving on to another member
/// takes the names that the last one's body entered out again.
class NameTable {
public:
  NameTable(llvm::function_ref<void(Location, StringRef, Location)> report)
      : report(report) {}

  /// Enters an argument name; false if it was taken already.
  bool declareArgument(StringRef name, Location loc) {
    auto [it, inserted] = names.try_emplace(name, loc);
    if (!inserted)
      report(loc, name, it->second);
    return inserted;
  }

  /// Enters a declaration's name; false if it was taken already.
  bool declare(const NameDeclaration &decl) {
    if (decl.member != currentMember) {
      for (StringRef name : innerNames)
        names.erase(name);
      innerNames.clear();
      currentMember = decl.member;
    }

    StringRef name = decl.name.getValue();
    Location loc = decl.op->getLoc();
    auto [it, inserted] = names.try_emplace(name, loc);
    if (!inserted) {
      report(loc, name, it->second);
      return false;
    }
    if (!decl.isMember())
      innerNames.push_back(name);
    return true;
  }

private:
  llvm::function_ref<void(Location, StringRef, Location)> report;
  /// Every name in scope, with where it was first defined.
  llvm::SmallDenseMap<StringRef, Location, 32> names;
  /// The member whose body declared `innerNames`.
  Operation *currentMember = nullptr;
  /// The names that the current member's body entered.
  SmallVector<StringRef, 8> innerNames;
};
} // namespace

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
  NameTable scopes(reportRedefinition);

  // Arguments first: every repeated argument name is reported.
  bool failed = false;
  Region &region = operation->getRegion(0);
  if (argNames && !region.empty()) {
    for (auto [nameAttr, arg] :
         llvm::zip(argNames, region.front().getArguments())) {
      auto name = llvm::dyn_cast<StringAttr>(nameAttr);
      if (name && !scopes.declareArgument(name.getValue(), arg.getLoc()))
        failed = true;
    }
  }

  // Then the declarations. Module members share one scope with the ports;
  // what is declared inside a member is in scope until the walk reaches the
  // next member. Only the first clash among declarations is reported.
  bool clashed = !walkNameDeclarations(
      operation, llvm::isa_and_nonnull<SCModuleOp>(operation->getParentOp()),
      [&](const NameDeclaration &decl) { return scopes.declare(decl); });
  return mlir::failure(failed || clashed);
}
