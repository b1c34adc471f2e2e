// The interface of an 8-bit counter: its ports and the signal that holds its
// count, written as the types a SystemC model of it is made of.
func.func private @counter_ports(!systemc.in<i1>, !systemc.in<i1>, !systemc.out<!systemc.uint<8>>)
func.func private @counter_state(!systemc.signal<!systemc.uint<8>>)
func.func private @counter_instance(!systemc.module<counter(clk: !systemc.in<i1>, rst: !systemc.in<i1>, value: !systemc.out<!systemc.uint<8>>)>)
