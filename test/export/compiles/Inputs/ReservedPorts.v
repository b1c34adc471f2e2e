// Ports named like words Verilator reserves, beside one it does not, and
// like macros of the C library that expand to their own name.
module ReservedPorts(input [7:0] sensitive, input [7:0] sc_signal,
                     input [7:0] vector, input [7:0] register,
                     input [7:0] \or_eq , input [7:0] \class ,
                     input [7:0] plain, input [7:0] stdin,
                     output [7:0] sc_out, output [7:0] stdout);
  assign sc_out = sensitive ^ sc_signal ^ vector ^ register ^ \or_eq ^
                  \class ^ plain;
  assign stdout = stdin;
endmodule
