// A global named as MLIR's emitter names a function's locals: in the
// function MLIR writes, its parameter `v1` hides the global, and the
// function reads the parameter instead. In a body ours reads the global.
// REFUSED: file-scope: 'emitc.get_global' refers to @v1
// DRIVER: print(read(2));
// EXPECT: 42

emitc.global @v1 : i32 = 40

emitc.func @read(%a: i32) -> i32 {
  %g = emitc.get_global @v1 : !emitc.lvalue<i32>
  %v = emitc.load %g : !emitc.lvalue<i32>
  %r = emitc.add %a, %v : (i32, i32) -> i32
  emitc.return %r : i32
}
