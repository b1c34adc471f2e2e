//===- SystemCTypes.td - SystemC dialect types -------------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCTYPES_TD
#define TRELM_SYSTEMC_SYSTEMCTYPES_TD

include "systemc/SystemCDialect.td"
include "mlir/IR/AttrTypeBase.td"

class SystemCType<string name, string typeMnemonic,
                  string baseCppClass = "::mlir::Type">
    : TypeDef<SystemC_Dialect, name, [], baseCppClass> {
  let mnemonic = typeMnemonic;
}

//===----------------------------------------------------------------------===//
// Port and channel types
//===----------------------------------------------------------------------===//

class PortLikeType<string name, string typeMnemonic, string construct>
    : SystemCType<name, typeMnemonic> {
  let summary = "a SystemC " # construct # " type";
  let parameters = (ins "::mlir::Type":$baseType);
  let assemblyFormat = "`<` $baseType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$baseType), [{
      return $_get(baseType.getContext(), baseType);
    }]>
  ];
}

def InputType : PortLikeType<"Input", "in", "sc_in<T>"> {
  let description = [{
    An input port `sc_in<T>` carrying values of the base type.

    ```mlir
    !systemc.in<i1>
    ```
  }];
}

def OutputType : PortLikeType<"Output", "out", "sc_out<T>"> {
  let description = [{
    An output port `sc_out<T>` carrying values of the base type.

    ```mlir
    !systemc.out<!systemc.uint<8>>
    ```
  }];
}

def InOutType : PortLikeType<"InOut", "inout", "sc_inout<T>"> {
  let description = [{
    A bidirectional port `sc_inout<T>` carrying values of the base type.

    ```mlir
    !systemc.inout<!systemc.lv<4>>
    ```
  }];
}

def SignalType : PortLikeType<"Signal", "signal", "sc_signal<T>"> {
  let description = [{
    A signal channel `sc_signal<T>` carrying values of the base type.

    ```mlir
    !systemc.signal<!systemc.int<16>>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Value types
//===----------------------------------------------------------------------===//

class ValueBaseClassType<string name, string typeMnemonic, string construct,
                         string baseCppClass>
    : SystemCType<name, typeMnemonic, baseCppClass> {
  let summary = "a SystemC " # construct # " type";
  // The membership test also accepts the width type derived from this class.
  let extraClassDeclaration = [{
    static bool classof(::mlir::Type type);
  }];
}

class WidthType<string name, string typeMnemonic, string construct,
                string baseCppClass>
    : SystemCType<name, typeMnemonic, baseCppClass> {
  let summary = "a SystemC " # construct # " type";
  let parameters = (ins "unsigned":$width);
  let storageClass = "IntegerWidthStorage";
  let genStorageClass = 0;
  // The dialect reads and writes the width parameter itself.
  let hasCustomAssemblyFormat = 1;
}

def IntBaseType : ValueBaseClassType<"IntBase", "int_base", "sc_int_base",
                                     "::trelm::systemc::ValueBaseType"> {
  let description = [{
    `sc_int_base`: a signed integer of at most 64 bits whose width is fixed
    at run time. Its membership test also holds for `!systemc.int<W>`.

    ```mlir
    !systemc.int_base
    ```
  }];
}

def UIntBaseType : ValueBaseClassType<"UIntBase", "uint_base", "sc_uint_base",
                                      "::trelm::systemc::ValueBaseType"> {
  let description = [{
    `sc_uint_base`: an unsigned integer of at most 64 bits whose width is
    fixed at run time. Its membership test also holds for `!systemc.uint<W>`.

    ```mlir
    !systemc.uint_base
    ```
  }];
}

def SignedType : ValueBaseClassType<"Signed", "signed", "sc_signed",
                                    "::trelm::systemc::ValueBaseType"> {
  let description = [{
    `sc_signed`: a signed integer of arbitrary width fixed at run time. Its
    membership test also holds for `!systemc.bigint<W>`.

    ```mlir
    !systemc.signed
    ```
  }];
}

def UnsignedType : ValueBaseClassType<"Unsigned", "unsigned", "sc_unsigned",
                                      "::trelm::systemc::ValueBaseType"> {
  let description = [{
    `sc_unsigned`: an unsigned integer of arbitrary width fixed at run time.
    Its membership test also holds for `!systemc.biguint<W>`.

    ```mlir
    !systemc.unsigned
    ```
  }];
}

def IntType : WidthType<"Int", "int", "sc_int<W>",
                        "::trelm::systemc::IntBaseType"> {
  let description = [{
    `sc_int<W>`: a signed integer of `W` bits.

    ```mlir
    !systemc.int<32>
    ```
  }];
}

def UIntType : WidthType<"UInt", "uint", "sc_uint<W>",
                         "::trelm::systemc::UIntBaseType"> {
  let description = [{
    `sc_uint<W>`: an unsigned integer of `W` bits.

    ```mlir
    !systemc.uint<8>
    ```
  }];
}

def BigIntType : WidthType<"BigInt", "bigint", "sc_bigint<W>",
                           "::trelm::systemc::SignedType"> {
  let description = [{
    `sc_bigint<W>`: a signed integer of `W` bits, `W` possibly above 64.

    ```mlir
    !systemc.bigint<128>
    ```
  }];
}

def BigUIntType : WidthType<"BigUInt", "biguint", "sc_biguint<W>",
                            "::trelm::systemc::UnsignedType"> {
  let description = [{
    `sc_biguint<W>`: an unsigned integer of `W` bits, `W` possibly above 64.

    ```mlir
    !systemc.biguint<128>
    ```
  }];
}

def BitVectorBaseType : ValueBaseClassType<"BitVectorBase", "bv_base",
                                           "sc_bv_base", "::mlir::Type"> {
  let description = [{
    `sc_bv_base`: a two-valued bit vector whose width is fixed at run time.
    Its membership test also holds for `!systemc.bv<W>`.

    ```mlir
    !systemc.bv_base
    ```
  }];
}

def BitVectorType : WidthType<"BitVector", "bv", "sc_bv<W>",
                              "::trelm::systemc::BitVectorBaseType"> {
  let description = [{
    `sc_bv<W>`: a two-valued bit vector of `W` bits.

    ```mlir
    !systemc.bv<8>
    ```
  }];
}

def LogicVectorBaseType : ValueBaseClassType<"LogicVectorBase", "lv_base",
                                             "sc_lv_base", "::mlir::Type"> {
  let description = [{
    `sc_lv_base`: a four-valued logic vector whose width is fixed at run
    time. Its membership test also holds for `!systemc.lv<W>`.

    ```mlir
    !systemc.lv_base
    ```
  }];
}

def LogicVectorType : WidthType<"LogicVector", "lv", "sc_lv<W>",
                                "::trelm::systemc::LogicVectorBaseType"> {
  let description = [{
    `sc_lv<W>`: a four-valued logic vector of `W` bits.

    ```mlir
    !systemc.lv<4>
    ```
  }];
}

def LogicType : SystemCType<"Logic", "logic"> {
  let summary = "a SystemC sc_logic type";
  let description = [{
    `sc_logic`: a single four-valued logic value (0, 1, X or Z).

    ```mlir
    !systemc.logic
    ```
  }];
  let assemblyFormat = "";
}

//===----------------------------------------------------------------------===//
// Module type
//===----------------------------------------------------------------------===//

def ModuleType : SystemCType<"Module", "module"> {
  let summary = "a SystemC module type";
  let description = [{
    The type of an instance of a SystemC module: the module's name and its
    ports, each with a name and a type.

    ```mlir
    !systemc.module<counter(clk: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>
    ```
  }];
  let parameters = (ins
    "::mlir::StringAttr":$moduleName,
    ArrayRefParameter<"::trelm::systemc::detail::PortInfo", "module ports">:$ports
  );
  let hasCustomAssemblyFormat = 1;
}

include "systemc/FixedPointTypes.td"

//===----------------------------------------------------------------------===//
// Type constraints that look through hardware type aliases
//===----------------------------------------------------------------------===//

class AliasTransparent<string cppClass, string phrase>
    : Type<CPred<"::trelm::hw::type_isa<" # cppClass # ">($_self)">, phrase,
           "::mlir::Type">;

def ValueBaseTypeLike
    : AliasTransparent<"::trelm::systemc::ValueBaseType",
                       "a SystemC sc_value_base type">;
def BitVectorBaseTypeLike
    : AliasTransparent<"::trelm::systemc::BitVectorBaseType",
                       "a SystemC sc_bv_base type">;
def BitVectorTypeLike
    : AliasTransparent<"::trelm::systemc::BitVectorType",
                       "a SystemC sc_bv<W> type">;
def LogicVectorBaseTypeLike
    : AliasTransparent<"::trelm::systemc::LogicVectorBaseType",
                       "a SystemC sc_lv_base type">;
def LogicVectorTypeLike
    : AliasTransparent<"::trelm::systemc::LogicVectorType",
                       "a SystemC sc_lv<W> type">;

/// Every type `systemc.convert` converts between.
def AnySystemCValueType : AnyTypeOf<[
  AnyInteger, ValueBaseTypeLike, AnySignlessInteger, BitVectorBaseTypeLike,
  BitVectorTypeLike, LogicVectorBaseTypeLike, LogicVectorTypeLike, LogicType
]>;

/// The handle of a member function: `() -> ()`, possibly behind aliases.
def NullaryFunctionType : Type<
  CPred<"::trelm::hw::type_isa<::mlir::FunctionType>($_self) && "
        "::trelm::hw::type_cast<::mlir::FunctionType>($_self).getNumInputs() == 0 && "
        "::trelm::hw::type_cast<::mlir::FunctionType>($_self).getNumResults() == 0">,
  "FunctionType with no inputs and results",
  "::trelm::hw::TypeAliasOr<::mlir::FunctionType>">,
  BuildableType<"$_builder.getFunctionType({}, {})">;

def AnyChannelType : AnyTypeOf<[InputType, InOutType, OutputType, SignalType]>;
def ReadableChannelType : AnyTypeOf<[InputType, InOutType, SignalType]>;
def WritableChannelType : AnyTypeOf<[OutputType, InOutType, SignalType]>;

// The project's own types.
include "systemc/ChannelTypes.td"

/// MLIR has no builtin token type any more, so every type qualifies; the
/// constraint keeps its name for the messages that quote it.
def AnyNonTokenType : Type<CPred<"true">, "any non-token type">;

#endif // TRELM_SYSTEMC_SYSTEMCTYPES_TD
