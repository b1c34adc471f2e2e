// Text that goes into the code as it stands: emitc.include, emitc.verbatim
// at file scope and in a body, with arguments in its format, and literals.
// DRIVER: print(formatted(5)); print(with_macro());

emitc.include <"cstdio">
emitc.include <"climits">
emitc.verbatim "#define SCALE(x) ((x) * 3)"
emitc.verbatim "static int32_t last_value = 0;"

emitc.func @formatted(%a: i32) -> i32 {
  %v = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
  emitc.verbatim "{} = SCALE({}); last_value = {{1};" args %v, %a : !emitc.lvalue<i32>, i32
  %r = emitc.load %v : !emitc.lvalue<i32>
  emitc.return %r : i32
}

emitc.func @with_macro() -> i32 {
  %m = emitc.literal "SCALE(CHAR_BIT)" : i32
  %l = emitc.literal "last_value" : i32
  %s = emitc.add %m, %l : (i32, i32) -> i32
  emitc.return %s : i32
}
