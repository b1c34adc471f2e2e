//===- ParsingUtils.cpp - Shared custom assembly directives ---------------===//

#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;

ParseResult trelm::parseSymbolNameWithVisibility(OpAsmParser &parser,
                                                 NamedAttrList &attrs) {
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, attrs);
  StringAttr name;
  return parser.parseSymbolName(name, SymbolTable::getSymbolAttrName(), attrs);
}

void trelm::printSymbolNameWithVisibility(OpAsmPrinter &printer,
                                          StringAttr visibility,
                                          StringRef name) {
  printer << ' ';
  if (visibility)
    printer << visibility.getValue() << ' ';
  printer.printSymbolName(name);
}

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

bool trelm::printsAsSSAName(OpAsmPrinter &printer, Value value,
                            StringRef name) {
  SmallString<32> printed;
  llvm::raw_svector_ostream stream(printed);
  printer.printOperand(value, stream);
  return StringRef(printed).drop_front() == name;
}

bool trelm::printAsSSANames(OpAsmPrinter &printer, ValueRange values,
                            ArrayAttr names) {
  if (!names || names.size() != values.size())
    return false;
  return llvm::all_of(llvm::zip(values, names), [&](auto pair) {
    auto [value, name] = pair;
    auto text = llvm::dyn_cast<StringAttr>(name);
    return text && printsAsSSAName(printer, value, text.getValue());
  });
}

void trelm::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                 StringAttr name) {
  if (op->getNumResults() != 0 && name &&
      printsAsSSAName(printer, op->getResult(0), name.getValue()))
    return;
  printer << ' ';
  printer.printAttributeWithoutType(
      name ? name : StringAttr::get(op->getContext(), ""));
}

//===----------------------------------------------------------------------===//
// Instance port lists
//===----------------------------------------------------------------------===//

/// Reads `(` port (`,` port)* `)` or `()`, where a port is a name (a bare
/// identifier or a string) and a colon followed by what `parseRest` reads.
static ParseResult parsePortList(OpAsmParser &parser, ArrayAttr &portNames,
                                 llvm::function_ref<ParseResult()> parseRest) {
  SmallVector<Attribute> names;
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, [&] {
        std::string name;
        if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
            parseRest())
          return failure();
        names.push_back(parser.getBuilder().getStringAttr(name));
        return success();
      }))
    return failure();
  portNames = parser.getBuilder().getArrayAttr(names);
  return success();
}

ParseResult trelm::parseInputPortList(
    OpAsmParser &parser,
    SmallVectorImpl<OpAsmParser::UnresolvedOperand> &inputs,
    SmallVectorImpl<Type> &inputTypes, ArrayAttr &inputNames) {
  return parsePortList(parser, inputNames, [&] {
    return failure(parser.parseOperand(inputs.emplace_back()) ||
                   parser.parseColon() ||
                   parser.parseType(inputTypes.emplace_back()));
  });
}

ParseResult trelm::parseOutputPortList(OpAsmParser &parser,
                                       SmallVectorImpl<Type> &resultTypes,
                                       ArrayAttr &resultNames) {
  return parsePortList(parser, resultNames, [&] {
    return parser.parseType(resultTypes.emplace_back());
  });
}

/// Writes `(` port (`,` port)* `)` or `()` for `count` ports, where a port
/// is its name and a colon followed by what `printRest` writes. The
/// instance's own invariants do not tie the number of names to the number of
/// ports, so a port without a string name is written with the empty name
/// rather than read out of range.
static void printPortList(OpAsmPrinter &printer, ArrayAttr portNames,
                          size_t count,
                          llvm::function_ref<void(size_t)> printRest) {
  printer << '(';
  for (size_t index = 0; index < count; ++index) {
    if (index)
      printer << ", ";
    StringAttr name;
    if (portNames && index < portNames.size())
      name = llvm::dyn_cast<StringAttr>(portNames[index]);
    printer.printKeywordOrString(name ? name.getValue() : StringRef());
    printer << ": ";
    printRest(index);
  }
  printer << ')';
}

void trelm::printInputPortList(OpAsmPrinter &printer, Operation *,
                               ValueRange inputs, TypeRange inputTypes,
                               ArrayAttr inputNames) {
  printPortList(printer, inputNames, inputs.size(), [&](size_t index) {
    Value input = inputs[index];
    printer.printOperand(input);
    printer << ": ";
    printer.printType(index < inputTypes.size() ? inputTypes[index]
                                                : input.getType());
  });
}

void trelm::printOutputPortList(OpAsmPrinter &printer, Operation *,
                                TypeRange resultTypes, ArrayAttr resultNames) {
  printPortList(printer, resultNames, resultTypes.size(),
                [&](size_t index) { printer.printType(resultTypes[index]); });
}
