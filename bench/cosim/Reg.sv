// The small registered design: a 32-bit register that mixes each input word
// into its rotated value on every rising clock edge.
module Reg (
  input  logic        clk,
  input  logic [31:0] d0,
  output logic [31:0] q0
);
  always_ff @(posedge clk) q0 <= {q0[30:0], q0[31]} ^ d0;
endmodule
