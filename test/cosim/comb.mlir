// A combinational hardware module with 128-, 100- and 5-bit ports, evaluated
// whenever an input changes. Unsigned buses are `ui`, signed ones `si`.

hw.module.extern @Comb(in a: ui128, in b: ui128, in c: si100, in k: ui5, out sum: ui128, out shl: ui128, out sra: si100, out mix: si5, out less: i1)

systemc.module @comb_top (%a: !systemc.in<ui128>, %b: !systemc.in<ui128>, %c: !systemc.in<si100>, %k: !systemc.in<ui5>, %sum: !systemc.out<ui128>, %shl: !systemc.out<ui128>, %sra: !systemc.out<si100>, %mix: !systemc.out<si5>, %less: !systemc.out<i1>) {
  %eval = systemc.func {
    %va = systemc.signal.read %a : !systemc.in<ui128>
    %vb = systemc.signal.read %b : !systemc.in<ui128>
    %vc = systemc.signal.read %c : !systemc.in<si100>
    %vk = systemc.signal.read %k : !systemc.in<ui5>
    %m.sum, %m.shl, %m.sra, %m.mix, %m.less = systemc.interop.verilated "m" @Comb (a: %va: ui128, b: %vb: ui128, c: %vc: si100, k: %vk: ui5) -> (sum: ui128, shl: ui128, sra: si100, mix: si5, less: i1)
    systemc.signal.write %sum, %m.sum : !systemc.out<ui128>
    systemc.signal.write %shl, %m.shl : !systemc.out<ui128>
    systemc.signal.write %sra, %m.sra : !systemc.out<si100>
    systemc.signal.write %mix, %m.mix : !systemc.out<si5>
    systemc.signal.write %less, %m.less : !systemc.out<i1>
  }
  systemc.ctor {
    systemc.method %eval
    systemc.sensitive %a, %b, %c, %k : !systemc.in<ui128>, !systemc.in<ui128>, !systemc.in<si100>, !systemc.in<ui5>
  }
}
