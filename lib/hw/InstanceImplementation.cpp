//===- InstanceImplementation.cpp - Instances of hardware modules ---------===//

#include "hw/InstanceImplementation.h"
#include "hw/HWOpInterfaces.h"

using namespace mlir;
using namespace trelm::hw;

/// The entries of a name array that may be absent.
static ArrayRef<Attribute> entriesOf(ArrayAttr names) {
  return names ? names.getValue() : ArrayRef<Attribute>();
}

LogicalResult instance_like_impl::verifyInstanceOfHWModule(
    Operation *instance, FlatSymbolRefAttr moduleName, ValueRange inputs,
    TypeRange results, ArrayAttr argNames, ArrayAttr resultNames,
    ArrayAttr /*parameters*/, SymbolTableCollection &symbolTable) {
  Operation *module =
      moduleName ? symbolTable.lookupNearestSymbolFrom(instance, moduleName)
                 : nullptr;
  if (!module)
    return instance->emitError("cannot find module definition '")
           << (moduleName ? moduleName.getValue() : StringRef()) << "'";

  auto emitError = [&]() {
    InFlightDiagnostic diag = instance->emitOpError();
    diag.attachNote(module->getLoc()) << "module declared here";
    return diag;
  };

  auto hwModule = llvm::dyn_cast<HWModuleLike>(module);
  if (!hwModule)
    return emitError() << "symbol reference '" << moduleName.getValue()
                       << "' isn't a hardware module";

  ModuleType type = hwModule.getHWModuleType();
  SmallVector<Type> inputTypes = type.getInputTypes();
  SmallVector<Attribute> inputNames = type.getInputNames();
  SmallVector<Type> outputTypes = type.getOutputTypes();
  SmallVector<Attribute> outputNames = type.getOutputNames();

  if (inputs.size() != inputTypes.size())
    return emitError() << "has a wrong number of operands; expected "
                       << inputTypes.size() << " but got " << inputs.size();
  for (auto [index, input, expected] : llvm::enumerate(inputs, inputTypes))
    if (input.getType() != expected)
      return emitError() << "operand type #" << index << " must be " << expected
                         << ", but got " << input.getType();

  ArrayRef<Attribute> givenInputNames = entriesOf(argNames);
  if (givenInputNames.size() != inputNames.size())
    return emitError() << "has a wrong number of input port names; expected "
                       << inputNames.size() << " but got "
                       << givenInputNames.size();
  for (auto [index, name, expected] :
       llvm::enumerate(givenInputNames, inputNames))
    if (name != expected)
      return emitError() << "input port name #" << index << " must be "
                         << expected << ", but got " << name;

  if (results.size() != outputTypes.size())
    return emitError() << "has a wrong number of results; expected "
                       << outputTypes.size() << " but got " << results.size();
  for (auto [index, result, expected] : llvm::enumerate(results, outputTypes))
    if (result != expected)
      return emitError() << "result type #" << index << " must be " << expected
                         << ", but got " << result;

  ArrayRef<Attribute> givenOutputNames = entriesOf(resultNames);
  if (givenOutputNames.size() != outputNames.size())
    return emitError() << "has a wrong number of output port names; expected "
                       << outputNames.size() << " but got "
                       << givenOutputNames.size();
  for (auto [index, name, expected] :
       llvm::enumerate(givenOutputNames, outputNames))
    if (name != expected)
      return emitError() << "output port name #" << index << " must be "
                         << expected << ", but got " << name;

  return success();
}

void instance_like_impl::getAsmResultNames(OpAsmSetValueNameFn setNameFn,
                                           StringRef instanceName,
                                           ArrayAttr resultNames,
                                           ValueRange results) {
  for (auto [result, name] : llvm::zip(results, entriesOf(resultNames)))
    if (auto resultName = llvm::dyn_cast<StringAttr>(name))
      setNameFn(result, (instanceName + "." + resultName.getValue()).str());
}
