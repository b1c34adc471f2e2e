//===- SystemCOpBase.td - What SystemC operations share ----*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCOPBASE_TD
#define TRELM_SYSTEMC_SYSTEMCOPBASE_TD

include "systemc/SystemCDialect.td"
include "systemc/SystemCTypes.td"
include "systemc/SystemCOpInterfaces.td"

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class SystemCOp<string mnemonic, list<Trait> traits = []>
    : Op<SystemC_Dialect, mnemonic, traits>;

//===----------------------------------------------------------------------===//
// Effects
//===----------------------------------------------------------------------===//

// What MLIR's passes may do with an operation follows from these resources;
// the dialect's description says how they are used.

/// The values of ports and signals as processes see them. A read of a
/// channel reads this resource, and nothing within one evaluation writes
/// it.
def ChannelResource : Resource<"::trelm::systemc::ChannelResource">;

/// The requests to update a channel that SystemC's kernel carries out at
/// the end of the evaluation phase. A write of a channel adds one: it is not
/// a Read, so it is never dead, and not a Write, so reads still merge
/// across it.
def UpdateRequestResource
    : Resource<"::trelm::systemc::UpdateRequestResource">;

/// What SystemC's kernel keeps about processes: which events start them,
/// whether they run at the start, whether the simulation goes on. Writing it
/// is an effect: DCE and CSE keep such operations as they stand.
def KernelResource : Resource<"::trelm::systemc::KernelResource">;

//===----------------------------------------------------------------------===//
// Name declarations
//===----------------------------------------------------------------------===//

// The traits of an operation that declares a name of the model and stands
// for it with its single result. Such an operation also sets
// `extraClassDefinition` to `nameDeclDefinition`, which names the result
// after the declared name.
defvar NameDeclTraits = [
  DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
  SystemCNameDeclOpInterface
];

defvar nameDeclDefinition = [{
  void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
    // The printer asks before it knows whether the operation is valid; an
    // invalid one may lack the name or the result.
    ::mlir::StringAttr name = getNameAttr();
    if (name && getOperation()->getNumResults() == 1)
      setNameFn(getOperation()->getResult(0), name.getValue());
  }
}];

//===----------------------------------------------------------------------===//
// Sensitivity lists
//===----------------------------------------------------------------------===//

// The canonicalisation of an operation that adds its `sensitivities` to a
// process's sensitivity: without operands it adds nothing and is removed.
// Such an operation sets `hasCanonicalizeMethod` and `extraClassDefinition`
// to `eraseIfEmptyDefinition`.
defvar eraseIfEmptyDefinition = [{
  ::llvm::LogicalResult $cppClass::canonicalize($cppClass op,
                                               ::mlir::PatternRewriter &rewriter) {
    if (!op.getSensitivities().empty())
      return ::mlir::failure();
    rewriter.eraseOp(op);
    return ::mlir::success();
  }
}];

//===----------------------------------------------------------------------===//
// Function-like operations
//===----------------------------------------------------------------------===//

// The methods of the function and callable interfaces of an operation whose
// signature is its `function_type` attribute and whose body is `body`.
defvar functionLikeDeclaration = [{
  // Function and callable interfaces.
  ::llvm::ArrayRef<::mlir::Type> getArgumentTypes() {
    return getFunctionType().getInputs();
  }
  ::llvm::ArrayRef<::mlir::Type> getResultTypes() {
    return getFunctionType().getResults();
  }
  ::mlir::Region *getCallableRegion() { return &getBody(); }
  ::mlir::Type cloneTypeWith(::mlir::TypeRange inputs,
                             ::mlir::TypeRange results) {
    return getFunctionType().clone(inputs, results);
  }

  /// The signature, or null where unverified IR lacks it or holds another
  /// kind of type.
  ::mlir::FunctionType getFunctionTypeOrNull() {
    ::mlir::TypeAttr type = getFunctionTypeAttr();
    return type ? ::llvm::dyn_cast<::mlir::FunctionType>(type.getValue())
                : ::mlir::FunctionType();
  }
}];

#endif // TRELM_SYSTEMC_SYSTEMCOPBASE_TD
