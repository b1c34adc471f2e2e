//===- InteropOps.cpp - Instances of foreign models -----------------------===//

#include "systemc/SystemCOps.h"

#include "hw/HWOpInterfaces.h"
#include "hw/InstanceImplementation.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// InteropVerilatedOp
//===----------------------------------------------------------------------===//

void InteropVerilatedOp::build(OpBuilder &builder, OperationState &state,
                               Operation *module, StringAttr instanceName,
                               ValueRange inputs) {
  // Refer to the module by its symbol name when it has one; symbol
  // verification then reports a module that is missing or no hardware module.
  // (SymbolTable::getSymbolName would assert on an operation without one.)
  StringAttr symbolName =
      module
          ? module->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName())
          : StringAttr();
  auto moduleName = FlatSymbolRefAttr::get(
      symbolName ? symbolName : builder.getStringAttr(""));

  // An operation that is no hardware module has no ports to take: the
  // instance gets no results and no port names.
  auto hwModule = llvm::dyn_cast_or_null<hw::HWModuleLike>(module);
  if (!hwModule) {
    build(builder, state, TypeRange(), instanceName, moduleName,
          builder.getArrayAttr({}), builder.getArrayAttr({}), inputs);
    return;
  }

  hw::ModuleType type = hwModule.getHWModuleType();
  build(builder, state, type.getOutputTypes(), instanceName, moduleName,
        builder.getArrayAttr(type.getInputNames()),
        builder.getArrayAttr(type.getOutputNames()), inputs);
}

void InteropVerilatedOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // Result names are asked for on unverified IR too (by the generic printer
  // of a diagnostic), where either property may be missing.
  StringAttr instanceName = getInstanceNameAttr();
  hw::instance_like_impl::getAsmResultNames(
      setNameFn, instanceName ? instanceName.getValue() : StringRef(),
      getResultNamesAttr(), getResults());
}

LogicalResult
InteropVerilatedOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return hw::instance_like_impl::verifyInstanceOfHWModule(
      *this, getModuleNameAttr(), getInputs(), getResultTypes(),
      getInputNamesAttr(), getResultNamesAttr(), ArrayAttr(), symbolTable);
}
