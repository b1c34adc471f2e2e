//===- VariableOps.td - C++ variables and assignment -------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_VARIABLEOPS_TD
#define TRELM_SYSTEMC_VARIABLEOPS_TD

def VariableOp : SystemCOp<"cpp.variable", NameDeclTraits> {
  let summary = "Declare a C++ variable";
  let description = [{
    Declares a named C++ variable of any type, optionally initialised. The
    result stands for the variable; its name travels as the result's SSA
    name.

    ```mlir
    %x = systemc.cpp.variable : i32
    %y = systemc.cpp.variable %v : i32
    ```
  }];

  let arguments = (ins StrAttr:$name, Optional<AnyNonTokenType>:$init);
  let results = (outs AnyNonTokenType:$variable);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDefinition = nameDeclDefinition;
}

def AssignOp : SystemCOp<"cpp.assign", [SameTypeOperands]> {
  let summary = "Assign a value to a C++ lvalue";
  let description = [{
    The C++ assignment `dest = source` of two values of the same type.

    ```mlir
    systemc.cpp.assign %x = %v : i32
    ```
  }];

  let arguments = (ins AnyNonTokenType:$dest, AnyNonTokenType:$source);
  let assemblyFormat = "$dest `=` $source attr-dict `:` type($dest)";
}

#endif // TRELM_SYSTEMC_VARIABLEOPS_TD
