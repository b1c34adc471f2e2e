//===- VariableOps.cpp - C++ variables and assignment ---------------------===//

#include "systemc/SystemCOps.h"

#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

ParseResult VariableOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  if (parseImplicitSSAName(parser, name))
    return failure();
  result.addAttribute(getNameAttrName(result.name), name);

  OpAsmParser::UnresolvedOperand init;
  OptionalParseResult initResult =
      parser.parseOptionalOperand(init, /*allowResultNumber=*/true);
  if (initResult.has_value() && failed(*initResult))
    return failure();

  Type type;
  if (parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(type))
    return failure();

  // The initial value takes the variable's type: the text has no way to
  // give it another.
  if (initResult.has_value() &&
      parser.resolveOperand(init, type, result.operands))
    return failure();
  result.addTypes(type);
  return success();
}

void VariableOp::print(OpAsmPrinter &printer) {
  // The name travels as the result's SSA name. When the printer had to pick
  // another SSA name (say, because a signal of the module already holds it),
  // the name is written out so that it survives the round trip.
  printImplicitSSAName(printer, *this, getNameAttr());
  printer << ' ';
  if (Value init = getInit())
    printer << init << ' ';
  printer.printOptionalAttrDict((*this)->getAttrs(),
                                {getNameAttrName().getValue()});
  printer << ": " << getVariable().getType();
}

LogicalResult VariableOp::verify() {
  Value init = getInit();
  if (init && init.getType() != getVariable().getType())
    return emitOpError(
               "'init' and 'variable' must have the same type, but got ")
           << init.getType() << " and " << getVariable().getType();
  return success();
}
