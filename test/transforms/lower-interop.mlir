// RUN: systemc-opt %s -split-input-file --systemc-lower-interop | FileCheck %s
// RUN: systemc-opt %s -split-input-file --systemc-lower-interop -verify-roundtrip > /dev/null
// RUN: systemc-opt %s -split-input-file --systemc-lower-interop | systemc-translate --export-systemc -split-input-file | FileCheck %s --check-prefix=CPP

// Without instances nothing changes: no include, no constructor or
// destructor is added.
// CHECK-NOT: emitc.include
// CHECK-LABEL: systemc.module @plain
// CHECK-NEXT:    %v = systemc.cpp.variable : i8
// CHECK-NEXT:    %f = systemc.func {
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module.extern @Unused(in a: i8, out q: i8)
systemc.module @plain () {
  %v = systemc.cpp.variable : i8
  %f = systemc.func {
  }
}

// -----

// One instance in a module without constructor or destructor: both are
// created, the model member stands before the member function that uses it,
// inputs are assigned before `eval()` and outputs copied after it. Quoted
// port names become Verilator's member names. A signless output of a width
// no C++ integer has is read as the unsigned number of its bits and
// converted, which extends its sign.
// CHECK:       emitc.include "VMany.h"
// CHECK-NOT:   emitc.include
// CHECK-LABEL: systemc.module @top
// CHECK-NEXT:    systemc.ctor {
// CHECK-NEXT:      %[[NAME:.+]] = emitc.literal "\22m\22" : !emitc.ptr<!emitc.opaque<"const char">>
// CHECK-NEXT:      %[[NEW:.+]] = systemc.cpp.new(%[[NAME]]) : (!emitc.ptr<!emitc.opaque<"const char">>) -> !emitc.ptr<!emitc.opaque<"VMany">>
// CHECK-NEXT:      systemc.cpp.assign %m_model = %[[NEW]] : !emitc.ptr<!emitc.opaque<"VMany">>
// CHECK-NEXT:    }
// CHECK-NEXT:    %a = systemc.signal : !systemc.signal<i8>
// CHECK-NEXT:    %m_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VMany">>
// CHECK-NEXT:    %run = systemc.func {
// CHECK-NEXT:      %[[A:.+]] = systemc.signal.read %a
// CHECK-NEXT:      %[[B:.+]] = systemc.cpp.variable
// CHECK-NEXT:      %[[C:.+]] = systemc.cpp.variable
// CHECK-NEXT:      %[[PA:.+]] = systemc.cpp.member_access %m_model arrow "a" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> i8
// CHECK-NEXT:      systemc.cpp.assign %[[PA]] = %[[A]] : i8
// CHECK-NEXT:      %[[PB:.+]] = systemc.cpp.member_access %m_model arrow "my__02eport" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> i16
// CHECK-NEXT:      systemc.cpp.assign %[[PB]] = %[[B]] : i16
// CHECK-NEXT:      %[[PC:.+]] = systemc.cpp.member_access %m_model arrow "__SYM__class" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> i1
// CHECK-NEXT:      systemc.cpp.assign %[[PC]] = %[[C]] : i1
// CHECK-NEXT:      %[[EVAL:.+]] = systemc.cpp.member_access %m_model arrow "eval" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> (() -> ())
// CHECK-NEXT:      systemc.cpp.call_indirect %[[EVAL]]() : () -> ()
// CHECK-NEXT:      %[[PX:.+]] = systemc.cpp.member_access %m_model arrow "x" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> ui33
// CHECK-NEXT:      %[[X:.+]] = systemc.convert %[[PX]] : (ui33) -> i33
// CHECK-NEXT:      %m_x = systemc.cpp.variable %[[X]] : i33
// CHECK-NEXT:      %[[PQ:.+]] = systemc.cpp.member_access %m_model arrow "__031q" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> i64
// CHECK-NEXT:      %m__1q = systemc.cpp.variable %[[PQ]] : i64
// CHECK-NEXT:      %sum = systemc.cpp.variable %m_x : i33
// CHECK-NEXT:      %last = systemc.cpp.variable %m__1q : i64
// CHECK-NEXT:    }
// CHECK-NEXT:    systemc.cpp.destructor {
// CHECK-NEXT:      %[[FINAL:.+]] = systemc.cpp.member_access %m_model arrow "final" : (!emitc.ptr<!emitc.opaque<"VMany">>) -> (() -> ())
// CHECK-NEXT:      systemc.cpp.call_indirect %[[FINAL]]() : () -> ()
// CHECK-NEXT:      systemc.cpp.delete %m_model : !emitc.ptr<!emitc.opaque<"VMany">>
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module.extern @Many(in a: i8, in "my.port": i16, in "class": i1, out x: i33, out "1q": i64)
systemc.module @top () {
  %a = systemc.signal : !systemc.signal<i8>
  %run = systemc.func {
    %va = systemc.signal.read %a : !systemc.signal<i8>
    %vb = systemc.cpp.variable : i16
    %vc = systemc.cpp.variable : i1
    %x, %q = systemc.interop.verilated "m" @Many (a: %va: i8, "my.port": %vb: i16, "class": %vc: i1) -> (x: i33, "1q": i64)
    %sum = systemc.cpp.variable %x : i33
    %last = systemc.cpp.variable %q : i64
  }
}

// -----

// An existing constructor and destructor are used: models are created first
// in the constructor, in the order of their instances, and finalised and
// deleted last in the destructor. Instances without inputs or outputs, and
// instances in the constructor and destructor themselves, work the same. An
// output that nothing uses is not read.
// CHECK:       emitc.include "VSink.h"
// CHECK-NEXT:  emitc.include "VTick.h"
// CHECK-LABEL: systemc.module @structors
// CHECK-NEXT:    %s_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VSink">>
// CHECK-NEXT:    systemc.ctor {
// CHECK-NEXT:      emitc.literal "\22s\22"
// CHECK-NEXT:      systemc.cpp.new
// CHECK-NEXT:      systemc.cpp.assign %s_model
// CHECK-NEXT:      emitc.literal "\22t\22"
// CHECK-NEXT:      systemc.cpp.new
// CHECK-NEXT:      systemc.cpp.assign %t_model
// CHECK-NEXT:      emitc.literal "\22e\22"
// CHECK-NEXT:      systemc.cpp.new
// CHECK-NEXT:      systemc.cpp.assign %e_model
// CHECK-NEXT:      %[[ONE:.+]] = systemc.cpp.variable
// CHECK-NEXT:      %[[IN:.+]] = systemc.cpp.member_access %s_model arrow "d" : (!emitc.ptr<!emitc.opaque<"VSink">>) -> i1
// CHECK-NEXT:      systemc.cpp.assign %[[IN]] = %[[ONE]] : i1
// CHECK-NEXT:      %[[EVAL:.+]] = systemc.cpp.member_access %s_model arrow "eval"
// CHECK-NEXT:      systemc.cpp.call_indirect %[[EVAL]]() : () -> ()
// CHECK-NEXT:      systemc.method %f
// CHECK-NEXT:    }
// CHECK-NEXT:    %t_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VTick">>
// CHECK-NEXT:    %f = systemc.func {
// CHECK-NEXT:      %[[EVAL:.+]] = systemc.cpp.member_access %t_model arrow "eval"
// CHECK-NEXT:      systemc.cpp.call_indirect %[[EVAL]]() : () -> ()
// CHECK-NEXT:    }
// CHECK-NEXT:    %e_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VTick">>
// CHECK-NEXT:    systemc.cpp.destructor {
// CHECK-NEXT:      %[[KEEP:.+]] = systemc.cpp.variable : i8
// CHECK-NEXT:      systemc.cpp.member_access %e_model arrow "eval"
// CHECK-NEXT:      systemc.cpp.call_indirect
// CHECK-NEXT:      %[[FINAL:.+]] = systemc.cpp.member_access %s_model arrow "final"
// CHECK-NEXT:      systemc.cpp.call_indirect %[[FINAL]]() : () -> ()
// CHECK-NEXT:      systemc.cpp.delete %s_model
// CHECK-NEXT:      systemc.cpp.member_access %t_model arrow "final"
// CHECK-NEXT:      systemc.cpp.call_indirect
// CHECK-NEXT:      systemc.cpp.delete %t_model
// CHECK-NEXT:      systemc.cpp.member_access %e_model arrow "final"
// CHECK-NEXT:      systemc.cpp.call_indirect
// CHECK-NEXT:      systemc.cpp.delete %e_model
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module.extern @Tick(out tick: i1)
hw.module.extern @Sink(in d: i1)
systemc.module @structors () {
  systemc.ctor {
    %one = systemc.cpp.variable : i1
    systemc.interop.verilated "s" @Sink (d: %one: i1) -> ()
    systemc.method %f
  }
  %f = systemc.func {
    %t = systemc.interop.verilated "t" @Tick () -> (tick: i1)
  }
  systemc.cpp.destructor {
    %keep = systemc.cpp.variable : i8
    %e = systemc.interop.verilated "e" @Tick () -> (tick: i1)
  }
}

// -----

// Several instances, of one hardware module and of several, in several
// modules: each is a model of its own, each hardware module is included
// once (an include already there is kept), and the names the lowering
// introduces clash with no name of the module nor with each other.
// CHECK:       emitc.include "VQ.h"
// CHECK-NOT:   emitc.include "VQ.h"
// CHECK:       emitc.include "VP.h"
// CHECK-NOT:   emitc.include
// CHECK-LABEL: systemc.module @a
// CHECK:         systemc.cpp.assign %p_model_2 =
// CHECK:         systemc.cpp.assign %p_model_3 =
// CHECK:         systemc.cpp.assign %p_model_4 =
// CHECK:         systemc.cpp.assign %q_model =
// CHECK:         %p_model_2 = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VP">>
// CHECK-NEXT:    %p_model_3 = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VP">>
// CHECK-NEXT:    %p_model_4 = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VP">>
// CHECK-NEXT:    %f = systemc.func {
// CHECK:           systemc.cpp.member_access %p_model_2 arrow "q"
// CHECK-NEXT:      %p_q_1 = systemc.cpp.variable
// CHECK:           systemc.cpp.member_access %p_model_3 arrow "d"
// CHECK-NEXT:      systemc.cpp.assign %{{.+}} = %p_q_1 : !hw.typealias<@s::@byte, i8>
// CHECK-NOT:       systemc.cpp.member_access %p_model_3 arrow "q"
// CHECK:           systemc.cpp.member_access %p_model_4 arrow "q"
// CHECK-NEXT:      %p_q_3 = systemc.cpp.variable
// CHECK-NEXT:      systemc.cpp.variable %p_q_3
// CHECK-NEXT:    }
// CHECK-NEXT:    %g = systemc.func {
// CHECK-NEXT:      %p_q_2 = systemc.cpp.variable : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    %q_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VQ">>
// CHECK-NEXT:    %h = systemc.func {
// CHECK-LABEL: systemc.module @b
// CHECK:         %p_model = systemc.cpp.variable : !emitc.ptr<!emitc.opaque<"VP">>
// CHECK:         systemc.cpp.delete %p_model
emitc.include "VQ.h"
hw.module.extern @P(in d: !hw.typealias<@s::@byte, i8>, out q: !hw.typealias<@s::@byte, i8>)
hw.module.extern @Q(out r: i1)
systemc.module @a (%p_model: !systemc.in<i1>) {
  %p_model_1 = systemc.signal : !systemc.signal<i1>
  %f = systemc.func {
    %x = systemc.cpp.variable : !hw.typealias<@s::@byte, i8>
    %q1 = systemc.interop.verilated "p" @P (d: %x: !hw.typealias<@s::@byte, i8>) -> (q: !hw.typealias<@s::@byte, i8>)
    %q2 = systemc.interop.verilated "p" @P (d: %q1: !hw.typealias<@s::@byte, i8>) -> (q: !hw.typealias<@s::@byte, i8>)
    %q3 = systemc.interop.verilated "p" @P (d: %q1: !hw.typealias<@s::@byte, i8>) -> (q: !hw.typealias<@s::@byte, i8>)
    %p_q = systemc.cpp.variable %q3 : !hw.typealias<@s::@byte, i8>
  }
  %g = systemc.func {
    %p_q_2 = systemc.cpp.variable : i1
  }
  %h = systemc.func {
    %r = systemc.interop.verilated "q" @Q () -> (r: i1)
  }
}
systemc.module @b () {
  %f = systemc.func {
    %x = systemc.cpp.variable : !hw.typealias<@s::@byte, i8>
    %q = systemc.interop.verilated "p" @P (d: %x: !hw.typealias<@s::@byte, i8>) -> (q: !hw.typealias<@s::@byte, i8>)
  }
}

// -----

// Ports of every width. A model holds the bits of a port of up to 64 bits
// unsigned, with the bits above the width clear: a signed or signless value
// of a width that no C++ integer has goes in converted to the unsigned
// integer of its width and comes out converted back, an unsigned one and one
// of a C++ integer's width as it is. A wider port is a `VlWide<W>` of 32-bit
// words, copied through the words of an `sc_bv` of its width, which clears
// the bits above the width; a signed output is the `sc_bv` converted, which
// extends its top bit.
// CHECK-LABEL: systemc.module @widths
// CHECK:           %b = systemc.cpp.variable : i65
// CHECK-NEXT:      %[[S:.+]] = systemc.convert %s : (si12) -> ui12
// CHECK-NEXT:      %[[PS:.+]] = systemc.cpp.member_access %w_model arrow "s" : (!emitc.ptr<!emitc.opaque<"VW">>) -> ui12
// CHECK-NEXT:      systemc.cpp.assign %[[PS]] = %[[S]] : ui12
// CHECK-NEXT:      %[[PU:.+]] = systemc.cpp.member_access %w_model arrow "u" : (!emitc.ptr<!emitc.opaque<"VW">>) -> ui5
// CHECK-NEXT:      systemc.cpp.assign %[[PU]] = %u : ui5
// CHECK-NEXT:      %[[B:.+]] = systemc.convert %b : (i65) -> !systemc.bv<65>
// CHECK-NEXT:      %w_b_bits = systemc.cpp.variable %[[B]] : !systemc.bv<65>
// CHECK-NEXT:      %[[GET:.+]] = systemc.cpp.member_access %w_b_bits dot "get_word" : (!systemc.bv<65>) -> ((i32) -> ui32)
// CHECK-NEXT:      %[[PB:.+]] = systemc.cpp.member_access %w_model arrow "b" : (!emitc.ptr<!emitc.opaque<"VW">>) -> !emitc.opaque<"VlWide<3>">
// CHECK-NEXT:      %[[I0:.+]] = "emitc.constant"() <{value = 0 : i32}> : () -> i32
// CHECK-NEXT:      %[[W0:.+]] = systemc.cpp.call_indirect %[[GET]](%[[I0]]) : (i32) -> ui32
// CHECK-NEXT:      %[[J0:.+]] = "emitc.constant"() <{value = 0 : i32}> : () -> i32
// CHECK-NEXT:      %[[L0:.+]] = emitc.subscript %[[PB]][%[[J0]]] : (!emitc.opaque<"VlWide<3>">, i32) -> !emitc.lvalue<ui32>
// CHECK-NEXT:      emitc.assign %[[W0]] : ui32 to %[[L0]] : <ui32>
// CHECK-NEXT:      "emitc.constant"() <{value = 1 : i32}>
// CHECK-NEXT:      systemc.cpp.call_indirect %[[GET]]
// CHECK-NEXT:      "emitc.constant"() <{value = 1 : i32}>
// CHECK-NEXT:      emitc.subscript %[[PB]]
// CHECK-NEXT:      emitc.assign
// CHECK-NEXT:      "emitc.constant"() <{value = 2 : i32}>
// CHECK-NEXT:      systemc.cpp.call_indirect %[[GET]]
// CHECK-NEXT:      "emitc.constant"() <{value = 2 : i32}>
// CHECK-NEXT:      emitc.subscript %[[PB]]
// CHECK-NEXT:      emitc.assign
// CHECK-NEXT:      systemc.cpp.member_access %w_model arrow "eval"
// CHECK-NEXT:      systemc.cpp.call_indirect
// CHECK-NEXT:      %[[PQ:.+]] = systemc.cpp.member_access %w_model arrow "q" : (!emitc.ptr<!emitc.opaque<"VW">>) -> ui12
// CHECK-NEXT:      %[[Q:.+]] = systemc.convert %[[PQ]] : (ui12) -> si12
// CHECK-NEXT:      %w_q = systemc.cpp.variable %[[Q]] : si12
// CHECK-NEXT:      %w_r_bits = systemc.cpp.variable : !systemc.bv<100>
// CHECK-NEXT:      %[[SET:.+]] = systemc.cpp.member_access %w_r_bits dot "set_word" : (!systemc.bv<100>) -> ((i32, ui32) -> ())
// CHECK-NEXT:      %[[PR:.+]] = systemc.cpp.member_access %w_model arrow "r" : (!emitc.ptr<!emitc.opaque<"VW">>) -> !emitc.opaque<"VlWide<4>">
// CHECK-NEXT:      %[[K0:.+]] = "emitc.constant"() <{value = 0 : i32}> : () -> i32
// CHECK-NEXT:      %[[R0:.+]] = emitc.subscript %[[PR]][%[[K0]]] : (!emitc.opaque<"VlWide<4>">, i32) -> !emitc.lvalue<ui32>
// CHECK-NEXT:      %[[V0:.+]] = emitc.load %[[R0]] : <ui32>
// CHECK-NEXT:      %[[N0:.+]] = "emitc.constant"() <{value = 0 : i32}> : () -> i32
// CHECK-NEXT:      systemc.cpp.call_indirect %[[SET]](%[[N0]], %[[V0]]) : (i32, ui32) -> ()
// CHECK-COUNT-3:   systemc.cpp.call_indirect %[[SET]]
// CHECK-NEXT:      %[[R:.+]] = systemc.convert %w_r_bits : (!systemc.bv<100>) -> i100
// CHECK-NEXT:      %w_r = systemc.cpp.variable %[[R]] : i100
// CHECK-NEXT:      %[[PE:.+]] = systemc.cpp.member_access %w_model arrow "e" : (!emitc.ptr<!emitc.opaque<"VW">>) -> i64
// CHECK-NEXT:      %w_e = systemc.cpp.variable %[[PE]] : i64
// The lowered IR comes out as the C++ that the emitter writes for the
// instance itself, but for the copies through an `sc_bv`.
// CPP-LABEL: class widths
// CPP:         w_model->s = sc_dt::sc_uint<12>(s);
// CPP-NEXT:    w_model->u = u;
// CPP-NEXT:    sc_dt::sc_bv<65> w_b_bits = sc_dt::sc_bv<65>(b);
// CPP-NEXT:    uint32_t [[W0:.+]] = w_b_bits.get_word(0);
// CPP-NEXT:    w_model->b[0] = [[W0]];
// CPP:         w_model->eval();
// CPP-NEXT:    sc_dt::sc_int<12> w_q = sc_dt::sc_int<12>(w_model->q);
// CPP-NEXT:    sc_dt::sc_bv<100> w_r_bits{};
// CPP-NEXT:    w_r_bits.set_word(0, w_model->r[0]);
// CPP:         sc_dt::sc_bigint<100> w_r = sc_dt::sc_bigint<100>(w_r_bits);
// CPP-NEXT:    int64_t w_e = w_model->e;
hw.module.extern @W(in s: si12, in u: ui5, in b: i65, out q: si12, out r: i100, out e: i64)
systemc.module @widths () {
  %run = systemc.func {
    %s = systemc.cpp.variable : si12
    %u = systemc.cpp.variable : ui5
    %b = systemc.cpp.variable : i65
    %q, %r, %e = systemc.interop.verilated "w" @W (s: %s: si12, u: %u: ui5, b: %b: i65) -> (q: si12, r: i100, e: i64)
    %kept_q = systemc.cpp.variable %q : si12
    %kept_r = systemc.cpp.variable %r : i100
    %kept_e = systemc.cpp.variable %e : i64
  }
}

// -----

// An output that one write takes, in the same block or nested in it, is the
// model's member itself there, with no copy: nothing evaluates the model
// between. A model evaluated twice in a loop, on both levels of its clock,
// writes what each evaluation gives.
// CHECK-LABEL: systemc.module @direct
// CHECK:         emitc.for
// CHECK:           %[[EVAL:.+]] = systemc.cpp.member_access %d_model arrow "eval"
// CHECK-NEXT:      systemc.cpp.call_indirect %[[EVAL]]() : () -> ()
// CHECK-NEXT:      %[[Q:.+]] = systemc.cpp.member_access %d_model arrow "q" : (!emitc.ptr<!emitc.opaque<"VD">>) -> i8
// CHECK-NEXT:      cmp
// CHECK-NEXT:      if %{{.+}} {
// CHECK-NEXT:        systemc.signal.write %y, %[[Q]] : !systemc.out<i8>
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module.extern @D(in clk: i1, in a: i8, out q: i8)
systemc.module @direct (%x: !systemc.in<i8>, %y: !systemc.out<i8>) {
  %f = systemc.func {
    %v = systemc.signal.read %x : !systemc.in<i8>
    %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
    %one = "emitc.constant"() <{value = 1 : index}> : () -> index
    %two = "emitc.constant"() <{value = 2 : index}> : () -> index
    emitc.for %phase = %zero to %two step %one : index {
      %clk = emitc.cast %phase : index to i1
      %q = systemc.interop.verilated "d" @D (clk: %clk: i1, a: %v: i8) -> (q: i8)
      %high = emitc.cmp eq, %phase, %one : (index, index) -> i1
      emitc.if %high {
        systemc.signal.write %y, %q : !systemc.out<i8>
      }
    }
  }
}
