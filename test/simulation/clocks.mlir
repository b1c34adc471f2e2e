// Clocks of every kind, each watched by a method that prints its value and
// the time whenever it changes: clocks.cpp builds the same with sc_clock by
// hand (from sc_time values), and the two must print the same.

systemc.module @clocks () {
  %plain = systemc.clock period 10 ns
  %short = systemc.clock period 8 ns duty 0.25
  %late = systemc.clock period 6 ns start 3 ns negedge_first
  %offset = systemc.clock period 2.5 ns start 1 ns
  %slow = systemc.clock period 0.02 us duty 0.75 start 4000 ps

  %watch_plain = systemc.func {
    %v = systemc.signal.read %plain : !systemc.signal<i1>
    %t = systemc.time ns : f64
    emitc.call_opaque "printf"(%t, %v) {args = ["%6.2f plain %d\n", 0 : index, 1 : index]} : (f64, i1) -> ()
  }
  %watch_short = systemc.func {
    %v = systemc.signal.read %short : !systemc.signal<i1>
    %t = systemc.time ns : f64
    emitc.call_opaque "printf"(%t, %v) {args = ["%6.2f short %d\n", 0 : index, 1 : index]} : (f64, i1) -> ()
  }
  %watch_late = systemc.func {
    %v = systemc.signal.read %late : !systemc.signal<i1>
    %t = systemc.time ns : f64
    emitc.call_opaque "printf"(%t, %v) {args = ["%6.2f late %d\n", 0 : index, 1 : index]} : (f64, i1) -> ()
  }
  %watch_offset = systemc.func {
    %v = systemc.signal.read %offset : !systemc.signal<i1>
    %t = systemc.time ns : f64
    emitc.call_opaque "printf"(%t, %v) {args = ["%6.2f offset %d\n", 0 : index, 1 : index]} : (f64, i1) -> ()
  }
  %watch_slow = systemc.func {
    %v = systemc.signal.read %slow : !systemc.signal<i1>
    %t = systemc.time ns : f64
    emitc.call_opaque "printf"(%t, %v) {args = ["%6.2f slow %d\n", 0 : index, 1 : index]} : (f64, i1) -> ()
  }

  systemc.ctor {
    systemc.method %watch_plain
    systemc.sensitive %plain : !systemc.signal<i1>
    systemc.method %watch_short
    systemc.sensitive %short : !systemc.signal<i1>
    systemc.method %watch_late
    systemc.sensitive %late : !systemc.signal<i1>
    systemc.method %watch_offset
    systemc.sensitive %offset : !systemc.signal<i1>
    systemc.method %watch_slow
    systemc.sensitive %slow : !systemc.signal<i1>
  }
}

systemc.main @clocks for 60 ns
