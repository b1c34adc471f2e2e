// A SystemC module that evaluates the Verilator model of @Alu whenever one of
// its inputs changes and drives its outputs with the model's. The ports
// "sub.en" and wide__q are the members sub__02een and wide___05Fq of the
// model.

hw.module.extern @Alu(in a: i8, in b: i16, in "sub.en": i1, out y: i32, out odd: i1, out wide__q: i64)

systemc.module @alu_top (%a: !systemc.in<i8>, %b: !systemc.in<i16>, %sub: !systemc.in<i1>, %y: !systemc.out<i32>, %odd: !systemc.out<i1>, %wide: !systemc.out<i64>) {
  %compute = systemc.func {
    %va = systemc.signal.read %a : !systemc.in<i8>
    %vb = systemc.signal.read %b : !systemc.in<i16>
    %vs = systemc.signal.read %sub : !systemc.in<i1>
    %alu.y, %alu.odd, %alu.wide = systemc.interop.verilated "alu" @Alu (a: %va: i8, b: %vb: i16, "sub.en": %vs: i1) -> (y: i32, odd: i1, wide__q: i64)
    systemc.signal.write %y, %alu.y : !systemc.out<i32>
    systemc.signal.write %odd, %alu.odd : !systemc.out<i1>
    systemc.signal.write %wide, %alu.wide : !systemc.out<i64>
  }
  systemc.ctor {
    systemc.method %compute
    systemc.sensitive %a, %b, %sub : !systemc.in<i8>, !systemc.in<i16>, !systemc.in<i1>
  }
}
