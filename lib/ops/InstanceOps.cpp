//===- InstanceOps.cpp - Sub-module instances and port binding ------------===//

#include "systemc/SystemCOps.h"

#include "hw/InstanceImplementation.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// InstanceDeclOp
//===----------------------------------------------------------------------===//

void InstanceDeclOp::build(OpBuilder &builder, OperationState &state,
                           StringAttr name, FlatSymbolRefAttr moduleName,
                           ArrayRef<systemc::detail::PortInfo> ports) {
  // The result type carries the module name and the full port list, so port bindings can be
  // checked from the type alone. `verifySymbolUses` later compares this copy with the real
  // definition.
  auto type =
      ModuleType::get(builder.getContext(), moduleName.getAttr(), ports);
  build(builder, state, type, name, moduleName);
}

StringRef InstanceDeclOp::getInstanceName() {
  StringAttr name = getNameAttr();
  // Unverified IR may have no name, and an empty string is returned then.
  return name ? name.getValue() : StringRef();
}

StringAttr InstanceDeclOp::getInstanceNameAttr() { return getNameAttr(); }

SmallVector<StringRef, 1> InstanceDeclOp::getReferencedModuleNames() {
  if (FlatSymbolRefAttr moduleName = getModuleNameAttr())
    return {moduleName.getValue()};
  return {};
}

ArrayAttr InstanceDeclOp::getReferencedModuleNamesAttr() {
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  // A missing reference gives an empty array and not a null attribute, so callers can iterate
  // without a test.
  if (!moduleName)
    return ArrayAttr::get(getContext(), {});
  return ArrayAttr::get(getContext(), {moduleName.getAttr()});
}

SmallVector<hw::PortInfo> InstanceDeclOp::getPortList() {
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  if (!moduleName)
    return {};
  // The lookup may find nothing; the null-tolerant casts below then both fail and the list comes
  // back empty, just as for a symbol that has no ports to offer.
  Operation *module =
      SymbolTable::lookupNearestSymbolFrom(getOperation(), moduleName);
  // The dialect attaches no port-list interface to its own module, whose
  // method of the same name already gives the records.
  if (auto scModule = llvm::dyn_cast_or_null<SCModuleOp>(module))
    return scModule.getPortList();
  if (auto portList = llvm::dyn_cast_or_null<hw::PortList>(module))
    return portList.getPortList();
  return {};
}

Operation *
InstanceDeclOp::getReferencedModuleCached(const hw::HWSymbolCache *cache) {
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  if (!moduleName)
    return nullptr;
  // A cache miss is not final: the symbol is then looked up in the nearest enclosing `ModuleOp`.
  // Only that operation's own table is searched, not those further out.
  if (cache)
    if (Operation *module = cache->getDefinition(moduleName))
      return module;

  auto topLevel = getOperation()->getParentOfType<ModuleOp>();
  if (!topLevel)
    return nullptr;
  return SymbolTable::lookupSymbolIn(topLevel, moduleName.getAttr());
}

LogicalResult
InstanceDeclOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  FlatSymbolRefAttr moduleNameAttr = getModuleNameAttr();
  // The invariant check has reported these already; symbol verification only
  // meets them when it is run on IR that failed it.
  if (!moduleNameAttr)
    return emitOpError("requires attribute 'moduleName'");
  // The result type is read through the generic operation, because the typed accessor would assume
  // the very class that is being tested here.
  auto type =
      llvm::dyn_cast<ModuleType>(getOperation()->getResult(0).getType());
  if (!type)
    return emitOpError("result #0 must be a SystemC module type, but got ")
           << getOperation()->getResult(0).getType();

  StringRef moduleName = moduleNameAttr.getValue();
  Operation *symbol =
      symbolTable.lookupNearestSymbolFrom(getOperation(), moduleNameAttr);
  if (!symbol)
    return mlir::emitError(getLoc())
           << "cannot find module definition '" << moduleName << "'";

  // Each mismatch below starts from this diagnostic, which is given both the instance and the
  // symbol found, and appends its own reason. It must be called only once `symbol` is known to be
  // non-null.
  auto fail = [&] {
    return hw::instance_like_impl::emitModuleMismatch(*this, symbol);
  };

  auto module = llvm::dyn_cast<SCModuleOp>(symbol);
  if (!module)
    return fail() << "symbol reference '" << moduleName
                  << "' isn't a systemc module";

  // The module is named twice, by the symbol reference and inside the result type. The definition
  // was found through the first, so this comparison ties the second to it.
  StringRef symbolName = module.getModuleName();
  if (symbolName != type.getModuleName().getValue())
    return fail() << "module names must match; expected '" << symbolName
                  << "' but got '" << type.getModuleName().getValue() << "'";

  ArrayRef<Type> moduleTypes = module.getFunctionType().getInputs();
  ArrayRef<Attribute> moduleNames = module.getPortNames().getValue();
  ArrayRef<systemc::detail::PortInfo> ports = type.getPorts();
  // Equal counts keep `moduleTypes[index]` in range in the loop below.
  if (moduleTypes.size() != ports.size())
    return fail() << "has a wrong number of ports; expected "
                  << moduleTypes.size() << " but got " << ports.size();

  for (auto [index, port] : llvm::enumerate(ports)) {
    // Ports are compared by position, since `BindPortOp` refers to them by index. A definition
    // with ports (a, b) and a type listing (b, a) is rejected even though the sets are equal.
    if (port.type != moduleTypes[index])
      return fail() << "port type #" << index << " must be "
                    << moduleTypes[index] << ", but got " << port.type;
    // A verified module has one name per port; stop comparing names where a
    // module that failed its own check has none.
    if (index >= moduleNames.size())
      break;
    if (port.name != moduleNames[index])
      return fail() << "port name #" << index << " must be "
                    << moduleNames[index] << ", but got " << port.name;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// BindPortOp
//===----------------------------------------------------------------------===//

/// The bound port of `op`, or null when its operands, type or `portId` do not
/// name one. Printing and naming meet unverified IR, so nothing is assumed.
static const systemc::detail::PortInfo *getBoundPort(BindPortOp op) {
  if (op->getNumOperands() != 2)
    return nullptr;
  auto type = llvm::dyn_cast<ModuleType>(op->getOperand(0).getType());
  IntegerAttr portId = op.getProperties().portId;
  if (!type || !portId)
    return nullptr;
  ArrayRef<systemc::detail::PortInfo> ports = type.getPorts();
  // The value is clamped and not truncated, so an index too wide for 64 bits becomes the largest
  // value and fails the range test instead of wrapping round to an existing port.
  uint64_t index = portId.getValue().getLimitedValue();
  if (index >= ports.size())
    return nullptr;
  // The pointer leads into the storage of the uniqued module type, not into a temporary, so it
  // stays valid after this function returns. `print` also uses it to work out the port's index.
  return &ports[index];
}

StringRef BindPortOp::getPortName() {
  const systemc::detail::PortInfo *port = getBoundPort(*this);
  if (!port || !port->name)
    return {};
  return port->name.getValue();
}

ParseResult BindPortOp::parse(OpAsmParser &parser, OperationState &result) {
  // An operation whose port index names no port, or a port that its name
  // does not single out, prints its operands, properties and types in the
  // generic form after the operation name, so that it reads back as it was.
  SmallVector<OpAsmParser::UnresolvedOperand, 2> genericOperands;
  // An opening parenthesis is enough to tell the forms apart, because the short form begins with
  // an operand.
  if (succeeded(parser.parseOptionalLParen())) {
    if (parser.parseOperandList(genericOperands) || parser.parseRParen())
      return failure();
    SMLoc propertiesLoc = parser.getCurrentLocation();
    if (parser.parseGenericOperationAfterOpName(result, genericOperands))
      return failure();
    if (!result.propertiesAttr)
      return success();
    Attribute properties = result.propertiesAttr;
    // The generic parser leaves the properties as one attribute. They are turned into the typed
    // properties here and the attribute is cleared, so that the operation state holds them in a
    // single form.
    result.propertiesAttr = {};
    return setPropertiesFromAttr(
        result.getOrAddProperties<Properties>(), properties,
        [&]() { return parser.emitError(propertiesLoc); });
  }

  // The short form reads `%instance["port"] to %channel : moduleType, channelType`. The name can
  // be turned into an index only after the types are read, because the port list is part of the
  // module type.
  OpAsmParser::UnresolvedOperand instance, channel;
  std::string portName;
  if (parser.parseOperand(instance) || parser.parseLSquare() ||
      parser.parseString(&portName))
    return failure();
  SMLoc portNameLoc = parser.getCurrentLocation();
  if (parser.parseRSquare() || parser.parseKeyword("to") ||
      parser.parseOperand(channel))
    return failure();

  SMLoc attrLoc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  // The port name is the one spelling of the port; a second one in the
  // dictionary could only contradict it.
  StringAttr portIdName = getPortIdAttrName(result.name);
  if (result.attributes.get(portIdName))
    return parser.emitError(attrLoc)
           << "'" << portIdName.getValue()
           << "' is given by the port name and must not be in the attribute "
              "dictionary";

  SMLoc typesLoc = parser.getCurrentLocation();
  SmallVector<Type, 2> types;
  if (parser.parseColonTypeList(types))
    return failure();
  if (types.size() != 2)
    return parser.emitError(typesLoc,
                            "expected a list of exactly 2 types, but got ")
           << types.size();

  // The order fixes the operand numbers: the instance is operand 0 and the channel operand 1,
  // which `getBoundPort` and `print` rely on.
  if (parser.resolveOperand(instance, types[0], result.operands) ||
      parser.resolveOperand(channel, types[1], result.operands))
    return failure();

  auto moduleType = llvm::dyn_cast<ModuleType>(types[0]);
  if (!moduleType)
    return parser.emitError(typesLoc,
                            "operand #0 must be a SystemC module type, but "
                            "got ")
           << types[0];

  // The first port with the name wins. With ports named a, b, b the text "b" gives index 1, and
  // index 2 cannot be reached by name.
  for (auto [index, port] : llvm::enumerate(moduleType.getPorts())) {
    if (port.name && port.name.getValue() == portName) {
      result.addAttribute(portIdName, parser.getBuilder().getIndexAttr(index));
      return success();
    }
  }
  return parser.emitError(portNameLoc)
         << "port name \"" << portName << "\" not found in module";
}

void BindPortOp::print(OpAsmPrinter &printer) {
  // The text names the port, and a name reads back as the first port that
  // has it; a port that is not reached that way is written by index.
  const systemc::detail::PortInfo *port = getBoundPort(*this);
  // The distance from the start of the list is the port's index, and only ports before it are
  // searched. For a, b, b and index 2, the first two are looked at, b is found, and the generic
  // form is used.
  auto namesAnEarlierPort = [&] {
    auto ports = llvm::cast<ModuleType>(getOperation()->getOperand(0).getType())
                     .getPorts();
    return llvm::any_of(ports.take_front(port - ports.data()),
                        [&](const systemc::detail::PortInfo &other) {
                          return other.name == port->name;
                        });
  };
  // The tests run from left to right, so the lambda is reached only with a valid port that has a
  // name. That also guarantees its cast to `ModuleType`.
  if (!port || !port->name || namesAnEarlierPort()) {
    printer.printGenericOp(getOperation(), /*printOpName=*/false);
    return;
  }

  printer << ' ' << getOperation()->getOperand(0) << '[';
  // Printing the attribute quotes and escapes the name, so `parseString` can read back one with
  // unusual characters.
  printer.printAttributeWithoutType(port->name);
  printer << "] to " << getOperation()->getOperand(1);
  // The index is left out because `parse` derives it from the name and rejects a dictionary that
  // also contains it.
  printer.printOptionalAttrDict((*this)->getAttrs(),
                                {getPortIdAttrName().getValue()});
  printer << " : " << getOperation()->getOperand(0).getType() << ", "
          << getOperation()->getOperand(1).getType();
}

LogicalResult BindPortOp::verify() {
  ArrayRef<systemc::detail::PortInfo> ports =
      getInstance().getType().getPorts();
  uint64_t index = getPortId().getLimitedValue();
  if (index >= ports.size())
    return emitOpError("port #") << index << " does not exist, there are only "
                                 << ports.size() << " ports";

  Type portType = ports[index].type;
  Type channelType = getChannel().getType();
  // Only the base types are compared here, so port and channel may be of different kinds as long
  // as these agree. A port without a type gets a null base and skips the query.
  Type portBase = portType ? getSignalBaseType(portType) : Type();
  if (portBase != getSignalBaseType(channelType))
    return emitOpError() << portType << " port cannot be bound to "
                         << channelType << " channel due to base type mismatch";

  // Just two pairings are refused: an input port on an output channel, and an output port on an
  // input channel. Equal directions and every other kind of port or channel pass.
  if ((llvm::isa_and_nonnull<InputType>(portType) &&
       llvm::isa<OutputType>(channelType)) ||
      (llvm::isa_and_nonnull<OutputType>(portType) &&
       llvm::isa<InputType>(channelType)))
    return emitOpError() << portType << " port cannot be bound to "
                         << channelType
                         << " channel due to port direction mismatch";
  return success();
}
