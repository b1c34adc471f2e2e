//===- LoopOps.td - Endless loops, break and continue -------*- tablegen -*-===//
//
// The loop a thread is made of, `while (true) { ... }`, with `break` and
// `continue`, as the project's own operations. Generated and registered
// with the process operations.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LOOPOPS_TD
#define TRELM_SYSTEMC_LOOPOPS_TD

include "systemc/SystemCOpBase.td"

def LoopOpDocGroup : OpDocGroup {
  let summary = "Endless loops";
  let description = [{
    The loop that a thread process is made of, as C++ writes it: `while
    (true) { ... }`, left with `break` and started over with `continue`
    from anywhere in its body, also from inside an `emitc.if`. A body of
    the dialect is one block, as a C++ body is a list of statements: the
    loop keeps its body one block and its exits statements, so that it
    comes out as it is written, without a flag. (`scf.while` has no
    `break`; `cf` branches make a body of several blocks, which has no
    statement form.)

    A loop and its exits declare no memory effects: MLIR takes them as
    operations that may do anything, so nothing moves or merges across
    them and none is removed as dead.
  }];
}

let opDocGroup = LoopOpDocGroup in {

def LoopOp : SystemCOp<"cpp.loop", [SingleBlock, NoTerminator]> {
  let summary = "An endless loop";
  let description = [{
    Runs its body again and again, as `while (true) { ... }` does, until a
    `systemc.cpp.break` leaves it. A thread process waits in it; a method
    process must return, so a loop that no `systemc.cpp.break` leaves is an
    error in a member function registered as a method.

    ```mlir
    systemc.cpp.loop {
      systemc.wait
      %v = systemc.signal.read %valid : !systemc.in<i1>
      emitc.if %v {
        systemc.cpp.break
      }
    }
    ```
  }];
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "attr-dict-with-keyword $body";
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins), [{
      $_state.addRegion()->emplaceBlock();
    }]>
  ];
}

// Leaves or restarts the nearest enclosing loop. C++ ties `break` and
// `continue` to the innermost loop or `switch` around them, so no C++ loop
// or `switch` may stand between the two.
class LoopExitOp<string mnemonic, string cpp, string summaryText,
                 string meaning>
    : SystemCOp<mnemonic> {
  let summary = summaryText;
  let description = [{
    }] # meaning # [{,
    as `}] # cpp # [{;` does; what follows it in its block does not run. It
    stands in the loop's body or in an `emitc.if` in it, but not in an
    `emitc.for`, `emitc.do` or `emitc.switch` in it, to which C++ would tie
    it.

    ```mlir
    systemc.cpp.loop {
      %v = systemc.signal.read %valid : !systemc.in<i1>
      emitc.if %v {
        systemc.}] # mnemonic # [{
      }
      systemc.wait
    }
    ```
  }];
  let assemblyFormat = "attr-dict";
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    /// The loop this leaves or restarts; null where there is none.
    ::trelm::systemc::LoopOp getLoop();
  }];
}

def BreakOp : LoopExitOp<"cpp.break", "break", "Leave the enclosing loop",
    "Leaves the nearest `systemc.cpp.loop` around it">;
def ContinueOp : LoopExitOp<"cpp.continue", "continue",
    "Start the next round of the enclosing loop",
    "Starts the next round of the nearest `systemc.cpp.loop` around it">;

} // opDocGroup

#endif // TRELM_SYSTEMC_LOOPOPS_TD
