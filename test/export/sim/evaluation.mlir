// Evaluation as the IR says it: a loop's bound is read once even when the
// body changes what it was read from; negated negative values; an object
// name with a tab in it, which SystemC would rewrite with a warning, is
// written as SystemC writes it, so elaboration is silent and finds it.

systemc.cpp.func @trips(%n: index) -> index {
  %count = systemc.cpp.variable %n : index
  %zero = "emitc.constant"() <{value = 0 : index}> : () -> index
  %trips = systemc.cpp.variable %zero : index
  %one = "emitc.constant"() <{value = 1 : index}> : () -> index
  emitc.for %i = %zero to %count step %one {
    %less = emitc.sub %count, %one : (index, index) -> index
    systemc.cpp.assign %count = %less : index
    %more = emitc.add %trips, %one : (index, index) -> index
    systemc.cpp.assign %trips = %more : index
  }
  systemc.cpp.return %trips : index
}

systemc.cpp.func @negate() -> f64 {
  %c = "emitc.constant"() <{value = -1.5 : f64}> : () -> f64
  %n = emitc.unary_minus %c : (f64) -> f64
  %lit = emitc.literal "-2" : i32
  %m = emitc.unary_minus %lit : (i32) -> i32
  %mf = emitc.cast %m : i32 to f64
  %r = emitc.add %n, %mf : (f64, f64) -> f64
  systemc.cpp.return %r : f64
}

systemc.module @top () {
  %tabbed = systemc.signal "a\09b" named : !systemc.signal<i32>
}
