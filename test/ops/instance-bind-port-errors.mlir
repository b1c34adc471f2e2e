// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// Parsing.

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{expected string}}
    systemc.instance.bind_port %adder[a] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{port name "b" not found in module}}
    systemc.instance.bind_port %adder["b"] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{expected a list of exactly 2 types, but got 1}}
    systemc.instance.bind_port %adder["a"] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{expected a list of exactly 2 types, but got 3}}
    systemc.instance.bind_port %adder["a"] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>, i32
  }
}

// -----

// The types resolve the operands before anything else looks at them.
// expected-note @+1 {{prior use here}}
systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{use of value '%in' expects different type than prior uses: '!systemc.in<i8>' vs '!systemc.in<i32>'}}
    systemc.instance.bind_port %adder["a"] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i8>
  }
}

// -----

// An instance operand that is no module has no ports to name.
systemc.module @top (%in: !systemc.in<i32>) {
  systemc.ctor {
    // expected-error @+1 {{operand #0 must be a SystemC module type, but got '!systemc.in<i32>'}}
    systemc.instance.bind_port %in["a"] to %in : !systemc.in<i32>, !systemc.in<i32>
  }
}

// -----

// The port name is the one spelling of the port.
systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'portId' is given by the port name and must not be in the attribute dictionary}}
    systemc.instance.bind_port %adder["a"] to %in {portId = 0 : index} : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>
  }
}

// -----

// A name listed twice binds the first port of that name: here the one whose
// base type does not match.
systemc.module @top (%in: !systemc.in<i8>) {
  %twice = systemc.instance.decl @Twice : !systemc.module<Twice(a: !systemc.in<i32>, a: !systemc.in<i8>)>
  systemc.ctor {
    // expected-error @+1 {{'!systemc.in<i32>' port cannot be bound to '!systemc.in<i8>' channel due to base type mismatch}}
    systemc.instance.bind_port %twice["a"] to %in : !systemc.module<Twice(a: !systemc.in<i32>, a: !systemc.in<i8>)>, !systemc.in<i8>
  }
}

// -----

// Invariants, in the order they are checked.

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  // expected-error @+1 {{'systemc.instance.bind_port' op expects parent op 'systemc.ctor'}}
  systemc.instance.bind_port %adder["a"] to %in : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op requires attribute 'portId'}}
    "systemc.instance.bind_port"(%adder, %in) : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op attribute 'portId' failed to satisfy constraint: index attribute}}
    "systemc.instance.bind_port"(%adder, %in) <{portId = 0 : i64}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op operand #0 must be a SystemC module type, but got '!systemc.in<i32>'}}
    "systemc.instance.bind_port"(%in, %in) <{portId = 0 : index}> : (!systemc.in<i32>, !systemc.in<i32>) -> ()
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op operand #1 must be a SystemC sc_in<T> type or a SystemC sc_inout<T> type or a SystemC sc_out<T> type or a SystemC sc_signal<T> type, but got '!systemc.module<Adder(a: !systemc.in<i32>)>'}}
    "systemc.instance.bind_port"(%adder, %adder) <{portId = 0 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.module<Adder(a: !systemc.in<i32>)>) -> ()
  }
}

// -----

// Channels are taken by their exact class: an alias of a port type is none.
systemc.module @top (%in: !hw.typealias<@types::@in32, !systemc.in<i32>>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op operand #1 must be a SystemC sc_in<T> type}}
    "systemc.instance.bind_port"(%adder, %in) <{portId = 0 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !hw.typealias<@types::@in32, !systemc.in<i32>>) -> ()
  }
}

// -----

// The binding rules.

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>, b: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op port #5 does not exist, there are only 2 ports}}
    "systemc.instance.bind_port"(%adder, %in) <{portId = 5 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>, b: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
  }
}

// -----

// The index is read as an unsigned number.
systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op port #18446744073709551615 does not exist, there are only 1 ports}}
    "systemc.instance.bind_port"(%adder, %in) <{portId = -1 : index}> : (!systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.in<i32>) -> ()
  }
}

// -----

// A module without ports has none to bind.
systemc.module @top (%in: !systemc.in<i32>) {
  %empty = systemc.instance.decl @Empty : !systemc.module<Empty()>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op port #0 does not exist, there are only 0 ports}}
    "systemc.instance.bind_port"(%empty, %in) <{portId = 0 : index}> : (!systemc.module<Empty()>, !systemc.in<i32>) -> ()
  }
}

// -----

// Base types are compared before directions.
systemc.module @top () {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  %narrow = systemc.signal : !systemc.signal<i8>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op '!systemc.in<i32>' port cannot be bound to '!systemc.signal<i8>' channel due to base type mismatch}}
    systemc.instance.bind_port %adder["a"] to %narrow : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.signal<i8>
  }
}

// -----

systemc.module @top (%out: !systemc.out<i8>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op '!systemc.in<i32>' port cannot be bound to '!systemc.out<i8>' channel due to base type mismatch}}
    systemc.instance.bind_port %adder["a"] to %out : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.out<i8>
  }
}

// -----

systemc.module @top (%out: !systemc.out<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(a: !systemc.in<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op '!systemc.in<i32>' port cannot be bound to '!systemc.out<i32>' channel due to port direction mismatch}}
    systemc.instance.bind_port %adder["a"] to %out : !systemc.module<Adder(a: !systemc.in<i32>)>, !systemc.out<i32>
  }
}

// -----

systemc.module @top (%in: !systemc.in<i32>) {
  %adder = systemc.instance.decl @Adder : !systemc.module<Adder(sum: !systemc.out<i32>)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op '!systemc.out<i32>' port cannot be bound to '!systemc.in<i32>' channel due to port direction mismatch}}
    systemc.instance.bind_port %adder["sum"] to %in : !systemc.module<Adder(sum: !systemc.out<i32>)>, !systemc.in<i32>
  }
}

// -----

// A port of a type that carries no value matches no channel.
systemc.module @top (%in: !systemc.in<i32>) {
  %raw = systemc.instance.decl @Raw : !systemc.module<Raw(a: i32)>
  systemc.ctor {
    // expected-error @+1 {{'systemc.instance.bind_port' op 'i32' port cannot be bound to '!systemc.in<i32>' channel due to base type mismatch}}
    systemc.instance.bind_port %raw["a"] to %in : !systemc.module<Raw(a: i32)>, !systemc.in<i32>
  }
}
