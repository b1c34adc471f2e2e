// RUN: systemc-opt %s -split-input-file --systemc-lower-interop -verify-diagnostics

// Ports that a Verilator model has no member for, and ports behind a type
// alias whose value passes through a conversion: each bad instance is
// reported, and the ones with good ports (any width, an alias of a type that
// is copied as it is) are left as they are.
!s12 = !hw.typealias<@s::@s12, i12>
!u12 = !hw.typealias<@s::@u12, ui12>
!w = !hw.typealias<@s::@w, ui65>
hw.module.extern @Float(in d: f32)
hw.module.extern @Zero(out q: i0)
hw.module.extern @Aliased(in d: !s12, out q: !u12)
hw.module.extern @AliasedWide(out q: !w)
hw.module.extern @Good(in d: !u12, out q: i200)
systemc.module @m () {
  %f = systemc.func {
    %x = systemc.cpp.variable : f32
    %s = systemc.cpp.variable : !s12
    %u = systemc.cpp.variable : !u12
    // expected-error @+1 {{'systemc.interop.verilated' op port 'd' of hardware module 'Float' has type f32, which a Verilator model cannot hold: its ports are integers of one bit or more}}
    systemc.interop.verilated "f" @Float (d: %x: f32) -> ()
    // expected-error @+1 {{port 'q' of hardware module 'Zero' has type i0, which a Verilator model cannot hold: its ports are integers of one bit or more}}
    %0 = systemc.interop.verilated "z" @Zero () -> (q: i0)
    // expected-error @+1 {{port 'd' of hardware module 'Aliased' has type !hw.typealias<@s::@s12, i12>, whose value passes to or from the model converted, which 'systemc.convert' does not do through a type alias: give the port type 'i12' itself}}
    %1 = systemc.interop.verilated "a" @Aliased (d: %s: !s12) -> (q: !u12)
    // expected-error @+1 {{port 'q' of hardware module 'AliasedWide' has type !hw.typealias<@s::@w, ui65>, whose value passes to or from the model converted}}
    %2 = systemc.interop.verilated "w" @AliasedWide () -> (q: !w)
    %3 = systemc.interop.verilated "g" @Good (d: %u: !u12) -> (q: i200)
  }
}

// -----

// An inout port of the hardware type has no member either.
hw.module.extern @Bus(in d: !hw.inout<i8>)
systemc.module @m () {
  %f = systemc.func {
    %v = systemc.cpp.variable : !hw.inout<i8>
    // expected-error @+1 {{port 'd' of hardware module 'Bus' has type !hw.inout<i8>, which a Verilator model cannot hold}}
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

// -----

// A port whose member is a macro where the model's header stands (`EOF`)
// has no member that the lowered IR could reach.
hw.module.extern @core(in d: i8, out EOF: i8)
systemc.module @m () {
  %f = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @+1 {{port 'EOF' of hardware module 'core' is the member 'EOF' of its Verilator model, which no C++ reaches}}
    %o = systemc.interop.verilated "c" @core (d: %x: i8) -> (EOF: i8)
  }
}
