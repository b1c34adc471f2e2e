//===- ModuleType.cpp - The type of a SystemC module instance -------------===//

#include "systemc/SystemCTypes.h"

#include "mlir/IR/DialectImplementation.h"

using namespace mlir;
using namespace trelm::systemc;

// Reads and prints the parameters of a module type as `<name(port: type, ...)>`, for example
// `<adder(a: i8, b: i8)>`. Both directions walk the ports in list order. A syntax error at any
// point makes `parse` return a null type.
Type ModuleType::parse(AsmParser &parser) {
  StringRef moduleName;
  // Room for the ports of most modules without growing.
  SmallVector<detail::PortInfo, 8> ports;
  if (parser.parseLess() || parser.parseKeyword(&moduleName))
    return {};

  MLIRContext *ctx = parser.getContext();
  auto parsePort = [&]() -> ParseResult {
    StringRef portName;
    Type portType;
    if (parser.parseKeyword(&portName) || parser.parseColon() ||
        parser.parseType(portType))
      return failure();
    // The attribute keeps its own copy of the name, so the port does not depend on the parser's
    // text.
    ports.push_back({StringAttr::get(ctx, portName), portType});
    return success();
  };
  // The `Paren` delimiter also accepts `()`, which gives a module without ports.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::Paren, parsePort) ||
      parser.parseGreater())
    return {};

  return ModuleType::get(ctx, StringAttr::get(ctx, moduleName), ports);
}

void ModuleType::print(AsmPrinter &printer) const {
  printer << '<' << getModuleName().getValue() << '(';
  llvm::interleave(
      getPorts(), printer,
      [&](const detail::PortInfo &port) {
        printer << port.name.getValue() << ": ";
        printer.printType(port.type);
      },
      ", ");
  printer << ")>";
}
