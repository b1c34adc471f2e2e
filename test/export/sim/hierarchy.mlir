// A top module that comes before the modules it instantiates, with
// instances named like their modules. The counter's clock is bound to the
// top's own input port, its value to a signal; the doubler reads that signal
// and drives the top's output port. A signal named `name` shares its name
// with sc_module's own member and must still be found as "top.name"; one
// named "copy 2" is found as "top.copy_2", as SystemC itself would rename
// it, without SystemC's warning.

!counter = !systemc.module<counter(clk: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>
!doubler = !systemc.module<doubler(in: !systemc.in<!systemc.uint<8>>, out: !systemc.out<!systemc.uint<8>>)>

systemc.module @top (%clk: !systemc.in<i1>, %total: !systemc.out<!systemc.uint<8>>) {
  %value = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %name = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %copy = systemc.signal "copy 2" named : !systemc.signal<!systemc.uint<8>>
  %counter = systemc.instance.decl @counter : !counter
  %doubler = systemc.instance.decl @doubler : !doubler

  // `name` and "copy 2" follow `value` one delta cycle later.
  %mirror = systemc.func {
    %v = systemc.signal.read %value : !systemc.signal<!systemc.uint<8>>
    systemc.signal.write %name, %v : !systemc.signal<!systemc.uint<8>>
    systemc.signal.write %copy, %v : !systemc.signal<!systemc.uint<8>>
  }

  systemc.ctor {
    systemc.instance.bind_port %counter["clk"] to %clk : !counter, !systemc.in<i1>
    systemc.instance.bind_port %counter["value"] to %value : !counter, !systemc.signal<!systemc.uint<8>>
    systemc.instance.bind_port %doubler["in"] to %value : !doubler, !systemc.signal<!systemc.uint<8>>
    systemc.instance.bind_port %doubler["out"] to %total : !doubler, !systemc.out<!systemc.uint<8>>
    systemc.method %mirror
    systemc.sensitive %value : !systemc.signal<!systemc.uint<8>>
  }
}

systemc.module @doubler (%in: !systemc.in<!systemc.uint<8>>, %out: !systemc.out<!systemc.uint<8>>) {
  %double = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<!systemc.uint<8>>
    %w = systemc.convert %v : (!systemc.uint<8>) -> i16
    %two = "emitc.constant"() <{value = 2 : i16}> : () -> i16
    %p = emitc.mul %w, %two : (i16, i16) -> i16
    %r = systemc.convert %p : (i16) -> !systemc.uint<8>
    systemc.signal.write %out, %r : !systemc.out<!systemc.uint<8>>
  }
  systemc.ctor {
    systemc.method %double
    systemc.sensitive %in : !systemc.in<!systemc.uint<8>>
  }
}

// Counts rising clock edges.
systemc.module @counter (%clk: !systemc.in<i1>, %value: !systemc.out<!systemc.uint<8>>) {
  %count = systemc.cpp.variable : i16
  %tick = systemc.func {
    %rising = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %rising {
      %one = "emitc.constant"() <{value = 1 : i16}> : () -> i16
      %next = emitc.add %count, %one : (i16, i16) -> i16
      systemc.cpp.assign %count = %next : i16
      %v = systemc.convert %count : (i16) -> !systemc.uint<8>
      systemc.signal.write %value, %v : !systemc.out<!systemc.uint<8>>
    }
  }
  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
