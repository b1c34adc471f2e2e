//===- ParsingUtils.cpp - Shared custom assembly directives ---------------===//

#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;

ParseResult trelm::parseImplicitSSAName(OpAsmParser &parser, StringAttr &name) {
  std::string explicitName;
  if (succeeded(parser.parseOptionalString(&explicitName))) {
    name = parser.getBuilder().getStringAttr(explicitName);
    return success();
  }
  // An operation without a named result gets the empty name, which the name
  // verifier rejects.
  StringRef resultName =
      parser.getNumResults() ? parser.getResultName(0).first : StringRef();
  name = parser.getBuilder().getStringAttr(resultName);
  return success();
}

void trelm::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                 StringAttr name) {
  if (op->getNumResults() != 0) {
    SmallString<32> resultName;
    llvm::raw_svector_ostream stream(resultName);
    printer.printOperand(op->getResult(0), stream);
    if (name && StringRef(resultName).drop_front() == name.getValue())
      return;
  }
  printer << ' ';
  printer.printAttributeWithoutType(name ? name : StringAttr::get(op->getContext(), ""));
}
