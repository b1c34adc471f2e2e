//===- InstanceImplementation.cpp - Instances of hardware modules ---------===//

#include "hw/InstanceImplementation.h"
#include "hw/HWOpInterfaces.h"

using namespace mlir;
using namespace trelm::hw;

/// The entries of a name array that may be absent.
static ArrayRef<Attribute> entriesOf(ArrayAttr names) {
  // A missing array reads as zero names, which `verifyPorts` accepts only when the module has no
  // ports in that direction.
  return names ? names.getValue() : ArrayRef<Attribute>();
}

/// Checks the ports of one direction: the count and the type of each value,
/// then the count and each of the names.
static LogicalResult
verifyPorts(llvm::function_ref<InFlightDiagnostic()> emitError,
            StringRef values, StringRef value, StringRef direction,
            TypeRange types, ArrayRef<Type> expectedTypes,
            ArrayRef<Attribute> names, ArrayRef<Attribute> expectedNames) {
  // The counts must match before the loop below, since `enumerate` walks both lists together and
  // expects equal lengths.
  if (types.size() != expectedTypes.size())
    return emitError() << "has a wrong number of " << values << "; expected "
                       << expectedTypes.size() << " but got " << types.size();
  // Types must be identical. An alias and its inner type are different types here, so they do not
  // match.
  for (auto [index, type, expected] : llvm::enumerate(types, expectedTypes))
    if (type != expected)
      return emitError() << value << " type #" << index << " must be "
                         << expected << ", but got " << type;

  // Names are held to the same rule as types: first an equal count, then equal entries in the
  // module's order.
  if (names.size() != expectedNames.size())
    return emitError() << "has a wrong number of " << direction
                       << " port names; expected " << expectedNames.size()
                       << " but got " << names.size();
  for (auto [index, name, expected] : llvm::enumerate(names, expectedNames))
    if (name != expected)
      return emitError() << direction << " port name #" << index << " must be "
                         << expected << ", but got " << name;
  return success();
}

// Returns the error still open, so that the caller can append the message. The note pointing at
// the module is already attached.
InFlightDiagnostic instance_like_impl::emitModuleMismatch(Operation *instance,
                                                          Operation *module) {
  InFlightDiagnostic diag = instance->emitOpError();
  diag.attachNote(module->getLoc()) << "module declared here";
  return diag;
}

LogicalResult instance_like_impl::verifyInstanceOfHWModule(
    Operation *instance, FlatSymbolRefAttr moduleName, ValueRange inputs,
    TypeRange results, ArrayAttr argNames, ArrayAttr resultNames,
    ArrayAttr /*parameters*/, SymbolTableCollection &symbolTable) {
  // Without a symbol reference the lookup is skipped, and the null result takes the same error
  // path as an unknown name.
  Operation *module =
      moduleName ? symbolTable.lookupNearestSymbolFrom(instance, moduleName)
                 : nullptr;
  if (!module)
    return instance->emitError("cannot find module definition '")
           << (moduleName ? moduleName.getValue() : StringRef()) << "'";

  // Each call starts a new error, so it is called only once a mismatch is found. `module` is known
  // to be non-null from here on, as the note needs its location.
  auto emitError = [&] { return emitModuleMismatch(instance, module); };

  auto hwModule = llvm::dyn_cast<HWModuleLike>(module);
  if (!hwModule)
    return emitError() << "symbol reference '" << moduleName.getValue()
                       << "' isn't a hardware module";

  // Operands are checked before results, and the first mismatch ends the check. For `in a: i8, out
  // x: i1` the instance needs one `i8` operand named `a` and one `i1` result named `x`.
  ModuleType type = hwModule.getHWModuleType();
  if (failed(verifyPorts(emitError, "operands", "operand", "input",
                         inputs.getTypes(), type.getInputTypes(),
                         entriesOf(argNames), type.getInputNames())))
    return failure();
  return verifyPorts(emitError, "results", "result", "output", results,
                     type.getOutputTypes(), entriesOf(resultNames),
                     type.getOutputNames());
}

void instance_like_impl::getAsmResultNames(OpAsmSetValueNameFn setNameFn,
                                           StringRef instanceName,
                                           ArrayAttr resultNames,
                                           ValueRange results) {
  // `zip` stops at the shorter list, so results without an entry get no suggestion, and neither do
  // entries that are not strings. Instance `u0` with result name `sum` suggests `u0.sum`.
  for (auto [result, name] : llvm::zip(results, entriesOf(resultNames)))
    if (auto resultName = llvm::dyn_cast<StringAttr>(name))
      setNameFn(result, (instanceName + "." + resultName.getValue()).str());
}
