//===- FuncOps.td - C++ functions, returns and calls -------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_FUNCOPS_TD
#define TRELM_SYSTEMC_FUNCOPS_TD

//===----------------------------------------------------------------------===//
// Function
//===----------------------------------------------------------------------===//

def FuncOp : SystemCOp<"cpp.func", [
    AutomaticAllocationScope, FunctionOpInterface, IsolatedFromAbove,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
  ]> {
  let summary = "A free-standing C++ function";
  let description = [{
    A C++ function with at most one result. With an empty body it is a
    declaration (a prototype), which must not be public; with a body it is a
    definition whose entry-block arguments are the function's parameters.
    The parameter names are kept in `argNames` and travel as the SSA names of
    the entry-block arguments. `externC` gives the function C linkage.

    ```mlir
    systemc.cpp.func externC @add(%a: i32, %b: i32) -> i32 {
      systemc.cpp.return %a : i32
    }
    systemc.cpp.func private @ext(i32, i1)
    ```
  }];

  let arguments = (ins
    SymbolNameAttr:$sym_name,
    TypeAttrOf<FunctionType>:$function_type,
    OptionalAttr<DictArrayAttr>:$arg_attrs,
    OptionalAttr<DictArrayAttr>:$res_attrs,
    StrArrayAttr:$argNames,
    UnitAttr:$externC,
    OptionalAttr<StrAttr>:$sym_visibility
  );
  let regions = (region AnyRegion:$body);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasRegionVerifier = 1;

  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::ArrayAttr":$argNames,
                   "::mlir::FunctionType":$type,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attrs,
                   CArg<"::llvm::ArrayRef<::mlir::DictionaryAttr>",
                        "{}">:$argAttrs)>
  ];

  let extraClassDeclaration = functionLikeDeclaration # [{
    /// Functions created detached from any block, for the caller to insert.
    static FuncOp create(::mlir::Location location, ::llvm::StringRef name,
                         ::mlir::ArrayAttr argNames, ::mlir::FunctionType type,
                         ::llvm::ArrayRef<::mlir::NamedAttribute> attrs = {});
    static FuncOp create(::mlir::Location location, ::llvm::StringRef name,
                         ::mlir::ArrayAttr argNames, ::mlir::FunctionType type,
                         ::mlir::Operation::dialect_attr_range attrs);
    static FuncOp create(::mlir::Location location, ::llvm::StringRef name,
                         ::mlir::ArrayAttr argNames, ::mlir::FunctionType type,
                         ::llvm::ArrayRef<::mlir::NamedAttribute> attrs,
                         ::llvm::ArrayRef<::mlir::DictionaryAttr> argAttrs);

    /// A deep copy of this function. Arguments that `mapper` already maps are
    /// dropped from the copy's signature and argument attributes (but not
    /// from `argNames`).
    FuncOp clone(::mlir::IRMapping &mapper);
    FuncOp clone();

    /// Merges this function's attributes into `dest` (those already on
    /// `dest` win) and appends a copy of the body to `dest`'s body.
    void cloneInto(FuncOp dest, ::mlir::IRMapping &mapper);

    // Symbol interface. A declaration's callable region is its empty body.
    bool isDeclaration() { return getBody().empty(); }

    // Assembly interface: nested operations may drop the `systemc.` prefix.
    static ::llvm::StringRef getDefaultDialect() { return "systemc"; }
  }];
}

//===----------------------------------------------------------------------===//
// Return
//===----------------------------------------------------------------------===//

def ReturnOp : SystemCOp<"cpp.return", [
    Pure, HasParent<"FuncOp">, ReturnLike, Terminator
  ]> {
  let summary = "Return from a C++ function";
  let description = [{
    Ends a block of a function body and hands zero or one value back, as the
    enclosing function's result list says.

    ```mlir
    systemc.cpp.return %a : i32
    ```
  }];

  let arguments = (ins Variadic<AnyNonTokenType>:$returnValues);
  let assemblyFormat = "attr-dict ($returnValues^ `:` type($returnValues))?";
  let hasVerifier = 1;

  let builders = [
    OpBuilder<(ins), [{
      build($_builder, $_state, ::mlir::ValueRange());
    }]>
  ];

  let extraClassDeclaration = [{
    /// A function is no region-branch operation: control leaves it for the
    /// caller, so the return names no region successor.
    void getSuccessorRegions(
        ::llvm::ArrayRef<::mlir::Attribute> operands,
        ::llvm::SmallVectorImpl<::mlir::RegionSuccessor> &regions) {}
  }];
}

//===----------------------------------------------------------------------===//
// Calls
//===----------------------------------------------------------------------===//

class CppCallOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, [CallOpInterface] # traits> {
  let hasVerifier = 1;

  // Calls keep no per-argument or per-result attributes.
  code callAttrsDeclaration = [{
    ::mlir::ArrayAttr getArgAttrsAttr() { return nullptr; }
    ::mlir::ArrayAttr getResAttrsAttr() { return nullptr; }
    void setArgAttrsAttr(::mlir::ArrayAttr) {}
    void setResAttrsAttr(::mlir::ArrayAttr) {}
    ::mlir::Attribute removeArgAttrsAttr() { return nullptr; }
    ::mlir::Attribute removeResAttrsAttr() { return nullptr; }
  }];
}

def CallOp : CppCallOp<"cpp.call", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>
  ]> {
  let summary = "Call a C++ function";
  let description = [{
    A direct call of the `systemc.cpp.func` named by `callee`. The operand
    and result types must match the callee's signature; symbol verification
    checks them.

    ```mlir
    %sum = systemc.cpp.call @add(%a, %b) : (i32, i32) -> i32
    ```
  }];

  let arguments = (ins
    FlatSymbolRefAttr:$callee,
    Variadic<AnyNonTokenType>:$callee_operands
  );
  let results = (outs Variadic<AnyNonTokenType>);

  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:`
    functional-type($callee_operands, results)
  }];

  let builders = [
    OpBuilder<(ins "FuncOp":$callee,
                   CArg<"::mlir::ValueRange", "{}">:$operands)>,
    OpBuilder<(ins "::mlir::SymbolRefAttr":$callee, "::mlir::Type":$result,
                   CArg<"::mlir::ValueRange", "{}">:$operands), [{
      $_state.addOperands(operands);
      $_state.addAttribute(getCalleeAttrName($_state.name), callee);
      $_state.addTypes(result);
    }]>,
    OpBuilder<(ins "::mlir::StringAttr":$callee, "::mlir::Type":$result,
                   CArg<"::mlir::ValueRange", "{}">:$operands), [{
      build($_builder, $_state, ::mlir::SymbolRefAttr::get(callee), result,
            operands);
    }]>,
    OpBuilder<(ins "::llvm::StringRef":$callee, "::mlir::Type":$result,
                   CArg<"::mlir::ValueRange", "{}">:$operands), [{
      build($_builder, $_state, $_builder.getStringAttr(callee), result,
            operands);
    }]>
  ];

  let extraClassDeclaration = callAttrsDeclaration # [{
    /// The signature this call presents: its operand and result types.
    ::mlir::FunctionType getCalleeType();

    // Call interface.
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return ::mlir::SymbolRefAttr(getCalleeAttr());
    }
    /// Takes a symbol reference; a value leaves the call unchanged, since a
    /// direct call has no operand to hold it.
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee);
    operand_range getArgOperands() { return getOperands(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getCalleeOperandsMutable();
    }
  }];
}

def CallIndirectOp : CppCallOp<"cpp.call_indirect", [
    TypesMatchWith<"callee input types match argument types",
                   "callee", "callee_operands",
                   "::llvm::cast<::mlir::FunctionType>($_self).getInputs()">,
    TypesMatchWith<"callee result types match result types",
                   "callee", "results",
                   "::llvm::cast<::mlir::FunctionType>($_self).getResults()">
  ]> {
  let summary = "Call a C++ function value";
  let description = [{
    Calls the function value `callee` with the remaining operands. The
    callee's function type gives the argument and result types.

    ```mlir
    %r = systemc.cpp.call_indirect %fn(%x) : (i32) -> i32
    ```
  }];

  let arguments = (ins
    FunctionType:$callee,
    Variadic<AnyNonTokenType>:$callee_operands
  );
  let results = (outs Variadic<AnyNonTokenType>:$results);

  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:` type($callee)
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Value":$callee,
                   CArg<"::mlir::ValueRange", "{}">:$operands)>
  ];

  let extraClassDeclaration = callAttrsDeclaration # [{
    // Call interface.
    ::mlir::CallInterfaceCallable getCallableForCallee() { return getCallee(); }
    /// Takes a value and makes it the callee; a symbol leaves the call
    /// unchanged, since an indirect call has no attribute to hold it.
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee);
    operand_range getArgOperands() { return getCalleeOperands(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getCalleeOperandsMutable();
    }
  }];
}

#endif // TRELM_SYSTEMC_FUNCOPS_TD
