// An 8-bit counter as a SystemC model: a module with clock, reset and value
// ports, a signal holding the count, a member function registered as a
// method process, and a constructor stating its sensitivity.
systemc.module @counter (%clk: !systemc.in<i1>, %rst: !systemc.in<i1>, %value: !systemc.out<!systemc.uint<8>>) {
  %count = systemc.signal : !systemc.signal<!systemc.uint<8>>

  %update = systemc.func {
    %current = systemc.signal.read %count : !systemc.signal<!systemc.uint<8>>
    systemc.signal.write %value, %current : !systemc.out<!systemc.uint<8>>
  }

  systemc.ctor {
    systemc.method %update
    systemc.sensitive %clk, %rst : !systemc.in<i1>, !systemc.in<i1>
    // Left empty by a front end; canonicalisation removes it.
    systemc.sensitive
  }
}
