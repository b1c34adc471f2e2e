// A clocked hardware module with state: on each rising clock edge it adds
// `d` to `total` and counts the edges, both cleared by a synchronous reset.
module Accum (
  input  logic        clk,
  input  logic        rst,
  input  logic [7:0]  d,
  output logic [15:0] total,
  output logic [7:0]  count
);
  always_ff @(posedge clk) begin
    if (rst) begin
      total <= 16'd0;
      count <= 8'd0;
    end else begin
      total <= total + {8'b0, d};
      count <= count + 8'd1;
    end
  end
endmodule
