// The hardware module @Parity of counter.mlir: whether an odd number of the
// bits of the 12-bit `data` are set, and how many are.
module Parity (
  input  logic [11:0] data,
  output logic        odd,
  output logic [3:0]  ones
);
  assign odd = ^data;
  always_comb begin
    ones = 4'd0;
    for (int i = 0; i < 12; i++)
      ones = ones + {3'b0, data[i]};
  end
endmodule
