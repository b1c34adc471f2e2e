// The hardware module @Parity of counter.mlir: whether an odd number of the
// bits of `data` are set.
module Parity (
  input  logic [7:0] data,
  output logic       odd
);
  assign odd = ^data;
endmodule
