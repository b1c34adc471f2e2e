// A model in every dialect that the tools take: systemc, hw, emitc, func, cf
// and arith.

emitc.include <"cstdint">

hw.module.extern @Parity(in data: ui8, out odd: i1)

// A helper of several blocks, as MLIR's C++ emitter writes them.
func.func @clamp(%x: i32, %limit: i32) -> i32 {
  %over = emitc.cmp gt, %x, %limit : (i32, i32) -> i1
  cf.cond_br %over, ^high, ^done(%x : i32)
^high:
  cf.br ^done(%limit : i32)
^done(%r: i32):
  return %r : i32
}

systemc.module @top (%clk: !systemc.in<i1>, %data: !systemc.in<ui8>, %odd: !systemc.out<i1>, %level: !systemc.out<i32>) {
  %count = systemc.signal : !systemc.signal<i32>
  %tick = systemc.func {
    %d = systemc.signal.read %data : !systemc.in<ui8>
    %parity.odd = systemc.interop.verilated "parity" @Parity (data: %d: ui8) -> (odd: i1)
    systemc.signal.write %odd, %parity.odd : !systemc.out<i1>
    %c = systemc.signal.read %count : !systemc.signal<i32>
    %one = emitc.literal "1" : i32
    %next = emitc.add %c, %one : (i32, i32) -> i32
    %limit = emitc.literal "100" : i32
    %clamped = func.call @clamp(%next, %limit) : (i32, i32) -> i32
    systemc.signal.write %count, %clamped : !systemc.signal<i32>
    systemc.signal.write %level, %clamped : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk : !systemc.in<i1>
  }
}

// The host's own reference computation, in arith, which the header leaves
// out: only an emitc.file asked for by `--file-id` is written.
emitc.file "reference" {
  func.func @next_level(%c: i32) -> i32 {
    %one = arith.constant 1 : i32
    %next = arith.addi %c, %one : i32
    %limit = arith.constant 100 : i32
    %clamped = arith.minsi %next, %limit : i32
    return %clamped : i32
  }
}
