//===- ValueOpsDoc.td - The value operations' section -------*- tablegen -*-===//
//
// The introduction of the value operations' section of the reference page:
// what SystemC computes for every operator of its value types, and how the
// IR says it.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUEOPSDOC_TD
#define TRELM_SYSTEMC_VALUEOPSDOC_TD

include "mlir/IR/OpBase.td"

def ValueOpDocGroup : OpDocGroup {
  let summary = "Arithmetic, bits, ranges and fixed point";
  let description = [{
    TODO
  }];
}

#endif // TRELM_SYSTEMC_VALUEOPSDOC_TD
