//===- HWTypes.cpp - Hardware dialect types -------------------------------===//

#include "hw/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::hw;

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.cpp.inc"

// Registers the dialect's types and implements the module type, an ordered list of named, typed
// and directed ports. The port parser and printer work on one port at a time, and the module type
// uses them for each entry between its angle brackets. The verifier restricts ports to inputs and
// outputs with a name and a type. The queries by direction filter the same list and keep its
// order, so the names and types of one direction match by index.
void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "hw/HWTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Module ports
//===----------------------------------------------------------------------===//

ParseResult trelm::hw::parseModulePort(AsmParser &parser, ModulePort &port) {
  // Taken before the keyword is read, so the error points at the place where the direction should
  // stand.
  SMLoc loc = parser.getCurrentLocation();
  StringRef direction;
  // A parse result converts to true on failure. The optional form reports nothing itself, hence
  // the explicit error.
  if (parser.parseOptionalKeyword(&direction, {"in", "out"}))
    return parser.emitError(loc, "expected 'in' or 'out'");
  port.dir = direction == "in" ? ModulePort::Input : ModulePort::Output;

  std::string name;
  if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
      parser.parseType(port.type))
    return failure();
  // Set last, so a port whose parsing failed may have a direction or type but does not get its
  // name here.
  port.name = parser.getBuilder().getStringAttr(name);
  return success();
}

void trelm::hw::printModulePort(AsmPrinter &printer, const ModulePort &port) {
  // Anything but an output prints as `in`, which is exact for verified types because `verify`
  // admits only the two directions.
  printer << (port.dir == ModulePort::Output ? "out " : "in ");
  // Quotes a name that is not a bare keyword, which `parseKeywordOrString` reads back.
  printer.printKeywordOrString(port.name.getValue());
  printer << ": ";
  printer.printType(port.type);
}

//===----------------------------------------------------------------------===//
// ModuleType
//===----------------------------------------------------------------------===//

Type ModuleType::parse(AsmParser &parser) {
  SmallVector<ModulePort> ports;
  // `<>` gives a type without ports; a failed port gives a null type, which signals the failure to
  // the caller.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater, [&] {
        return parseModulePort(parser, ports.emplace_back());
      }))
    return {};
  return ModuleType::get(parser.getContext(), ports);
}

void ModuleType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getPorts(), printer, [&](const ModulePort &port) {
    printModulePort(printer, port);
  });
  printer << '>';
}

LogicalResult
ModuleType::verify(llvm::function_ref<InFlightDiagnostic()> emitError,
                   ArrayRef<ModulePort> ports) {
  for (auto [index, port] : llvm::enumerate(ports)) {
    // Ports built in code can hold a null name or type, which the parser would not produce. The
    // index in the message counts from 0 over both directions.
    if (!port.name || !port.type)
      return emitError() << "port #" << index << " needs a name and a type";
    if (port.dir != ModulePort::Input && port.dir != ModulePort::Output)
      return emitError() << "port #" << index
                         << " must be an input or an output";
  }
  return success();
}

// The result is a lazy view, not a copy, so the storage behind `ports` must outlive it.
// `direction` is captured by value because the filter runs after this function has returned.
static auto portsOfDirection(ArrayRef<ModulePort> ports,
                             ModulePort::Direction direction) {
  return llvm::make_filter_range(ports, [direction](const ModulePort &port) {
    return port.dir == direction;
  });
}

/// The names (string attributes) of the ports of one direction.
static SmallVector<Attribute> namesOf(ArrayRef<ModulePort> ports,
                                      ModulePort::Direction direction) {
  return llvm::map_to_vector(
      portsOfDirection(ports, direction),
      [](const ModulePort &port) -> Attribute { return port.name; });
}

/// The types of the ports of one direction.
static SmallVector<Type> typesOf(ArrayRef<ModulePort> ports,
                                 ModulePort::Direction direction) {
  return llvm::map_to_vector(portsOfDirection(ports, direction),
                             [](const ModulePort &port) { return port.type; });
}

// For `in a, out x, in b` this gives `a, b`, and `getOutputNames` gives `x`.
SmallVector<Attribute> ModuleType::getInputNames() const {
  return namesOf(getPorts(), ModulePort::Input);
}

SmallVector<Type> ModuleType::getInputTypes() const {
  return typesOf(getPorts(), ModulePort::Input);
}

SmallVector<Attribute> ModuleType::getOutputNames() const {
  return namesOf(getPorts(), ModulePort::Output);
}

SmallVector<Type> ModuleType::getOutputTypes() const {
  return typesOf(getPorts(), ModulePort::Output);
}

unsigned ModuleType::getNumInputs() const {
  // A filtered view does not know its size, so each call walks the whole port list.
  return llvm::range_size(portsOfDirection(getPorts(), ModulePort::Input));
}

unsigned ModuleType::getNumOutputs() const {
  return llvm::range_size(portsOfDirection(getPorts(), ModulePort::Output));
}
