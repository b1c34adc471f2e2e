// An f16 constant, which MLIR's emitter writes with the suffix `f16` that
// C++17 lacks; in a body it is `_Float16(...)`.
// REFUSED: file-scope: 'emitc.constant' of an f16 number has no C++17 form
// DRIVER: print(scaled(2.0f));
// EXPECT: 5

emitc.func @scaled(%a: f32) -> f32 {
  %c = "emitc.constant"() <{value = 2.5 : f16}> : () -> f16
  %w = emitc.cast %c : f16 to f32
  %r = emitc.mul %a, %w : (f32, f32) -> f32
  emitc.return %r : f32
}
