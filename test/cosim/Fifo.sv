// A synchronous first-in first-out queue of DEPTH words of WIDTH bits, as
// found in many designs. On a rising clock edge a synchronous reset empties
// it; otherwise `push` stores `din` unless the queue is full, and `pop`
// drops the oldest word unless it is empty. `dout` shows the oldest word.
module Fifo #(
  parameter int WIDTH = 8,
  parameter int DEPTH = 4
) (
  input  logic                     clk,
  input  logic                     rst,
  input  logic                     push,
  input  logic [WIDTH-1:0]         din,
  input  logic                     pop,
  output logic [WIDTH-1:0]         dout,
  output logic                     empty,
  output logic                     full,
  output logic [$clog2(DEPTH+1)-1:0] count
);
  localparam int ADDR = $clog2(DEPTH);

  logic [WIDTH-1:0] mem [DEPTH];
  logic [ADDR-1:0]  head, tail;

  wire do_push = push && !full;
  wire do_pop  = pop && !empty;

  always_ff @(posedge clk) begin
    if (rst) begin
      head  <= '0;
      tail  <= '0;
      count <= '0;
    end else begin
      if (do_push) begin
        mem[tail] <= din;
        tail <= tail + 1'b1;
      end
      if (do_pop)
        head <= head + 1'b1;
      count <= count + {{($bits(count)-1){1'b0}}, do_push}
                     - {{($bits(count)-1){1'b0}}, do_pop};
    end
  end

  assign dout  = mem[head];
  assign empty = count == 0;
  assign full  = count == DEPTH[$bits(count)-1:0];
endmodule
