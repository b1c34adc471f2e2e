// A pipeline of 64 stages of 32-bit adders: each stage adds its own constant
// to what the stage before it held at the last rising clock edge.
module Pipe64 (
  input  logic        clk,
  input  logic [31:0] d0,
  output logic [31:0] q0
);
  logic [31:0] stage [0:63];
  always_ff @(posedge clk) begin
    stage[0] <= d0 + 32'd1;
    for (int i = 1; i < 64; i++)
      stage[i] <= stage[i - 1] + 32'(2 * i + 1);
  end
  assign q0 = stage[63];
endmodule
