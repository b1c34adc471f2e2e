//===- FifoOps.td - FIFO channels ---------------------------*- tablegen -*-===//
//
// SystemC's FIFO channel `sc_fifo<T>` as the project's own operations: the
// member channel with its name and depth, blocking and non-blocking reads
// and writes, its fill counts and its two events. Generated and registered
// with the process operations.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_FIFOOPS_TD
#define TRELM_SYSTEMC_FIFOOPS_TD

include "systemc/SystemCOpBase.td"

def FifoOpDocGroup : OpDocGroup {
  let summary = "FIFO channels";
  let description = [{
    SystemC's FIFO channel, `sc_core::sc_fifo<T>`: a member of a module
    with a name and a depth (`systemc.fifo`), which the module's processes
    write and read. A blocking read or write waits while the FIFO is empty
    or full, so only a thread does it; the non-blocking ones say whether
    they happened, and a method may use them.

    A blocking access may let every other process run, and declares a
    write, as a wait does. A non-blocking access changes what this
    process's own `num_available` and `num_free` read at once (SystemC
    counts what a process read or wrote before the next update): it reads
    and writes the state of the FIFOs, which the counts read, so a count is
    never merged across it.
  }];
}

/// The filling of SystemC's FIFOs: how many values each holds, which a
/// process's own reads and writes change at once.
def FifoResource : Resource<"::trelm::systemc::FifoResource">;

/// A FIFO's access, with the type of what it carries inferred from the
/// FIFO's.
defvar fifoElement = "::llvm::cast<::trelm::systemc::FifoType>($_self)"
                     # ".getBaseType()";

let opDocGroup = FifoOpDocGroup in {

def FifoOp : SystemCOp<"fifo", [HasParent<"SCModuleOp">] # NameDeclTraits> {
  let summary = "Declare a SystemC FIFO channel";
  let description = [{
    Declares a FIFO channel, an `sc_core::sc_fifo<T>` member of the
    enclosing module that holds at most `depth` values and carries its name
    as its SystemC object name: `sc_core::sc_fifo<int8_t> chars{"chars",
    10};`. The name travels as the result's SSA name, or as a string after
    the operation's name. SystemC holds at least one value in a FIFO: a
    depth below 1 is an error.

    ```mlir
    %chars = systemc.fifo depth 10 : !systemc.fifo<i8>
    %fifo = systemc.fifo "Fifo1" depth 10 : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins StrAttr:$name, I32Attr:$depth);
  let results = (outs FifoType:$fifo);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) `depth` $depth attr-dict `:`
    qualified(type($fifo))
  }];
  let extraClassDefinition = nameDeclDefinition;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Blocking access
//===----------------------------------------------------------------------===//

// Waits while the FIFO is empty or full, letting every other process run:
// only in a member function that runs as a thread.
class BlockingFifoOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [MemoryEffects<[MemRead, MemWrite]>]> {
  let hasVerifier = 1;
}

def FifoReadOp : BlockingFifoOp<"fifo.read", [
    TypesMatchWith<"result is the value type of the FIFO", "fifo", "result",
                   fifoElement>
  ]> {
  let summary = "Read a value from a FIFO, waiting while it is empty";
  let description = [{
    Takes the oldest value out of `fifo`, waiting for one first while the
    FIFO holds none, as `fifo.read()` does. Only a thread waits: in a
    member function registered as a method it is an error.

    ```mlir
    %c = systemc.fifo.read %chars : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins FifoType:$fifo);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$fifo attr-dict `:` qualified(type($fifo))";
}

def FifoWriteOp : BlockingFifoOp<"fifo.write", [
    TypesMatchWith<"value is the value type of the FIFO", "fifo", "value",
                   fifoElement>
  ]> {
  let summary = "Write a value to a FIFO, waiting while it is full";
  let description = [{
    Puts `value` into `fifo`, waiting for room first while the FIFO is full,
    as `fifo.write(value)` does. Only a thread waits.

    ```mlir
    systemc.fifo.write %chars, %c : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins FifoType:$fifo, AnyType:$value);
  let assemblyFormat = "$fifo `,` $value attr-dict `:` qualified(type($fifo))";
}

//===----------------------------------------------------------------------===//
// Non-blocking access and the fill counts
//===----------------------------------------------------------------------===//

class NonBlockingFifoOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [
        MemoryEffects<[MemRead<FifoResource>, MemWrite<FifoResource>]>]>;

def FifoNbReadOp : NonBlockingFifoOp<"fifo.nb_read", [
    TypesMatchWith<"value is the value type of the FIFO", "fifo", "value",
                   fifoElement>
  ]> {
  let summary = "Read a value from a FIFO if it holds one";
  let description = [{
    Takes the oldest value out of `fifo` if it holds one, as
    `fifo.nb_read(v)` does, and never waits. `done` says whether it did;
    `value` is the value read, and the value type's default (zero) when
    nothing was.

    ```mlir
    %done, %c = systemc.fifo.nb_read %chars : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins FifoType:$fifo);
  let results = (outs I1:$done, AnyType:$value);
  let assemblyFormat = "$fifo attr-dict `:` qualified(type($fifo))";
}

def FifoNbWriteOp : NonBlockingFifoOp<"fifo.nb_write", [
    TypesMatchWith<"value is the value type of the FIFO", "fifo", "value",
                   fifoElement>
  ]> {
  let summary = "Write a value to a FIFO if it has room";
  let description = [{
    Puts `value` into `fifo` if it has room, as `fifo.nb_write(value)`
    does, and never waits. `done` says whether it did.

    ```mlir
    %done = systemc.fifo.nb_write %chars, %c : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins FifoType:$fifo, AnyType:$value);
  let results = (outs I1:$done);
  let assemblyFormat = "$fifo `,` $value attr-dict `:` qualified(type($fifo))";
}

class FifoCountOp<string mnemonic, string what>
    : SystemCOp<mnemonic, [MemoryEffects<[MemRead<FifoResource>]>]> {
  let summary = "How many " # what # " a FIFO has";
  let description = [{
    The number of }] # what # [{ that `fifo` has for this process, as
    `fifo.}] # !subst("fifo.", "", mnemonic) # [{()` says: the values
    written in this delta cycle are readable from the next one on, and the
    room that a read makes is free from the next one on, while what this
    process itself reads or writes counts at once.

    ```mlir
    %n = systemc.}] # mnemonic # [{ %chars : !systemc.fifo<i8>
    ```
  }];
  let arguments = (ins FifoType:$fifo);
  let results = (outs I32:$count);
  let assemblyFormat = "$fifo attr-dict `:` qualified(type($fifo))";
}

def FifoNumAvailableOp : FifoCountOp<"fifo.num_available",
                                     "values to read">;
def FifoNumFreeOp : FifoCountOp<"fifo.num_free", "free places">;

//===----------------------------------------------------------------------===//
// Events
//===----------------------------------------------------------------------===//

class FifoEventOp<string mnemonic, string when>
    : SystemCOp<mnemonic, [Pure]> {
  let summary = "The event of a FIFO notified " # when;
  let description = [{
    The event of `fifo` that is notified }] # when # [{, as
    `fifo.}] # !subst("fifo.", "", mnemonic) # [{()` gives it.

    ```mlir
    %e = systemc.}] # mnemonic # [{ %chars : !systemc.fifo<i8>
    systemc.wait.event %e
    ```
  }];
  let arguments = (ins FifoType:$fifo);
  let results = (outs EventType:$event);
  let assemblyFormat = "$fifo attr-dict `:` qualified(type($fifo))";
}

def FifoDataWrittenEventOp
    : FifoEventOp<"fifo.data_written_event",
                  "in the delta cycle after a value was written">;
def FifoDataReadEventOp
    : FifoEventOp<"fifo.data_read_event",
                  "in the delta cycle after a value was read">;

} // opDocGroup

#endif // TRELM_SYSTEMC_FIFOOPS_TD
