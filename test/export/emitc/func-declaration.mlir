// A func.func declaration of a function the program defines elsewhere.
// MLIR's emitter writes it as an empty definition without parameters,
// which the call does not compile against; here it is a prototype.
// DEFINE: int32_t external(int32_t a) { return a * a; }
// DRIVER: print(call_external(8));
// EXPECT: 64

func.func private @external(i32) -> i32

func.func @call_external(%a: i32) -> i32 {
  %0 = func.call @external(%a) : (i32) -> i32
  func.return %0 : i32
}
