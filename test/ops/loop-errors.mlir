// RUN: systemc-opt %s -split-input-file -verify-diagnostics

// An exit needs a loop around it, in its own function.
systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.cpp.break' op must be inside a 'systemc.cpp.loop' of its function}}
    systemc.cpp.break
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    systemc.cpp.loop {
      systemc.wait
    }
  }
  systemc.ctor {
    systemc.thread %f
    // expected-error @+1 {{'systemc.cpp.continue' op must be inside a 'systemc.cpp.loop' of its function}}
    systemc.cpp.continue
  }
}

// -----

// C++ ties `break` and `continue` to the loop or `switch` nearest to them:
// none may stand between an exit and its loop.
systemc.module @m () {
  %f = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    systemc.cpp.loop {
      systemc.wait
      // expected-note @+1 {{the 'emitc.for' is here}}
      emitc.for %i = %zero to %one step %one : i32 {
        // expected-error @+1 {{'systemc.cpp.break' op stands in 'emitc.for' inside its loop, which C++ would tie 'break' to: it must stand in the loop's body or in an 'emitc.if' in it}}
        systemc.cpp.break
      }
    }
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    systemc.cpp.loop {
      systemc.wait
      // expected-note @+1 {{the 'emitc.switch' is here}}
      emitc.switch %zero : i32
      case 1 {
        // expected-error @+1 {{'systemc.cpp.continue' op stands in 'emitc.switch' inside its loop, which C++ would tie 'continue' to}}
        systemc.cpp.continue
        emitc.yield
      }
      default {
        emitc.yield
      }
    }
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    systemc.cpp.loop {
      systemc.wait
      // expected-note @+1 {{the 'emitc.do' is here}}
      emitc.do {
        // expected-error @+1 {{'systemc.cpp.break' op stands in 'emitc.do' inside its loop}}
        systemc.cpp.break
      } while {
        %c = emitc.expression : () -> i1 {
          %t = "emitc.constant"() <{value = true}> : () -> i1
          emitc.yield %t : i1
        }
        emitc.yield %c : i1
      }
    }
  }
}

// -----

// A method returns each time it runs: a loop nothing leaves hangs the
// simulation in it.
systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.cpp.loop' op never ends: no 'systemc.cpp.break' leaves it, but member function 'f' is registered as a method process, which must return each time it runs}}
    systemc.cpp.loop {
      // Leaves the inner loop only.
      systemc.cpp.loop {
        systemc.cpp.break
      }
    }
  }
  systemc.ctor {
    // expected-note @+1 {{registered as a method here}}
    systemc.method %f
  }
}

// -----

systemc.module @m () {
  %f = systemc.func {
    // expected-error @+1 {{'systemc.cpp.loop' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
    "systemc.cpp.loop"() ({}) : () -> ()
  }
}
