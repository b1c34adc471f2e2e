// Ports named like words Verilator reserves, beside one it does not.
module ReservedPorts(input [7:0] sensitive, input [7:0] sc_signal,
                     input [7:0] vector, input [7:0] register,
                     input [7:0] \or_eq , input [7:0] \class ,
                     input [7:0] plain, output [7:0] sc_out);
  assign sc_out = sensitive ^ sc_signal ^ vector ^ register ^ \or_eq ^
                  \class ^ plain;
endmodule
