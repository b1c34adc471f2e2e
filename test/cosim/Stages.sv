// A four-stage pipeline with a valid bit: on each rising clock edge every
// stage adds its own constant to what the stage before it held, and the
// valid bit follows the data. A synchronous reset clears the valid bits.
module Stages (
  input  logic        clk,
  input  logic        rst,
  input  logic        in_valid,
  input  logic [31:0] d,
  output logic        out_valid,
  output logic [31:0] q
);
  logic [31:0] s0, s1, s2;
  logic v0, v1, v2;
  always_ff @(posedge clk) begin
    s0 <= d + 32'd1;
    s1 <= s0 + 32'd10;
    s2 <= s1 + 32'd100;
    q <= s2 + 32'd1000;
    if (rst) begin
      {v0, v1, v2, out_valid} <= 4'b0;
    end else begin
      {v0, v1, v2, out_valid} <= {in_valid, v0, v1, v2};
    end
  end
endmodule
