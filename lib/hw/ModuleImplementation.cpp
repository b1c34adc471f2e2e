//===- ModuleImplementation.cpp - Module signature syntax -----------------===//

#include "hw/ModuleImplementation.h"

#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/FunctionInterfaces.h"

using namespace mlir;
using namespace trelm::hw;

// Reads and writes a module signature as a parenthesized list of arguments, without results.
// Parsing takes the port names from the SSA names of the arguments and leaves the result lists as
// they were passed in. Printing takes the names from the arguments of the entry block, and falls
// back to bare types where there is none.
ParseResult module_like_impl::parseModuleFunctionSignature(
    OpAsmParser &parser, bool &isVariadic,
    SmallVectorImpl<OpAsmParser::Argument> &args,
    SmallVectorImpl<Attribute> &argNames, SmallVectorImpl<Attribute> &argLocs,
    SmallVectorImpl<Attribute> &resultNames,
    SmallVectorImpl<DictionaryAttr> &resultAttrs,
    SmallVectorImpl<Attribute> &resultLocs, TypeAttr &type) {
  isVariadic = false;
  if (parser.parseArgumentList(args, OpAsmParser::Delimiter::Paren,
                               /*allowType=*/true, /*allowAttrs=*/true))
    return failure();

  Builder &builder = parser.getBuilder();
  SmallVector<Type> argTypes;
  argTypes.reserve(args.size());
  for (OpAsmParser::Argument &arg : args) {
    // Drops the leading `%`, so `%clk: i1` yields the port name `clk`.
    argNames.push_back(builder.getStringAttr(arg.ssaName.name.drop_front()));
    argTypes.push_back(arg.type);
    // One location is added per argument, even an unknown one, so `argLocs` stays in step with
    // `argNames`.
    if (arg.sourceLoc)
      argLocs.push_back(*arg.sourceLoc);
    else
      argLocs.push_back(builder.getUnknownLoc());
  }
  type = TypeAttr::get(builder.getFunctionType(argTypes, {}));
  return success();
}

void module_like_impl::printModuleSignature(
    OpAsmPrinter &printer, Operation *op, ArrayRef<Type> argTypes,
    bool isVariadic, ArrayRef<Type> resultTypes, bool &needArgNamesAttr) {
  needArgNamesAttr = false;
  Block *body = nullptr;
  // An operation may have no region or an empty one; `body` then stays null.
  if (op->getNumRegions() != 0 && !op->getRegion(0).empty())
    body = &op->getRegion(0).front();
  auto function = dyn_cast<FunctionOpInterface>(op);

  printer << '(';
  for (auto [index, type] : llvm::enumerate(argTypes)) {
    if (index)
      printer << ", ";
    ArrayRef<NamedAttribute> attrs;
    if (function)
      attrs = function.getArgAttrs(index);
    // This prints the name, type and attributes together, so the rest of the loop is skipped.
    if (body && index < body->getNumArguments()) {
      printer.printRegionArgument(body->getArgument(index), attrs);
      continue;
    }
    // Without a block argument to name the port, print its type alone.
    printer.printType(type);
    if (!attrs.empty())
      printer.printOptionalAttrDict(attrs);
  }
  printer << ')';
}
