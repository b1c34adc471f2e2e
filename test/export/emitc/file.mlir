// emitc.file: a C++ file of its own, which MLIR's emitter writes only when
// asked for its id; the functions beside it come out.
// DRIVER: print(outside(2));

emitc.file "helpers" {
  emitc.func @inside(%a: i32) -> i32 {
    emitc.return %a : i32
  }
}

emitc.func @outside(%a: i32) -> i32 {
  %0 = emitc.add %a, %a : (i32, i32) -> i32
  emitc.return %0 : i32
}
