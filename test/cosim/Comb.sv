// Combinational logic on wide and narrow buses: a 128-bit sum and a 128-bit
// shift by a 5-bit amount, an arithmetic shift of a signed 100-bit value,
// a signed 5-bit mix of the low bits, and a comparison.
module Comb (
  input  logic        [127:0] a,
  input  logic        [127:0] b,
  input  logic signed [99:0]  c,
  input  logic        [4:0]   k,
  output logic        [127:0] sum,
  output logic        [127:0] shl,
  output logic signed [99:0]  sra,
  output logic signed [4:0]   mix,
  output logic                less
);
  assign sum  = a + b;
  assign shl  = a << k;
  assign sra  = c >>> k;
  assign mix  = a[4:0] ^ k;
  assign less = a < b;
endmodule
