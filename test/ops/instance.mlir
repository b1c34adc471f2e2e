// RUN: systemc-opt %s | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -emit-bytecode | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -mlir-print-op-generic | systemc-opt | FileCheck %s
// RUN: systemc-opt %s -verify-roundtrip
// RUN: systemc-opt %s -mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

!leaf = !systemc.module<Leaf(i: !systemc.in<i32>, o: !systemc.out<i32>, io: !systemc.inout<i32>)>

systemc.module @Adder (%a: !systemc.in<i32>, %sum: !systemc.out<i32>) {}
systemc.module @Leaf (%i: !systemc.in<i32>, %o: !systemc.out<i32>, %io: !systemc.inout<i32>) {}
systemc.module @Empty () {}

// CHECK-LABEL: systemc.module @top (%in_a: !systemc.in<i32>, %sum: !systemc.out<i32>)
systemc.module @top (%in_a: !systemc.in<i32>, %sum: !systemc.out<i32>) {
  // CHECK-NEXT: %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
  // A name that is no SSA name is written out.
  // CHECK-NEXT: %second_adder = systemc.instance.decl "second adder" @Adder {tag} : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
  %0 = systemc.instance.decl "second adder" @Adder {tag} : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>
  // CHECK-NEXT: %empty = systemc.instance.decl @Empty : !systemc.module<Empty()>
  %empty = systemc.instance.decl @Empty : !systemc.module<Empty()>
  // CHECK-NEXT: systemc.ctor
  systemc.ctor {
    // CHECK-NEXT: systemc.instance.bind_port %adder["a"] to %in_a : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.in<i32>
    systemc.instance.bind_port %adder["a"] to %in_a : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.in<i32>
    // CHECK-NEXT: systemc.instance.bind_port %adder["sum"] to %sum {tag} : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.out<i32>
    systemc.instance.bind_port %adder["sum"] to %sum {tag} : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>)>, !systemc.out<i32>
  }
}

// GENERIC-LABEL: portNames = ["in_a", "sum"]
// GENERIC:       %[[ADDER:.+]] = "systemc.instance.decl"() <{moduleName = @Adder, name = "adder"}>
// GENERIC:       "systemc.instance.decl"() <{moduleName = @Adder, name = "second adder"}> {tag}
// GENERIC:       "systemc.instance.bind_port"(%[[ADDER]], %{{.+}}) <{portId = 0 : index}> :
// GENERIC:       "systemc.instance.bind_port"(%[[ADDER]], %{{.+}}) <{portId = 1 : index}> {tag} :

// Every binding of a port to a channel of its base type but the two that
// oppose directions: an input to an output and an output to an input.
// CHECK-LABEL: systemc.module @bindings
systemc.module @bindings (%cin: !systemc.in<i32>, %cout: !systemc.out<i32>, %cio: !systemc.inout<i32>) {
  %leaf = systemc.instance.decl @Leaf : !leaf
  %sig = systemc.signal : !systemc.signal<i32>
  systemc.ctor {
    // CHECK: bind_port %leaf["i"] to %cin :
    // CHECK: bind_port %leaf["i"] to %cio :
    // CHECK: bind_port %leaf["i"] to %sig :
    systemc.instance.bind_port %leaf["i"] to %cin : !leaf, !systemc.in<i32>
    systemc.instance.bind_port %leaf["i"] to %cio : !leaf, !systemc.inout<i32>
    systemc.instance.bind_port %leaf["i"] to %sig : !leaf, !systemc.signal<i32>
    // CHECK: bind_port %leaf["o"] to %cout :
    // CHECK: bind_port %leaf["o"] to %cio :
    // CHECK: bind_port %leaf["o"] to %sig :
    systemc.instance.bind_port %leaf["o"] to %cout : !leaf, !systemc.out<i32>
    systemc.instance.bind_port %leaf["o"] to %cio : !leaf, !systemc.inout<i32>
    systemc.instance.bind_port %leaf["o"] to %sig : !leaf, !systemc.signal<i32>
    // CHECK: bind_port %leaf["io"] to %cin :
    // CHECK: bind_port %leaf["io"] to %cout :
    // CHECK: bind_port %leaf["io"] to %cio :
    // CHECK: bind_port %leaf["io"] to %sig :
    systemc.instance.bind_port %leaf["io"] to %cin : !leaf, !systemc.in<i32>
    systemc.instance.bind_port %leaf["io"] to %cout : !leaf, !systemc.out<i32>
    systemc.instance.bind_port %leaf["io"] to %cio : !leaf, !systemc.inout<i32>
    systemc.instance.bind_port %leaf["io"] to %sig : !leaf, !systemc.signal<i32>
  }
}

// An instance type may list a port name twice. The name reads back as the
// first port that has it, so a binding of a later one is written by index.
!twice = !systemc.module<Twice(p: !systemc.in<i32>, p: !systemc.in<i32>)>
// CHECK-LABEL: systemc.module @repeated_port_name
systemc.module @repeated_port_name (%c: !systemc.in<i32>) {
  %twice = systemc.cpp.variable : !twice
  systemc.ctor {
    // CHECK: systemc.instance.bind_port %twice["p"] to %c :
    // CHECK-NEXT: systemc.instance.bind_port(%twice, %c) <{portId = 1 : index}> : (!systemc.module<Twice(p: !systemc.in<i32>, p: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
    systemc.instance.bind_port %twice["p"] to %c : !twice, !systemc.in<i32>
    "systemc.instance.bind_port"(%twice, %c) <{portId = 1 : index}> : (!twice, !systemc.in<i32>) -> ()
  }
}
// GENERIC: <{portId = 0 : index}> : (!systemc.module<Twice(
// GENERIC: <{portId = 1 : index}> : (!systemc.module<Twice(
