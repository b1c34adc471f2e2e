// Printing operations that failed, or never ran, verification.
// RUN: systemc-opt %s --mlir-very-unsafe-disable-verifier-on-parsing -mlir-print-assume-verified | FileCheck %s
// RUN: systemc-opt %s --mlir-very-unsafe-disable-verifier-on-parsing -mlir-print-assume-verified \
// RUN:   | not systemc-opt 2>&1 | FileCheck %s --check-prefix=REREAD
// RUN: systemc-opt %s --mlir-very-unsafe-disable-verifier-on-parsing | FileCheck %s --check-prefix=FALLBACK

// A binding whose port index names no port has no port name to print; it is
// printed in the generic form after its name and reads back as it was.
// CHECK-LABEL: systemc.module @top
systemc.module @top (%in: !systemc.in<i32>) {
  // CHECK: %adder = systemc.instance.decl @Adder
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // CHECK: systemc.instance.bind_port(%adder, %in) <{portId = 5 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
    "systemc.instance.bind_port"(%adder, %in) <{portId = 5 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
    // CHECK: systemc.instance.bind_port(%adder, %in) : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
    "systemc.instance.bind_port"(%adder, %in) : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
    // CHECK: systemc.instance.bind_port(%in, %in) <{portId = 0 : index}> : (!systemc.in<i32>, !systemc.in<i32>) -> ()
    "systemc.instance.bind_port"(%in, %in) <{portId = 0 : index}> : (!systemc.in<i32>, !systemc.in<i32>) -> ()
  }
}

// An instance without a name has no name to suggest for its result.
// CHECK-LABEL: systemc.module @nameless
systemc.module @nameless () {
  // CHECK: %0 = systemc.instance.decl "" @Adder
  %0 = "systemc.instance.decl"() <{moduleName = @Adder}> : () -> !systemc.module<Adder()>
}

// REREAD: error: 'systemc.instance.bind_port' op port #5 does not exist, there are only 1 ports

// Without the promise that the IR is valid, the printer verifies it first and
// falls back to the generic form for all of it.
// FALLBACK: "systemc.instance.bind_port"(%{{.+}}, %{{.+}}) <{portId = 5 : index}>
