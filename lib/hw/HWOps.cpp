//===- HWOps.cpp - Hardware dialect operations ----------------------------===//

#include "hw/HWOps.h"
#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace trelm::hw;

#define GET_OP_CLASSES
#include "hw/HWOps.cpp.inc"

//===----------------------------------------------------------------------===//
// HWModuleExternOp
//===----------------------------------------------------------------------===//

ParseResult HWModuleExternOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  // The steps here follow the order in which `print` writes them: visibility and name, ports, then
  // the remaining attributes.
  if (trelm::parseSymbolNameWithVisibility(parser, result.attributes))
    return failure();

  SmallVector<ModulePort> ports;
  // Each port is added empty and then filled in place. `()` is accepted and gives a signature
  // without ports.
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, [&] {
        return parseModulePort(parser, ports.emplace_back());
      }))
    return failure();

  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();

  // The signature is stored as one type attribute, built from the port list and not read from the
  // attribute dictionary.
  result.addAttribute(
      getModuleTypeAttrName(result.name),
      TypeAttr::get(ModuleType::get(parser.getContext(), ports)));
  return success();
}

void HWModuleExternOp::print(OpAsmPrinter &printer) {
  trelm::printSymbolNameWithVisibility(printer, getSymVisibilityAttr(),
                                       getSymName());
  printer << '(';
  llvm::interleaveComma(
      getModuleType().getPorts(), printer,
      [&](const ModulePort &port) { printModulePort(printer, port); });
  printer << ')';
  // These three are already in the text as the name, the port list and the visibility keyword, so
  // they are left out of the dictionary to avoid writing them twice.
  printer.printOptionalAttrDict((*this)->getAttrs(),
                                {getSymNameAttrName(), getModuleTypeAttrName(),
                                 getSymVisibilityAttrName()});
}

ModuleType HWModuleExternOp::getHWModuleType() {
  // Unverified IR may lack the signature; an empty one keeps callers safe.
  if (TypeAttr type = getModuleTypeAttr())
    if (auto moduleType = llvm::dyn_cast<ModuleType>(type.getValue()))
      return moduleType;
  return ModuleType::get(getContext(), {});
}

SmallVector<PortInfo> HWModuleExternOp::getPortList() {
  SmallVector<PortInfo> ports;
  size_t numInputs = 0, numOutputs = 0;
  // Going through `getHWModuleType` means that a missing signature yields an empty list.
  for (const ModulePort &port : getHWModuleType().getPorts()) {
    PortInfo info;
    // Assigns only the `ModulePort` part of `info`; the position is set separately below.
    static_cast<ModulePort &>(info) = port;
    // Inputs and outputs are numbered separately: `in a, out x, in b` gets 0, 0, 1. A port that is
    // not an output counts as an input.
    info.argNum = port.dir == ModulePort::Output ? numOutputs++ : numInputs++;
    ports.push_back(info);
  }
  return ports;
}
