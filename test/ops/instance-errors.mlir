// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Invariants, in the order they are checked.

func.func @outside_a_module() {
  // expected-error @+1 {{'systemc.instance.decl' op expects parent op 'systemc.module'}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder()>
  return
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op requires attribute 'moduleName'}}
  %0 = "systemc.instance.decl"() <{}> : () -> i32
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op requires attribute 'name'}}
  %0 = "systemc.instance.decl"() <{moduleName = @Adder}> : () -> i32
}

// -----

// Inherent attributes in the attribute dictionary are checked as they are read.
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op attribute 'name' failed to satisfy constraint: string attribute}}
  %0 = "systemc.instance.decl"() {moduleName = @Adder, name = 3} : () -> i32
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op attribute 'moduleName' failed to satisfy constraint: flat symbol reference attribute}}
  %0 = "systemc.instance.decl"() {moduleName = @Adder::@inner, name = "a"} : () -> i32
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op result #0 must be a SystemC module type, but got 'i32'}}
  %adder = systemc.instance.decl @Adder : i32
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op 'name' attribute must not be empty}}
  %0 = systemc.instance.decl "" @Adder : !systemc.module<Adder()>
}

// -----

// Instance names share the module's scope with its ports and members.
// expected-note @+2 {{in module '@top'}}
// expected-note @+1 {{'adder' first defined here}}
systemc.module @top (%adder: !systemc.in<i1>) {
  // expected-error @+1 {{redefines name 'adder'}}
  %adder_0 = systemc.instance.decl "adder" @Adder : !systemc.module<Adder()>
}

// -----

// Parsing.

systemc.module @top () {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %adder = systemc.instance.decl "adder" "Adder" : !systemc.module<Adder()>
}

// -----

systemc.module @top () {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %adder = systemc.instance.decl @Adder::@inner : !systemc.module<Adder()>
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op attribute 'name' failed to satisfy constraint: string attribute}}
  %adder = systemc.instance.decl @Adder {name = 1} : !systemc.module<Adder()>
}

// -----

systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op attribute 'moduleName' failed to satisfy constraint: flat symbol reference attribute}}
  %adder = systemc.instance.decl @Adder {moduleName = "Adder"} : !systemc.module<Adder()>
}

// -----

// The symbol check, step by step.

systemc.module @top () {
  // expected-error-re @+1 {{{{^}}cannot find module definition 'Adder'}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder()>
}

// -----

// expected-note @+1 {{module declared here}}
func.func private @Adder()
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op symbol reference 'Adder' isn't a systemc module}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder()>
}

// -----

// The module names are compared before the ports are looked at.
// expected-note @+1 {{module declared here}}
systemc.module @Adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>) {}
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op module names must match; expected 'Adder' but got 'Other'}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Other(a: !systemc.in<i32>)>
}

// -----

// expected-note @+1 {{module declared here}}
systemc.module @Adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>) {}
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op has a wrong number of ports; expected 2 but got 3}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, b: !systemc.in<i32>, c: !systemc.in<i32>)>
}

// -----

// Ports in another order: the first index whose types differ is reported.
// expected-note @+1 {{module declared here}}
systemc.module @Adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>, %sum: !systemc.out<i32>) {}
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op port type #1 must be '!systemc.in<i32>', but got '!systemc.out<i32>'}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, sum: !systemc.out<i32>, b: !systemc.in<i32>)>
}

// -----

// Types are compared by identity: an alias of the module's port type differs.
// expected-note @+1 {{module declared here}}
systemc.module @Adder (%a: !systemc.in<i32>) {}
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op port type #0 must be '!systemc.in<i32>', but got '!hw.typealias<@types::@in32, !systemc.in<i32>>'}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !hw.typealias<@types::@in32, !systemc.in<i32>>)>
}

// -----

// Types agree, names do not: a port's type is compared before its name.
// expected-note @+1 {{module declared here}}
systemc.module @Adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>) {}
systemc.module @top () {
  // expected-error @+1 {{'systemc.instance.decl' op port name #0 must be "a", but got "b"}}
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(b: !systemc.in<i32>, a: !systemc.in<i32>)>
}

// -----

// Every instance is checked, not only the first.
systemc.module @Adder (%a: !systemc.in<i32>) {}
// expected-note @+1 {{module declared here}}
systemc.module @Counter (%clk: !systemc.in<i1>) {}
systemc.module @top () {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  // expected-error @+1 {{'systemc.instance.decl' op port name #0 must be "clk", but got "clock"}}
  %counter = systemc.instance.decl @Counter : !systemc.module<Counter(clock: !systemc.in<i1>)>
}
