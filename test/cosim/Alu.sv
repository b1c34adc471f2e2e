// A combinational hardware module whose ports cover each of Verilator's
// C integer members: CData (a, sub.en, odd), SData (b), IData (y), QData
// (wide__q). Two names are ones that Verilator's C++ model spells otherwise:
// an escaped identifier with a dot, and a double underscore.
module Alu (
  input  logic [7:0]  a,
  input  logic [15:0] b,
  input  logic        \sub.en ,
  output logic [31:0] y,
  output logic        odd,
  output logic [63:0] wide__q
);
  assign y = \sub.en  ? {16'b0, b} - {24'b0, a} : {16'b0, b} + {24'b0, a};
  assign odd = ^{a, b};
  assign wide__q = {8'h5a, b, a, 8'ha5, b, a};
endmodule
