systemc.module @counter (%clk: !systemc.in<i1>, %value: !systemc.out<!systemc.uint<8>>) {
  %count = systemc.signal : !systemc.signal<!systemc.uint<8>>
  %update = systemc.func {
    %0 = systemc.signal.read %count : !systemc.signal<!systemc.uint<8>>
    systemc.signal.write %value, %0 : !systemc.out<!systemc.uint<8>>
  }
  systemc.ctor {
    systemc.method %update
    systemc.sensitive %clk : !systemc.in<i1>
  }
}
