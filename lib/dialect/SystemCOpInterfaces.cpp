//===- SystemCOpInterfaces.cpp - Named declarations and unique names ------===//

#include "systemc/SystemCOpInterfaces.h"
#include "systemc/SystemCOps.h"

#include "llvm/ADT/DenseMap.h"

#include <array>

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
/// The declaration walk of `verifyUniqueNamesInRegion`.
///
/// The three scopes (arguments, module members, the current member's body)
/// live in one table: a name is only ever entered when no scope holds it, so
/// looking it up once answers all three lookups. Leaving a member's body
/// takes the names it entered out again.
class NameScopes {
public:
  NameScopes(llvm::function_ref<void(Location, StringRef, Location)> report)
      : report(report) {}

  /// Enters an argument name; false if it was taken already.
  bool declareArgument(StringRef name, Location loc) {
    auto [it, inserted] = names.try_emplace(name, loc);
    if (!inserted)
      report(loc, name, it->second);
    return inserted;
  }

  /// Visits `root` and everything nested in it, each operation before the
  /// operations nested in it, as `Operation::walk` in pre-order does.
  /// `rootIsMember` tells whether `root` is placed directly in a
  /// `systemc.module`. Returns false once a declaration clashed. The walk
  /// keeps its own stack, so deeply nested IR cannot exhaust the thread's.
  bool walk(Operation *root, bool rootIsMember) {
    struct Pending {
      Operation *op;
      bool isMember;
    };
    SmallVector<Pending, 64> pending = {{root, rootIsMember}};
    while (!pending.empty()) {
      auto [op, isMember] = pending.pop_back_val();
      if (!visit(op, isMember))
        return false;
      // Pushed last to first, so that the first nested operation is next.
      bool nestedAreMembers = llvm::isa<SCModuleOp>(op);
      for (Region &region : llvm::reverse(op->getRegions()))
        for (Block &block : llvm::reverse(region))
          for (Operation &nested : llvm::reverse(block))
            pending.push_back({&nested, nestedAreMembers});
    }
    return true;
  }

private:
  bool visit(Operation *op, bool isMember) {
    if (isMember && !innerNames.empty()) {
      for (StringRef name : innerNames)
        names.erase(name);
      innerNames.clear();
    }

    if (!declaresName(op))
      return true;
    // Unverified IR may lack the name; there is nothing to compare then.
    StringAttr nameAttr =
        llvm::cast<SystemCNameDeclOpInterface>(op).getNameAttr();
    if (!nameAttr)
      return true;

    StringRef name = nameAttr.getValue();
    auto [it, inserted] = names.try_emplace(name, op->getLoc());
    if (!inserted) {
      report(op->getLoc(), name, it->second);
      return false;
    }
    if (!isMember)
      innerNames.push_back(name);
    return true;
  }

  /// Most operations declare nothing, and asking an operation for an
  /// interface that it lacks goes through its dialect's fallback each time.
  /// The answer only depends on the operation's name, so it is remembered in
  /// a small direct-mapped table; a slot taken by another name is asked
  /// again.
  bool declaresName(Operation *op) {
    void *name = op->getName().getAsOpaquePointer();
    auto bits = reinterpret_cast<uintptr_t>(name);
    Declares &slot = declares[((bits >> 4) ^ (bits >> 10)) % declares.size()];
    if (slot.name != name)
      slot = {name, llvm::isa<SystemCNameDeclOpInterface>(op)};
    return slot.declares;
  }

  llvm::function_ref<void(Location, StringRef, Location)> report;
  /// Every name in scope, with where it was first defined.
  llvm::SmallDenseMap<StringRef, Location, 32> names;
  /// The names that the current member's body entered.
  SmallVector<StringRef, 8> innerNames;
  struct Declares {
    void *name = nullptr;
    bool declares = false;
  };
  std::array<Declares, 64> declares;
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
  NameScopes scopes(reportRedefinition);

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
  bool clashed = !scopes.walk(
      operation, llvm::isa_and_nonnull<SCModuleOp>(operation->getParentOp()));
  return mlir::failure(failed || clashed);
}
