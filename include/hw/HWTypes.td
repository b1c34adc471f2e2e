//===- HWTypes.td - Hardware dialect types -----------------*- tablegen -*-===//

#ifndef TRELM_HW_HWTYPES_TD
#define TRELM_HW_HWTYPES_TD

include "hw/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributes.td"

class HWType<string name, string typeMnemonic> : TypeDef<HW_Dialect, name> {
  let mnemonic = typeMnemonic;
}

def TypeAliasType : HWType<"TypeAlias", "typealias"> {
  let summary = "an alias of another type";
  let description = [{
    A named alias of another type. The alias is transparent to the type tests
    `trelm::hw::type_isa` and `trelm::hw::type_cast`, which follow any chain
    of aliases to the aliased type.

    ```mlir
    !hw.typealias<@types::@word, i32>
    ```
  }];
  let parameters = (ins "::mlir::SymbolRefAttr":$ref,
                        "::mlir::Type":$innerType);
  let assemblyFormat = "`<` $ref `,` $innerType `>`";
}

def InOutType : HWType<"InOut", "inout"> {
  let summary = "a hardware inout type";
  let description = [{
    A bidirectional hardware port or wire carrying a value of the element
    type.

    ```mlir
    !hw.inout<i8>
    ```
  }];
  let parameters = (ins "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

def ModuleType : HWType<"Module", "module"> {
  let summary = "the port signature of a hardware module";
  let description = [{
    The ports of a hardware module in port order, each an input or an output
    with a name and a type. Instances see the inputs as their operands and
    the outputs as their results. Port names print bare when they are valid
    bare identifiers and quoted otherwise.

    ```mlir
    !hw.module<in clk: i1, in d: i8, out q: i8>
    ```
  }];
  let parameters = (ins
    ArrayRefParameter<"::trelm::hw::ModulePort", "ports">:$ports);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// The input and output ports' names (string attributes) and types, each
    /// in port order.
    ::llvm::SmallVector<::mlir::Attribute> getInputNames() const;
    ::llvm::SmallVector<::mlir::Type> getInputTypes() const;
    ::llvm::SmallVector<::mlir::Attribute> getOutputNames() const;
    ::llvm::SmallVector<::mlir::Type> getOutputTypes() const;
    unsigned getNumInputs() const;
    unsigned getNumOutputs() const;
  }];
}

#endif // TRELM_HW_HWTYPES_TD
