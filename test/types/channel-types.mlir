// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s

// The types of events and FIFOs, also of FIFOs of types that are the
// dialect's, another dialect's, or aliases.
// CHECK-LABEL: func.func private @f(!systemc.event, !systemc.fifo<i8>, !systemc.fifo<!systemc.uint<8>>, !systemc.fifo<!emitc.opaque<"std::string">>, !systemc.fifo<!hw.typealias<@s::@w, i4>>, !emitc.ptr<!systemc.fifo<i1>>)
func.func private @f(!systemc.event, !systemc.fifo<i8>, !systemc.fifo<!systemc.uint<8>>, !systemc.fifo<!emitc.opaque<"std::string">>, !systemc.fifo<!hw.typealias<@s::@w, i4>>, !emitc.ptr<!systemc.fifo<i1>>)
