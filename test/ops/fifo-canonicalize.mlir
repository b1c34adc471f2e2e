// RUN: systemc-opt %s -cse -canonicalize | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt -cse -canonicalize | FileCheck %s

// Every access stays, twice where it is there twice, also where nothing uses
// what it reads: it takes a value out of the FIFO or puts one in. The counts
// merge while nothing accesses the FIFO between them, an unused one goes, and
// none merges across a read or write of the process's own, which counts at
// once. A FIFO's events are the same each time.
// CHECK-LABEL: systemc.module @fifos
// CHECK:       %run = systemc.func {
// CHECK-NEXT:    %[[C:.+]] = systemc.fifo.read %chars
// CHECK-NEXT:    systemc.fifo.read %chars
// CHECK-NEXT:    systemc.fifo.write %chars, %[[C]]
// CHECK-NEXT:    systemc.fifo.write %chars, %[[C]]
// CHECK-NEXT:    systemc.fifo.nb_read %chars
// CHECK-NEXT:    systemc.fifo.nb_read %chars
// CHECK-NEXT:    systemc.fifo.nb_write %chars, %[[C]]
// CHECK-NEXT:    systemc.fifo.nb_write %chars, %[[C]]
// CHECK-NEXT:    %[[N1:.+]] = systemc.fifo.num_available %chars
// CHECK-NEXT:    %[[F1:.+]] = systemc.fifo.num_free %chars
// CHECK-NEXT:    systemc.fifo.nb_read %chars
// CHECK-NEXT:    %[[N3:.+]] = systemc.fifo.num_available %chars
// CHECK-NEXT:    systemc.fifo.nb_write %chars, %[[C]]
// CHECK-NEXT:    %[[F2:.+]] = systemc.fifo.num_free %chars
// CHECK-NEXT:    systemc.fifo.read %chars
// CHECK-NEXT:    %[[N4:.+]] = systemc.fifo.num_available %chars
// CHECK-NEXT:    %[[E:.+]] = systemc.fifo.data_written_event %chars
// CHECK-NEXT:    systemc.wait.any %[[E]], %[[E]]
// CHECK-NEXT:    %[[S1:.+]] = emitc.add %[[N1]], %[[N1]]
// CHECK-NEXT:    %[[S2:.+]] = emitc.add %[[S1]], %[[N3]]
// CHECK-NEXT:    %[[S3:.+]] = emitc.add %[[S2]], %[[N4]]
// CHECK-NEXT:    %[[S4:.+]] = emitc.add %[[S3]], %[[F1]]
// CHECK-NEXT:    %[[S5:.+]] = emitc.add %[[S4]], %[[F2]]
// CHECK-NEXT:    systemc.signal.write %count, %[[S5]]
systemc.module @fifos (%count: !systemc.out<i32>) {
  %chars = systemc.fifo depth 4 : !systemc.fifo<i8>
  %run = systemc.func {
    %c1 = systemc.fifo.read %chars : !systemc.fifo<i8>
    %c2 = systemc.fifo.read %chars : !systemc.fifo<i8>
    systemc.fifo.write %chars, %c1 : !systemc.fifo<i8>
    systemc.fifo.write %chars, %c1 : !systemc.fifo<i8>
    %ok1, %v1 = systemc.fifo.nb_read %chars : !systemc.fifo<i8>
    %ok2, %v2 = systemc.fifo.nb_read %chars : !systemc.fifo<i8>
    %w1 = systemc.fifo.nb_write %chars, %c1 : !systemc.fifo<i8>
    %w2 = systemc.fifo.nb_write %chars, %c1 : !systemc.fifo<i8>
    %dead = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %n1 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %n2 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %f1 = systemc.fifo.num_free %chars : !systemc.fifo<i8>
    %ok3, %v3 = systemc.fifo.nb_read %chars : !systemc.fifo<i8>
    %n3 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %w3 = systemc.fifo.nb_write %chars, %c1 : !systemc.fifo<i8>
    %f2 = systemc.fifo.num_free %chars : !systemc.fifo<i8>
    %c3 = systemc.fifo.read %chars : !systemc.fifo<i8>
    %n4 = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %e1 = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
    %e2 = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
    %e3 = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
    systemc.wait.any %e1, %e2
    %s1 = emitc.add %n1, %n2 : (i32, i32) -> i32
    %s2 = emitc.add %s1, %n3 : (i32, i32) -> i32
    %s3 = emitc.add %s2, %n4 : (i32, i32) -> i32
    %s4 = emitc.add %s3, %f1 : (i32, i32) -> i32
    %s5 = emitc.add %s4, %f2 : (i32, i32) -> i32
    systemc.signal.write %count, %s5 : !systemc.out<i32>
  }
  systemc.ctor {
    systemc.thread %run
  }
}
