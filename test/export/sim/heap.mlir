// A heap object that the constructor creates, a method process updates
// through member accesses (arrow to the object, dot into a member struct,
// a method called through its access) and the destructor deletes. The
// object's type comes with the model; its destructor reports what it holds.

emitc.include <"iostream">
emitc.verbatim "struct Point {\n  int32_t x = 0;\n  int32_t y = 0;\n};"
emitc.verbatim "struct Tally {\n  explicit Tally(int32_t start) : hits(start) {}\n  ~Tally() { std::cout << \"~Tally hits=\" << hits << \" last=(\" << last.x << \", \" << last.y << \") bumps=\" << bumps << \"\\n\"; }\n  int32_t scaled(int32_t k) { ++bumps; return hits * k; }\n  int32_t hits;\n  Point last;\n  int32_t bumps = 0;\n};"

!tally = !emitc.ptr<!emitc.opaque<"Tally">>

systemc.module @tracker (%in: !systemc.in<i32>, %out: !systemc.out<i32>) {
  %tally = systemc.cpp.variable : !tally

  %update = systemc.func {
    %v = systemc.signal.read %in : !systemc.in<i32>
    %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %hits = systemc.cpp.member_access %tally arrow "hits" : (!tally) -> i32
    %next = emitc.add %hits, %one : (i32, i32) -> i32
    systemc.cpp.assign %hits = %next : i32
    %last = systemc.cpp.member_access %tally arrow "last" : (!tally) -> !emitc.opaque<"Point">
    %x = systemc.cpp.member_access %last dot "x" : (!emitc.opaque<"Point">) -> i32
    systemc.cpp.assign %x = %v : i32
    // `hits` is the member: this sees the incremented value.
    %y = systemc.cpp.member_access %last dot "y" : (!emitc.opaque<"Point">) -> i32
    systemc.cpp.assign %y = %hits : i32
    %scaled = systemc.cpp.member_access %tally arrow "scaled" : (!tally) -> ((i32) -> i32)
    %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    %r = systemc.cpp.call_indirect %scaled(%ten) : (i32) -> i32
    systemc.signal.write %out, %r : !systemc.out<i32>
  }

  systemc.ctor {
    %start = "emitc.constant"() <{value = 100 : i32}> : () -> i32
    %p = systemc.cpp.new(%start) : (i32) -> !tally
    systemc.cpp.assign %tally = %p : !tally
    systemc.method %update
    systemc.sensitive %in : !systemc.in<i32>
  }

  systemc.cpp.destructor {
    systemc.cpp.delete %tally : !tally
  }
}
