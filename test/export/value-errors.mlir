// Setting bits of what denotes no variable or member has no C++ form that
// means what the IR says: an error at the operation, and no header.
// RUN: systemc-translate --export-systemc %s -split-input-file -verify-diagnostics

systemc.cpp.func @to_parameter(%x: !systemc.uint<8>, %b: i1) -> !systemc.uint<8> {
  // expected-error @below {{'systemc.bit.set' writes to a value that denotes no variable or member; in C++ it would change a temporary or a parameter, and the IR's later uses would not read what it writes}}
  systemc.bit.set %x[0] = %b : !systemc.uint<8>, i1
  systemc.cpp.return %x : !systemc.uint<8>
}

// -----

systemc.cpp.func @to_temporary(%x: !systemc.uint<8>, %y: !systemc.uint<4>) {
  %t = systemc.add %x, %x : (!systemc.uint<8>, !systemc.uint<8>) -> !systemc.uint<8>
  // expected-error @below {{'systemc.range.set' writes to a value that denotes no variable or member}}
  systemc.range.set %t[3, 0] = %y : !systemc.uint<8>, !systemc.uint<4>
  systemc.cpp.return
}
