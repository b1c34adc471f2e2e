//===- ConversionOps.td - Value conversion -----------------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_CONVERSIONOPS_TD
#define TRELM_SYSTEMC_CONVERSIONOPS_TD

def ConvertOp : SystemCOp<"convert", [Pure]> {
  let summary = "Convert a value between SystemC value types and integers";
  let description = [{
    Converts one value between the SystemC value types and builtin integers,
    as an assignment or a constructor call does in the modelled C++ code.
    Identity conversions and lossless round trips fold away.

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
