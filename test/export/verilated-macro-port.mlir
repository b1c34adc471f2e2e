// A port named like an object-like macro that the header's includes define
// (`F_OK`, `errno`, `SC_VERSION`, Verilator's `VL_MT_SAFE`) has a member in
// Verilator's model that no C++ reaches: `model->F_OK` is `model->0`. That
// is an error at the instance, not a header that does not compile. A
// function-like macro (`assert`) is no such port: its name is the macro only
// before a `(`.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

hw.module.extern @Core(in F_OK: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @below {{'systemc.interop.verilated' op port 'F_OK' of hardware module 'Core' is the member 'F_OK' of its Verilator model, which no C++ reaches: 'F_OK' is a macro of the headers the model's header sees; rename the port}}
    systemc.interop.verilated "core" @Core (F_OK: %x: i8) -> ()
  }
}

// -----

hw.module.extern @Core(in a: i8, out errno: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @below {{port 'errno' of hardware module 'Core' is the member 'errno'}}
    %e = systemc.interop.verilated "core" @Core (a: %x: i8) -> (errno: i8)
  }
}

// -----

hw.module.extern @Core(in VL_MT_SAFE: i8)
systemc.module @top () {
  %run = systemc.func {
    %x = systemc.cpp.variable : i8
    // expected-error @below {{port 'VL_MT_SAFE' of hardware module 'Core' is the member 'VL_MT_SAFE'}}
    systemc.interop.verilated "core" @Core (VL_MT_SAFE: %x: i8) -> ()
  }
}
