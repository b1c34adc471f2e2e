//===- ModuleOps.cpp - Modules and their members --------------------------===//

#include "ArgumentNames.h"

#include "systemc/SystemCOps.h"

#include "hw/ModuleImplementation.h"
#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/FunctionImplementation.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// SCModuleOp
//===----------------------------------------------------------------------===//

void SCModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, ArrayAttr portNames,
                       ArrayRef<Type> portTypes,
                       ArrayRef<NamedAttribute> attributes) {
  // Ports are kept in three parallel lists: `portNames`, the inputs of the function type, and the
  // arguments of the body block. Entry i of each describes the same port, and the other methods
  // rely on that.
  state.addAttribute(getPortNamesAttrName(state.name), portNames);
  Region *body = state.addRegion();
  // Output ports are inputs of this type as well; a module's function type has no results.
  state.addAttribute(getFunctionTypeAttrName(state.name),
                     TypeAttr::get(builder.getFunctionType(portTypes, {})));
  state.addAttribute(SymbolTable::getSymbolAttrName(), name);
  // The block is created even without ports, because other methods take the first block of the
  // body for granted. The region owns it once it is pushed.
  Block *block = new Block();
  body->push_back(block);
  block->addArguments(
      portTypes,
      SmallVector<Location>(portTypes.size(), builder.getUnknownLoc()));
  state.attributes.append(attributes.begin(), attributes.end());
}

// Translates hardware ports to SystemC ones by moving each direction into the port's type, then
// hands over to the overload above. An 8-bit output becomes an output type around i8.
void SCModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, ArrayRef<hw::PortInfo> ports,
                       ArrayRef<NamedAttribute> attributes) {
  SmallVector<Attribute> portNames;
  SmallVector<Type> portTypes;
  for (const hw::PortInfo &port : ports) {
    portNames.push_back(builder.getStringAttr(port.getName()));
    Type type = port.type;
    // The SystemC inout type expresses the direction itself, so a hardware inout wrapper is
    // removed first; otherwise the port would be wrapped twice.
    if (auto inout = llvm::dyn_cast_or_null<hw::InOutType>(type))
      type = inout.getElementType();
    switch (port.dir) {
    case hw::ModulePort::Input:
      portTypes.push_back(InputType::get(builder.getContext(), type));
      break;
    case hw::ModulePort::Output:
      portTypes.push_back(OutputType::get(builder.getContext(), type));
      break;
    case hw::ModulePort::InOut:
      portTypes.push_back(InOutType::get(builder.getContext(), type));
      break;
    }
  }
  build(builder, state, name, builder.getArrayAttr(portNames), portTypes,
        attributes);
}

void SCModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, const hw::ModulePortInfo &ports,
                       ArrayRef<NamedAttribute> attributes) {
  build(builder, state, name, ports.getPorts(), attributes);
}

// Looks the attribute up by name and gives null when it is missing or no string, a case that
// `getModuleName` turns into an empty name.
StringAttr SCModuleOp::getModuleNameAttr() {
  return (*this)->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
}

StringRef SCModuleOp::getModuleName() {
  StringAttr name = getModuleNameAttr();
  return name ? name.getValue() : StringRef();
}

// In a graph region the order of operations does not restrict uses: a member may refer to a value
// that is defined further down in the body.
RegionKind SCModuleOp::getRegionKind(unsigned) { return RegionKind::Graph; }

void SCModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  if (region.empty())
    return;
  // Name the ports after portNames, as far as the function type, the block
  // and the names agree; unverified IR may have them differ in number.
  ArrayAttr portNames = getPortNamesAttr();
  FunctionType functionType = getFunctionTypeOrNull();
  if (!portNames || !functionType)
    return;
  Block &block = region.front();
  // The smallest of the three counts keeps every index below in range: three types, two block
  // arguments and three names give two named ports.
  unsigned count = std::min<size_t>(
      {functionType.getNumInputs(), block.getNumArguments(), portNames.size()});
  for (unsigned i = 0; i < count; ++i)
    if (auto name = llvm::dyn_cast<StringAttr>(portNames[i]))
      setNameFn(block.getArgument(i), name.getValue());
}

hw::ModulePort::Direction SCModuleOp::getPortDirection(Type type) {
  if (llvm::isa<InputType>(type))
    return hw::ModulePort::Input;
  if (llvm::isa<OutputType>(type))
    return hw::ModulePort::Output;
  // Whatever is neither an input nor an output type ends up here, so the argument is expected to
  // be a port type.
  return hw::ModulePort::InOut;
}

// Rebuilds the port descriptions from the parallel lists, in port order, reading the direction
// back from the type that `build` chose.
SmallVector<hw::PortInfo> SCModuleOp::getPortList() {
  SmallVector<hw::PortInfo> ports;
  ArrayAttr portNames = getPortNamesAttr();
  FunctionType functionType = getFunctionTypeOrNull();
  // Without names, a type or a block there is nothing to pair up, and the list is empty instead of
  // partly filled.
  if (!portNames || !functionType || getBody().empty())
    return ports;
  Block &block = getBody().front();
  unsigned count = std::min<size_t>(
      {functionType.getNumInputs(), block.getNumArguments(), portNames.size()});
  for (unsigned i = 0; i < count; ++i) {
    hw::PortInfo port;
    // An entry that is no string gives the port a null name; the port still takes its place, so
    // indices in the result match the block arguments.
    port.name = llvm::dyn_cast<StringAttr>(portNames[i]);
    Type argType = block.getArgument(i).getType();
    port.type = getSignalBaseType(argType);
    port.dir = getPortDirection(argType);
    ports.push_back(port);
  }
  return ports;
}

/// The first `MemberOp` that a walk of `module`'s body meets, or else a new
/// one at the insertion point of `builder`.
template <typename MemberOp>
static MemberOp getOrCreateMember(SCModuleOp module, OpBuilder &builder) {
  MemberOp member;
  // The parameter type makes the walk call this only for operations of that kind, and the
  // interrupt ends it at the first one.
  module.getBody().walk([&](MemberOp op) {
    member = op;
    return WalkResult::interrupt();
  });
  if (member)
    return member;
  // A new member has no source position of its own and takes the module's location.
  return MemberOp::create(builder, module.getLoc());
}

CtorOp SCModuleOp::getOrCreateCtor(OpBuilder &builder) {
  // The guard gives the caller's builder its old insertion point back. A new constructor goes to
  // the start of the body; one that exists is returned where it stands.
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToStart(&getBody().front());
  return getOrCreateMember<CtorOp>(*this, builder);
}

DestructorOp SCModuleOp::getOrCreateDestructor() {
  // This builder is local, so no insertion point needs restoring. It has no listener either, so a
  // rewriter the caller may be using is not told of a new destructor.
  auto builder = OpBuilder::atBlockEnd(&getBody().front());
  return getOrCreateMember<DestructorOp>(*this, builder);
}

ParseResult SCModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  if (trelm::parseSymbolNameWithVisibility(parser, result.attributes))
    return failure();

  // The signature helper reports variadic arguments through this flag, which is not read
  // afterwards.
  bool isVariadic;
  SmallVector<OpAsmParser::Argument> args;
  SmallVector<Attribute> argNames, argLocs, resultNames, resultLocs;
  SmallVector<DictionaryAttr> resultAttrs;
  TypeAttr functionType;
  if (hw::module_like_impl::parseModuleFunctionSignature(
          parser, isVariadic, args, argNames, argLocs, resultNames, resultAttrs,
          resultLocs, functionType))
    return failure();

  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  // Port names that are no SSA names are given in the dictionary.
  Builder &builder = parser.getBuilder();
  StringAttr portNamesName = getPortNamesAttrName(result.name);
  // Names from the dictionary take precedence; the names from the signature are used only when it
  // gives none.
  if (!result.attributes.get(portNamesName))
    result.addAttribute(portNamesName, builder.getArrayAttr(argNames));
  result.addAttribute(getFunctionTypeAttrName(result.name), functionType);
  call_interface_impl::addArgAndResultAttrs(builder, result, args, resultAttrs,
                                            getArgAttrsAttrName(result.name),
                                            getResAttrsAttrName(result.name));

  Region *body = result.addRegion();
  // The ports become the arguments of the entry block, which is why the region's text does not
  // list them.
  if (parser.parseRegion(*body, args))
    return failure();
  // Empty braces on a module without ports parse to a region with no block at all. The block is
  // added here because methods such as `getOrCreateCtor` use the first block unchecked.
  if (body->empty())
    body->push_back(new Block());
  return success();
}

void SCModuleOp::print(OpAsmPrinter &printer) {
  printSymbolNameWithVisibility(
      printer,
      (*this)->getAttrOfType<StringAttr>(SymbolTable::getVisibilityAttrName()),
      getModuleName());
  printer << ' ';

  bool needArgNamesAttr = false;
  // The helper requires `needArgNamesAttr`, but its value is not used: `printAsSSANames` below
  // decides whether the names are written.
  hw::module_like_impl::printModuleSignature(
      printer, *this, getFunctionType().getInputs(), /*isVariadic=*/false, {},
      needArgNamesAttr);

  // The visibility was written as a keyword above; writing it again in the
  // dictionary would make the parser reject it as a duplicate. The port
  // names travel as the ports' SSA names, unless the printer had to change
  // one of them (a name that is no valid SSA name): then they are written.
  SmallVector<StringRef, 5> elided = {
      getFunctionTypeAttrName(), getArgAttrsAttrName(), getResAttrsAttrName(),
      SymbolTable::getVisibilityAttrName()};
  if (printAsSSANames(printer, getBody().getArguments(), getPortNamesAttr()))
    elided.push_back(getPortNamesAttrName());
  function_interface_impl::printFunctionAttributes(printer, *this, elided);

  printer << ' ';
  // A body without members is printed without a block header, and `parse` restores the block when
  // reading it back.
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/false,
                      /*printEmptyBlock=*/false);
}

LogicalResult SCModuleOp::verify() {
  FunctionType type = getFunctionType();
  // Outputs are block arguments too, so a result in the type would correspond to no port.
  if (type.getNumResults() != 0)
    return emitOpError(
        "incorrect number of function results (always has to be 0)");
  if (getPortNames().size() != type.getNumInputs())
    return emitOpError("incorrect number of port names");

  // The direction of a port exists only in its type, so a plain value type such as i8 would leave
  // it undefined. The error is placed at the argument's own location to point at the port
  // concerned.
  for (BlockArgument arg : getBody().getArguments())
    if (!hw::type_isa<InputType, OutputType, InOutType>(arg.getType()))
      return mlir::emitError(arg.getLoc(), "module port must be of type "
                                           "'sc_in', 'sc_out', or 'sc_inout'");

  return verifyNamesNotEmpty(*this, getPortNames(), "port");
}

// Runs once the members in the body have been verified themselves, as for `FuncOp`.
LogicalResult SCModuleOp::verifyRegions() {
  return verifyUniqueNamesInBody(*this, getPortNamesAttr(), "module",
                                 getModuleName());
}

//===----------------------------------------------------------------------===//
// Constructor, destructor and member functions
//===----------------------------------------------------------------------===//

/// The bodies of module members take no arguments.
static LogicalResult verifyNoBodyArguments(Operation *op, Region &body) {
  // A region without blocks counts zero arguments and passes as well.
  if (body.getNumArguments() != 0)
    return op->emitOpError("must not have any arguments");
  return success();
}

LogicalResult CtorOp::verify() {
  return verifyNoBodyArguments(*this, getBody());
}

LogicalResult DestructorOp::verify() {
  return verifyNoBodyArguments(*this, getBody());
}

LogicalResult SCFuncOp::verify() {
  return verifyNoBodyArguments(*this, getBody());
}
