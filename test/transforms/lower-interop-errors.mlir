// RUN: systemc-opt %s -split-input-file --systemc-lower-interop -verify-diagnostics

// Ports that no C++ integer member of a Verilator model holds: each bad
// instance is reported, and the one with good ports is left as it is.
hw.module.extern @Wide(in d: i65, out q: i8)
hw.module.extern @WideOut(in d: i8, out q: i128)
hw.module.extern @Float(in d: f32)
hw.module.extern @Zero(out q: i0)
hw.module.extern @Good(in d: i64, out q: i1)
systemc.module @m () {
  %f = systemc.func {
    %w = systemc.cpp.variable : i65
    %b = systemc.cpp.variable : i8
    %x = systemc.cpp.variable : f32
    %g = systemc.cpp.variable : i64
    // expected-error @+1 {{'systemc.interop.verilated' op port 'd' of hardware module 'Wide' has type i65, which a Verilator model cannot hold as a C++ integer (at most 64 bits)}}
    %0 = systemc.interop.verilated "w" @Wide (d: %w: i65) -> (q: i8)
    // expected-error @+1 {{port 'q' of hardware module 'WideOut' has type i128, which a Verilator model cannot hold as a C++ integer (at most 64 bits)}}
    %1 = systemc.interop.verilated "o" @WideOut (d: %b: i8) -> (q: i128)
    // expected-error @+1 {{port 'd' of hardware module 'Float' has type f32, which a Verilator model cannot hold as a C++ integer (an integer of 1 to 64 bits)}}
    systemc.interop.verilated "f" @Float (d: %x: f32) -> ()
    // expected-error @+1 {{port 'q' of hardware module 'Zero' has type i0, which a Verilator model cannot hold as a C++ integer (an integer of 1 to 64 bits)}}
    %2 = systemc.interop.verilated "z" @Zero () -> (q: i0)
    %3 = systemc.interop.verilated "g" @Good (d: %g: i64) -> (q: i1)
  }
}

// -----

// An inout port of the hardware type has no C++ integer member either.
hw.module.extern @Bus(in d: !hw.inout<i8>)
systemc.module @m () {
  %f = systemc.func {
    %v = systemc.cpp.variable : !hw.inout<i8>
    // expected-error @+1 {{port 'd' of hardware module 'Bus' has type !hw.inout<i8>, which a Verilator model cannot hold as a C++ integer}}
    systemc.interop.verilated "b" @Bus (d: %v: !hw.inout<i8>) -> ()
  }
}

// -----

// Outside any module there is no owner for the model.
hw.module.extern @P(in d: i8)
systemc.cpp.func @helper(%x: i8) {
  // expected-error @+1 {{'systemc.interop.verilated' op instance 'p' of hardware module 'P' must be inside a 'systemc.module', which owns the generated model}}
  systemc.interop.verilated "p" @P (d: %x: i8) -> ()
  systemc.cpp.return
}

// -----

hw.module.extern @P(in d: i8)
func.func @f(%x: i8) {
  // expected-error @+1 {{must be inside a 'systemc.module', which owns the generated model}}
  systemc.interop.verilated "p" @P (d: %x: i8) -> ()
  return
}

// -----

// Directly in the module body it has no place to be evaluated.
hw.module.extern @P(in d: i8)
systemc.module @m () {
  %x = systemc.cpp.variable : i8
  // expected-error @+1 {{instance 'p' of hardware module 'P' must be inside a constructor, destructor or member function of its 'systemc.module', where it is evaluated}}
  systemc.interop.verilated "p" @P (d: %x: i8) -> ()
}

// -----

// An unnamed port has no member in the model.
hw.module.extern @Anon(out "": i1)
systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{has an output port without a name}}
    %0 = systemc.interop.verilated "a" @Anon () -> ("": i1)
  }
}

// -----

// A module name that is no C++ identifier gives no class name.
hw.module.extern @"my.core"(in d: i8)
systemc.module @m () {
  %f = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @+1 {{hardware module name 'my.core' is no C++ identifier, so its Verilator model has no class name}}
    systemc.interop.verilated "c" @"my.core" (d: %x: i8) -> ()
  }
}
