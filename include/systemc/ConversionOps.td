//===- ConversionOps.td - Value conversion -----------------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_CONVERSIONOPS_TD
#define TRELM_SYSTEMC_CONVERSIONOPS_TD

def ConvertOp : SystemCOp<"convert", [
    AlwaysSpeculatable, DeclareOpInterfaceMethods<MemoryEffectsOpInterface>
  ]> {
  let summary = "Convert a value between SystemC value types and integers";
  let description = [{
    Converts one value between the SystemC value types and builtin integers,
    as an assignment or a constructor call does in the modelled C++ code.
    Identity conversions and lossless round trips fold away.

    A conversion of a value is free of effects. A conversion of a
    `systemc.cpp.variable` or of a `systemc.cpp.member_access` reads that
    storage where it stands (see [Effects](#effects)): CSE does not take a
    conversion before a `systemc.cpp.assign` to it for one after, while an
    unused conversion is still removed.

    ```mlir
    %y = systemc.convert %x : (i16) -> !systemc.uint<16>
    ```
  }];
  let arguments = (ins AnySystemCValueType:$input);
  let results = (outs AnySystemCValueType:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasFolder = 1;
}

#endif // TRELM_SYSTEMC_CONVERSIONOPS_TD
