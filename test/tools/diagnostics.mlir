// An error at an operation is the error and its source line: the tools leave
// out MLIR's note that prints the operation again, unless asked for it.
// RUN: not systemc-opt %s 2>&1 | FileCheck %s
// RUN: not systemc-translate --export-systemc %s 2>&1 | FileCheck %s
// RUN: not systemc-opt %s -mlir-print-op-on-diagnostic 2>&1 | FileCheck %s --check-prefix=NOTE
// RUN: not systemc-translate --export-systemc %s -mlir-print-op-on-diagnostic 2>&1 | FileCheck %s --check-prefix=NOTE
// Expected diagnostics are checked as before.
// RUN: systemc-opt %s -verify-diagnostics -o /dev/null
// RUN: systemc-translate --export-systemc %s -verify-diagnostics -o /dev/null

systemc.module @counter () {}

// CHECK:      diagnostics.mlir:[[# @LINE + 5]]:9: error: 'systemc.instance.decl' op expects parent op 'systemc.module'
// CHECK-NEXT: %inst = systemc.instance.decl @counter : !systemc.module<counter()>
// CHECK-NEXT: {{^        \^}}
// CHECK-NOT:  note
// NOTE:       note: see current operation: %0 = "systemc.instance.decl"() <{moduleName = @counter, name = "inst"}> : () -> !systemc.module<counter()>
%inst = systemc.instance.decl @counter : !systemc.module<counter()> // expected-error {{expects parent op 'systemc.module'}}
