//===- FuncOps.cpp - C++ functions, returns and calls ---------------------===//

#include "ArgumentNames.h"

#include "systemc/SystemCOps.h"

#include "hw/ParsingUtils.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/Interfaces/FunctionImplementation.h"
#include "llvm/ADT/MapVector.h"

using namespace mlir;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// FuncOp
//===----------------------------------------------------------------------===//

void FuncOp::build(OpBuilder &builder, OperationState &state, StringRef name,
                   ArrayAttr argNames, FunctionType type,
                   ArrayRef<NamedAttribute> attrs,
                   ArrayRef<DictionaryAttr> argAttrs) {
  // The build steps keep the names, the symbol and the type in separate attributes; names and
  // inputs pair up by position, so `argNames` needs one entry per input of `type` once the
  // function has a body.
  state.addAttribute(getArgNamesAttrName(state.name), argNames);
  state.addAttribute(SymbolTable::getSymbolAttrName(),
                     builder.getStringAttr(name));
  state.addAttribute(getFunctionTypeAttrName(state.name), TypeAttr::get(type));
  // Appending does not replace an entry of the same name, so `attrs` must not repeat the argument
  // names, the symbol name or the function type set above.
  state.attributes.append(attrs.begin(), attrs.end());
  // The region starts without blocks, so what is built counts as a declaration until an entry
  // block is added.
  state.addRegion();

  // Only reached with dictionaries at hand when there is one per input, in input order.
  if (argAttrs.empty())
    return;
  call_interface_impl::addArgAndResultAttrs(
      builder, state, argAttrs, /*resultAttrs=*/{},
      getArgAttrsAttrName(state.name), getResAttrsAttrName(state.name));
}

// The returned function stands in no block: the caller owns it and must insert or erase it.
FuncOp FuncOp::create(Location location, StringRef name, ArrayAttr argNames,
                      FunctionType type, ArrayRef<NamedAttribute> attrs) {
  OpBuilder builder(location->getContext());
  OperationState state(location, getOperationName());
  build(builder, state, name, argNames, type, attrs);
  return llvm::cast<FuncOp>(Operation::create(state));
}

FuncOp FuncOp::create(Location location, StringRef name, ArrayAttr argNames,
                      FunctionType type, Operation::dialect_attr_range attrs) {
  // The range filters the attributes as it is walked, while the overload called below needs
  // contiguous storage, hence the copy.
  SmallVector<NamedAttribute, 8> attrList(attrs);
  return create(location, name, argNames, type, ArrayRef(attrList));
}

FuncOp FuncOp::create(Location location, StringRef name, ArrayAttr argNames,
                      FunctionType type, ArrayRef<NamedAttribute> attrs,
                      ArrayRef<DictionaryAttr> argAttrs) {
  FuncOp func = create(location, name, argNames, type, attrs);
  // The overload called above passes no dictionaries to `build`, so they are set on the finished
  // operation instead.
  function_interface_impl::setAllArgAttrDicts(func, argAttrs);
  return func;
}

// Copies the function in three steps: the operation without its region, then a signature narrowed
// by the arguments that `mapper` already holds, then attributes and body through `cloneInto`. The
// copy is detached, like the result of `create`.
FuncOp FuncOp::clone(IRMapping &mapper) {
  auto newFunc = llvm::cast<FuncOp>(getOperation()->cloneWithoutRegions());

  // Arguments the caller already maps are replaced by their mapped values, so
  // the copy no longer takes them.
  if (!isDeclaration()) {
    FunctionType oldType = getFunctionType();
    Block &entry = getBody().front();
    ArrayAttr argAttrs = getArgAttrsAttr();
    SmallVector<Type> newInputs;
    SmallVector<Attribute> newArgAttrs;
    // Keeps the inputs that have no mapping. With inputs (i1, i8, i32) and only argument 1 mapped,
    // `newInputs` becomes (i1, i32), and `newArgAttrs` keeps entries 0 and 2.
    for (auto [i, input] : llvm::enumerate(oldType.getInputs())) {
      // The bound check covers a type with more inputs than the entry block has arguments; such an
      // extra input cannot be mapped and is kept.
      if (i < entry.getNumArguments() && mapper.contains(entry.getArgument(i)))
        continue;
      newInputs.push_back(input);
      if (argAttrs && i < argAttrs.size())
        newArgAttrs.push_back(argAttrs[i]);
    }

    // Equal counts mean that no argument was mapped, and the signature copied with the operation
    // already fits.
    if (newInputs.size() != oldType.getNumInputs()) {
      function_interface_impl::setFunctionType(
          newFunc, FunctionType::get(oldType.getContext(), newInputs,
                                     oldType.getResults()));
      if (argAttrs)
        function_interface_impl::setAllArgAttrDicts(newFunc, newArgAttrs);
    }
  }

  // This must come after the narrowing: `cloneInto` leaves attributes alone that the destination
  // already has, so the narrowed function type survives. Cloning the region drops the same mapped
  // arguments from the entry block, which keeps the block in step with that type.
  cloneInto(newFunc, mapper);
  return newFunc;
}

FuncOp FuncOp::clone() {
  // An empty mapper maps no argument, so the copy keeps the whole signature.
  IRMapping mapper;
  return clone(mapper);
}

// Merges this function's attributes into `dest` and clones the body there. It does not touch the
// signature of `dest` itself; a caller that maps arguments away has to narrow it first, as `clone`
// does.
void FuncOp::cloneInto(FuncOp dest, IRMapping &mapper) {
  llvm::MapVector<StringAttr, Attribute> attrs;
  // The attributes of `dest` go in first because `insert` leaves an existing key unchanged: where
  // both functions have an attribute, the value of `dest` wins, and this function only fills in
  // what is missing.
  for (NamedAttribute attr : dest->getAttrs())
    attrs.insert({attr.getName(), attr.getValue()});
  for (NamedAttribute attr : (*this)->getAttrs())
    attrs.insert({attr.getName(), attr.getValue()});

  SmallVector<NamedAttribute> merged;
  for (auto [name, value] : attrs)
    merged.emplace_back(name, value);
  dest->setAttrs(DictionaryAttr::get(getContext(), merged));

  // The blocks are added after any that `dest` already has. `mapper` records the new values and
  // blocks, so the caller can look up the copy of an old value afterwards.
  getBody().cloneInto(&dest.getBody(), mapper);
}

void FuncOp::getAsmBlockArgumentNames(Region &region,
                                      OpAsmSetValueNameFn setNameFn) {
  // A declaration has no entry block whose arguments could be named.
  if (region.empty())
    return;
  // Unverified IR may lack argNames or have it differ from the block.
  ArrayAttr argNames = getArgNamesAttr();
  if (!argNames)
    return;
  // `zip` stops at the shorter range: with three arguments and two names, the third argument keeps
  // the printer's default name. So does an argument whose entry is no string.
  for (auto [arg, nameAttr] :
       llvm::zip(region.front().getArguments(), argNames))
    if (auto name = llvm::dyn_cast<StringAttr>(nameAttr))
      setNameFn(arg, name.getValue());
}

// Reads the parts in the order in which `print` writes them: linkage keyword, visibility and name,
// signature, attribute dictionary, body. A change to one of the two methods needs the matching
// change in the other.
ParseResult FuncOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();

  if (succeeded(parser.parseOptionalKeyword("externC")))
    result.addAttribute(getExternCAttrName(result.name), builder.getUnitAttr());

  if (trelm::parseSymbolNameWithVisibility(parser, result.attributes))
    return failure();

  // Each argument carries its SSA name, type and attributes. The types make up the function type,
  // the attributes are stored with the operation, and the whole list defines the entry block when
  // a body follows.
  SmallVector<OpAsmParser::Argument> args;
  bool isVariadic = false;
  SmallVector<Type> resultTypes;
  SmallVector<DictionaryAttr> resultAttrs;
  if (function_interface_impl::parseFunctionSignatureWithArguments(
          parser, /*allowVariadic=*/false, args, isVariadic, resultTypes,
          resultAttrs))
    return failure();

  SmallVector<Type> argTypes;
  for (OpAsmParser::Argument &arg : args)
    argTypes.push_back(arg.type);
  StringAttr functionTypeName = getFunctionTypeAttrName(result.name);
  result.addAttribute(functionTypeName, TypeAttr::get(builder.getFunctionType(
                                            argTypes, resultTypes)));

  // The symbol name, visibility and signature are written in their own
  // places; a second copy in the dictionary could only contradict them.
  SMLoc attrLoc = parser.getCurrentLocation();
  // The dictionary is read into a list of its own because `result` already holds the symbol name
  // and the function type; a search there would find them even when the user wrote neither.
  NamedAttrList parsedAttrs;
  if (parser.parseOptionalAttrDictWithKeyword(parsedAttrs))
    return failure();
  for (StringRef inferred :
       {SymbolTable::getVisibilityAttrName(), SymbolTable::getSymbolAttrName(),
        functionTypeName.getValue()})
    if (parsedAttrs.get(inferred))
      return parser.emitError(attrLoc, "'")
             << inferred
             << "' is an inferred attribute and should not be specified in the "
                "explicit attribute dictionary";
  result.attributes.append(parsedAttrs);

  call_interface_impl::addArgAndResultAttrs(builder, result, args, resultAttrs,
                                            getArgAttrsAttrName(result.name),
                                            getResAttrsAttrName(result.name));

  // The region is added for a declaration too, and then stays empty.
  Region *body = result.addRegion();
  SMLoc bodyLoc = parser.getCurrentLocation();
  OptionalParseResult bodyResult =
      parser.parseOptionalRegion(*body, args, /*enableNameShadowing=*/false);
  // No value means that no region followed, which is a declaration and no error. Only when there
  // is a value does it tell whether the region parsed.
  if (bodyResult.has_value()) {
    if (failed(*bodyResult))
      return failure();
    // Written braces with nothing in them would otherwise leave an empty region and silently turn
    // a definition into a declaration.
    if (body->empty())
      return parser.emitError(bodyLoc, "expected non-empty function body");
  }

  // The parameter names come back from the SSA names of the arguments,
  // unless the dictionary gives them (names that are no SSA names).
  StringAttr argNamesName = getArgNamesAttrName(result.name);
  if (result.attributes.get(argNamesName))
    return success();
  SmallVector<Attribute> argNames;
  // Looking at the first argument is enough, as the signature parser takes either names for all
  // arguments or for none. `drop_front` removes the percent sign, so `%a` gives "a". A signature
  // of types only leaves the list empty, which `verify` accepts for a declaration.
  if (!args.empty() && !args.front().ssaName.name.empty())
    for (OpAsmParser::Argument &arg : args)
      argNames.push_back(builder.getStringAttr(arg.ssaName.name.drop_front()));
  result.addAttribute(argNamesName, builder.getArrayAttr(argNames));
  return success();
}

void FuncOp::print(OpAsmPrinter &printer) {
  if (getExternC())
    printer << " externC";
  trelm::printSymbolNameWithVisibility(printer, getSymVisibilityAttr(),
                                       getSymName());

  FunctionType type = getFunctionType();
  call_interface_impl::printFunctionSignature(
      printer, type.getInputs(), getArgAttrsAttr(), /*isVariadic=*/false,
      type.getResults(), getResAttrsAttr(), &getBody(),
      /*printEmptyResult=*/false);

  // The parameter names travel as the arguments' SSA names, unless the
  // printer had to change one of them (a name that is no valid SSA name):
  // then they are written. A declaration prints no names at all.
  SmallVector<StringRef, 6> elided = {
      SymbolTable::getVisibilityAttrName(), getExternCAttrName(),
      getFunctionTypeAttrName(), getArgAttrsAttrName(), getResAttrsAttrName()};
  // The test for a declaration comes first, since it has no block arguments to compare with the
  // names. Its names are dropped from the text, and parsing it again gives an empty list.
  if (isDeclaration() ||
      trelm::printAsSSANames(printer, getBody().getArguments(),
                             getArgNamesAttr()))
    elided.push_back(getArgNamesAttrName());
  // The symbol name is missing from `elided` because this helper leaves it out by itself. The
  // other entries have been written already, or are dropped on purpose.
  function_interface_impl::printFunctionAttributes(printer, *this, elided);

  // Printing no region is what makes `parse` read a declaration back.
  if (getBody().empty())
    return;
  printer << ' ';
  // The entry arguments stand in the signature already, whereas the terminators must be shown
  // because a return may carry an operand.
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/true,
                      /*printEmptyBlock=*/false);
}

LogicalResult FuncOp::verify() {
  FunctionType type = getFunctionType();
  // This is checked before the declaration test, so that prototypes obey the limit too.
  if (type.getNumResults() > 1)
    return emitOpError(
        "incorrect number of function results (always has to be 0 or 1)");

  // A prototype's parameter names are not part of its meaning.
  if (isDeclaration())
    return success();

  ArrayAttr argNames = getArgNames();
  if (argNames.size() != type.getNumInputs())
    return emitOpError("incorrect number of argument names");
  return verifyNamesNotEmpty(*this, argNames, "arg");
}

// MLIR runs this hook after the nested operations have been verified, so the name check can build
// on members that passed their own checks.
LogicalResult FuncOp::verifyRegions() {
  return verifyUniqueNamesInBody(*this, getArgNamesAttr(), "function",
                                 getSymName());
}

//===----------------------------------------------------------------------===//
// ReturnOp
//===----------------------------------------------------------------------===//

LogicalResult ReturnOp::verify() {
  // The direct parent must be a `FuncOp`, as `cast` asserts on any other operation.
  auto function = llvm::cast<FuncOp>((*this)->getParentOp());
  // A function without a valid signature reports that itself.
  FunctionType type = function.getFunctionTypeOrNull();
  if (!type)
    return success();

  // The name is used in messages only; a function without one is reported with an empty name
  // instead of reading a null attribute.
  StringRef name = function.getSymNameAttr()
                       ? function.getSymNameAttr().getValue()
                       : StringRef();
  ArrayRef<Type> results = type.getResults();
  // The counts are compared first because the loop below walks both lists together and needs them
  // equally long. A function with no results takes a bare return, one returning i32 takes exactly
  // one operand.
  if (getNumOperands() != results.size())
    return emitOpError("has ")
           << getNumOperands() << " operands, but enclosing function (@" << name
           << ") returns " << results.size();

  for (auto [i, operandType, resultType] :
       llvm::enumerate(getOperandTypes(), results))
    if (operandType != resultType)
      return emitError() << "type of return operand " << i << " ("
                         << operandType
                         << ") doesn't match function result type ("
                         << resultType << ")"
                         << " in function @" << name;
  return success();
}

//===----------------------------------------------------------------------===//
// CallOp
//===----------------------------------------------------------------------===//

void CallOp::build(OpBuilder &builder, OperationState &state, FuncOp callee,
                   ValueRange operands) {
  state.addOperands(operands);
  // The reference is made from the callee's symbol name, so the callee must have one by now.
  state.addAttribute(getCalleeAttrName(state.name), SymbolRefAttr::get(callee));
  // The result types are copied at this moment. Changing the callee's signature later does not
  // update the call; `verifySymbolUses` then reports the mismatch.
  state.addTypes(callee.getFunctionType().getResults());
}

// Derived from the call itself without a symbol lookup, so it agrees with the callee's declared
// type only as far as `verifySymbolUses` has passed.
FunctionType CallOp::getCalleeType() {
  return FunctionType::get(getContext(), getOperandTypes(), getResultTypes());
}

void CallOp::setCalleeFromCallable(CallInterfaceCallable callee) {
  // A callable that is null or an SSA value leaves the callee as it was.
  if (auto symbol = llvm::dyn_cast_if_present<SymbolRefAttr>(callee))
    (*this)->setAttr(getCalleeAttrName(), symbol);
}

/// Calls model C++ calls, which yield at most one value.
static LogicalResult verifyResultCount(Operation *op) {
  if (op->getNumResults() > 1)
    return op->emitOpError(
        "incorrect number of function results (always has to be 0 or 1)");
  return success();
}

// Comparing with the callee needs a symbol table and is left to `verifySymbolUses`.
LogicalResult CallOp::verify() { return verifyResultCount(*this); }

/// Writes `types` separated by ", ".
template <typename Range>
static void printTypeList(Diagnostic &diag, Range &&types) {
  llvm::interleave(
      types, [&](Type type) { diag << type; }, [&] { diag << ", "; });
}

LogicalResult CallOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  FlatSymbolRefAttr calleeAttr = getCalleeAttr();
  if (!calleeAttr)
    return emitOpError("requires a 'callee' symbol reference attribute");

  // The lookup uses the nearest enclosing symbol table and also gives null when the name belongs
  // to an operation other than a `FuncOp`.
  auto function =
      symbolTable.lookupNearestSymbolFrom<FuncOp>(*this, calleeAttr);
  if (!function)
    return emitOpError() << "'" << calleeAttr.getValue()
                         << "' does not reference a valid function";

  // A function without a valid signature reports that itself.
  FunctionType type = function.getFunctionTypeOrNull();
  if (!type)
    return success();

  // As in `ReturnOp::verify`, the count check makes the pairwise walk below valid; the results are
  // treated the same way.
  if (type.getNumInputs() != getNumOperands())
    return emitOpError("incorrect number of operands for callee");

  for (auto [i, operandType, inputType] :
       llvm::enumerate(getOperandTypes(), type.getInputs()))
    if (operandType != inputType)
      return emitOpError("operand type mismatch: expected operand type ")
             << inputType << ", but provided " << operandType
             << " for operand number " << i;

  if (type.getNumResults() != getNumResults())
    return emitOpError("incorrect number of results for callee");

  for (auto [i, resultType, functionResultType] :
       llvm::enumerate(getResultTypes(), type.getResults())) {
    if (resultType == functionResultType)
      continue;
    InFlightDiagnostic diag = emitOpError("result type mismatch at index ")
                              << i;
    // The index alone says little, so the notes show both complete type lists. Only the first
    // mismatch is reported, since the loop returns there.
    Diagnostic &opNote = diag.attachNote(getLoc()) << "      op result types: ";
    printTypeList(opNote, getResultTypes());
    Diagnostic &functionNote = diag.attachNote(getLoc())
                               << "function result types: ";
    printTypeList(functionNote, type.getResults());
    return diag;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// CallIndirectOp
//===----------------------------------------------------------------------===//

void CallIndirectOp::build(OpBuilder &builder, OperationState &state,
                           Value callee, ValueRange operands) {
  // The callee must be operand 0, with the arguments after it: `setCalleeFromCallable` replaces
  // the operand at that index.
  state.addOperands(callee);
  state.addOperands(operands);
  // A callee of another type gets no results; the verifier rejects it.
  if (auto type = llvm::dyn_cast<FunctionType>(callee.getType()))
    state.addTypes(type.getResults());
}

void CallIndirectOp::setCalleeFromCallable(CallInterfaceCallable callee) {
  // Only the operand changes; the result types stay those of the callee given at build time.
  if (auto value = llvm::dyn_cast_if_present<Value>(callee))
    setOperand(0, value);
}

LogicalResult CallIndirectOp::verify() { return verifyResultCount(*this); }
