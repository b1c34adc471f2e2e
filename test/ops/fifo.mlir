// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// FIFOs under their SSA name and a name of their own, of a builtin, a
// SystemC and an opaque type; blocking access in a thread, non-blocking
// access and the counts in a method too; the two events.
// CHECK-LABEL: systemc.module @fifos
systemc.module @fifos () {
  // CHECK-NEXT: %chars = systemc.fifo depth 10 : !systemc.fifo<i8>
  // GENERIC: "systemc.fifo"() <{depth = 10 : i32, name = "chars"}> : () -> !systemc.fifo<i8>
  %chars = systemc.fifo depth 10 : !systemc.fifo<i8>
  // CHECK-NEXT: %[[WORDS:.+]] = systemc.fifo "Fifo 1" depth 1 {test.tag} : !systemc.fifo<!systemc.uint<12>>
  %words = systemc.fifo "Fifo 1" depth 1 {test.tag} : !systemc.fifo<!systemc.uint<12>>
  // CHECK-NEXT: %packets = systemc.fifo depth 4 : !systemc.fifo<!emitc.opaque<"std::string">>
  %packets = systemc.fifo depth 4 : !systemc.fifo<!emitc.opaque<"std::string">>
  %run = systemc.func {
    // CHECK: %[[C:.+]] = systemc.fifo.read %chars : !systemc.fifo<i8>
    // GENERIC: "systemc.fifo.read"(%{{.+}}) : (!systemc.fifo<i8>) -> i8
    %c = systemc.fifo.read %chars : !systemc.fifo<i8>
    // CHECK-NEXT: systemc.fifo.write %chars, %[[C]] : !systemc.fifo<i8>
    // GENERIC: "systemc.fifo.write"(%{{.+}}, %{{.+}}) : (!systemc.fifo<i8>, i8) -> ()
    systemc.fifo.write %chars, %c : !systemc.fifo<i8>
    %p = systemc.fifo.read %packets : !systemc.fifo<!emitc.opaque<"std::string">>
    // CHECK: systemc.fifo.write %packets, %{{.+}} {test.tag} : !systemc.fifo<!emitc.opaque<"std::string">>
    systemc.fifo.write %packets, %p {test.tag} : !systemc.fifo<!emitc.opaque<"std::string">>
  }
  %poll = systemc.func {
    // CHECK: %{{.+}}, %[[W:.+]] = systemc.fifo.nb_read %[[WORDS]] : !systemc.fifo<!systemc.uint<12>>
    // GENERIC: "systemc.fifo.nb_read"(%{{.+}}) : (!systemc.fifo<!systemc.uint<12>>) -> (i1, !systemc.uint<12>)
    %ok, %w = systemc.fifo.nb_read %words : !systemc.fifo<!systemc.uint<12>>
    // CHECK-NEXT: %{{.+}} = systemc.fifo.nb_write %[[WORDS]], %[[W]] : !systemc.fifo<!systemc.uint<12>>
    // GENERIC: "systemc.fifo.nb_write"(%{{.+}}, %{{.+}}) : (!systemc.fifo<!systemc.uint<12>>, !systemc.uint<12>) -> i1
    %written = systemc.fifo.nb_write %words, %w : !systemc.fifo<!systemc.uint<12>>
    // CHECK-NEXT: %{{.+}} = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    // GENERIC: "systemc.fifo.num_available"(%{{.+}}) : (!systemc.fifo<i8>) -> i32
    %n = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    // CHECK-NEXT: %{{.+}} = systemc.fifo.num_free %chars {test.tag} : !systemc.fifo<i8>
    %free = systemc.fifo.num_free %chars {test.tag} : !systemc.fifo<i8>
    // CHECK-NEXT: %[[IN:.+]] = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
    // GENERIC: "systemc.fifo.data_written_event"(%{{.+}}) : (!systemc.fifo<i8>) -> !systemc.event
    %in = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
    // CHECK-NEXT: %[[OUT:.+]] = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
    %out = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
    // CHECK-NEXT: systemc.next_trigger.any %[[IN]], %[[OUT]]
    systemc.next_trigger.any %in, %out
  }
  systemc.ctor {
    systemc.thread %run
    systemc.method %poll
  }
}
