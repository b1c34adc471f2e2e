//===- ProcessOps.td - Clock edges, waits, stop ------------*- tablegen -*-===//
//
// What a clocked SystemC model is made of beside its processes: sensitivity
// to one edge of a clock, processes that do not run at the start, threads
// that wait, and the end of the simulation. These operations are the
// project's own additions to the dialect; they come after its first 23, in
// registration and in the reference page.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_PROCESSOPS_TD
#define TRELM_SYSTEMC_PROCESSOPS_TD

include "systemc/SystemCOpBase.td"
include "systemc/ProcessEnums.td"

def ProcessOpDocGroup : OpDocGroup {
  let summary = "Waits, clock edges and the end of simulation";
  let description = [{
    The project's own additions to the dialect, for what a clocked model is
    made of beside its processes: `sensitive << clk.pos()`,
    `dont_initialize()`, `wait(...)` and `sc_core::sc_stop()`. Each is an
    operation that the verifier checks and the emitter writes, so that a
    model needs no `emitc.verbatim` text for them.

    A wait lets every other process run, so a channel may hold another
    value after it. `systemc.signal.read` declares no memory effects (within
    one evaluation a channel's value does not change): MLIR's CSE merges two
    reads of the same channel even across a wait, and so changes what a
    thread that waits reads. Do not run CSE over the member functions of
    threads that wait and read a channel again after waiting.
  }];
}

/// What SystemC's kernel keeps about processes: which events start them,
/// whether they run at the start, whether the simulation goes on. Writing it
/// is an effect: DCE and CSE keep such operations as they stand.
def KernelResource : Resource<"::trelm::systemc::KernelResource">;

/// A port or signal with edges: one that carries `bool` or `sc_logic`, whose
/// events SystemC offers as `pos()` and `posedge_event()`. Output ports are
/// not read, so they have none.
def EdgeChannelType : Type<
  And<[ReadableChannelType.predicate,
      CPred<"::trelm::systemc::hasEdges("
            # "::trelm::systemc::getSignalBaseType($_self))">]>,
  "a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or "
  # "!systemc.logic">;

/// A port or signal that SystemC takes as a reset: one that carries `bool`,
/// of any direction (`reset_signal_is` takes an `sc_out<bool>` too).
def ResetChannelType : Type<
  And<[AnyChannelType.predicate,
      CPred<"::trelm::systemc::isBool("
            # "::trelm::systemc::getSignalBaseType($_self))">]>,
  "a SystemC sc_in<T>, sc_out<T>, sc_inout<T> or sc_signal<T> type carrying "
  # "i1">;

/// A length of time, in a time unit: what `sc_core::sc_time` is made of, a
/// number that converts to `double`.
def WaitDelayType : AnyTypeOf<[
  Type<And<[AnyInteger.predicate,
            CPred<"::llvm::cast<::mlir::IntegerType>($_self).getWidth() "
                  # "<= 64">]>,
       "integer of at most 64 bits">,
  F32, F64]>;

let opDocGroup = ProcessOpDocGroup in {

//===----------------------------------------------------------------------===//
// Sensitivity and initialisation
//===----------------------------------------------------------------------===//

// Stated in a constructor, for the process registered before.
class RegisteredProcessOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [HasParent<"CtorOp">,
                                    MemoryEffects<[MemWrite<KernelResource>]>]> {
  let hasVerifier = 1;
}

class EdgeSensitiveOp<string mnemonic, string edge, string finder>
    : RegisteredProcessOp<mnemonic> {
  let summary = "Make the last process sensitive to " # edge # " edges";
  let description = [{
    Adds the }] # edge # [{ edges of its operands to the static sensitivity
    of the process registered last in the constructor, as
    `sensitive << clk.}] # finder # [{()` does: the process runs when one of
    them goes }] # !if(!eq(finder, "pos"), "from 0 to 1", "from 1 to 0") # [{,
    not at every change. The operands are input and inout ports and signals
    of `i1` (`bool`) or `!systemc.logic`, the channels that have edges. An
    empty list is removed by canonicalisation.

    ```mlir
    systemc.ctor {
      systemc.method %update
      systemc.}] # mnemonic # [{ %clk : !systemc.in<i1>
      systemc.dont_initialize
    }
    ```
  }];
  let arguments = (ins Variadic<EdgeChannelType>:$sensitivities);
  let assemblyFormat = [{
    ($sensitivities^)? attr-dict (`:` qualified(type($sensitivities))^)?
  }];
  let hasCanonicalizeMethod = 1;
}

def SensitivePosOp : EdgeSensitiveOp<"sensitive.pos", "positive", "pos">;
def SensitiveNegOp : EdgeSensitiveOp<"sensitive.neg", "negative", "neg">;

def DontInitializeOp : RegisteredProcessOp<"dont_initialize"> {
  let summary = "Keep the last process from running at the start";
  let description = [{
    The SystemC `dont_initialize()` of a module constructor: the process
    registered last in the constructor does not run at the start of the
    simulation, only when its sensitivity says so.

    ```mlir
    systemc.ctor {
      systemc.method %update
      systemc.sensitive.pos %clk : !systemc.in<i1>
      systemc.dont_initialize
    }
    ```
  }];
  let assemblyFormat = "attr-dict";
}

//===----------------------------------------------------------------------===//
// Clocked threads and resets
//===----------------------------------------------------------------------===//

def CThreadOp : SystemCOp<"cthread", [
    HasParent<"CtorOp">, MemoryEffects<[MemWrite<KernelResource>]>
  ]> {
  let summary = "Register a member function as a clocked thread process";
  let description = [{
    Registers the member function behind the handle as a clocked thread
    process on one edge of `clock`, as `SC_CTHREAD(f, clk.pos())` does: the
    thread runs from the first such edge on, and every `systemc.wait` in it
    waits for the next one (`systemc.wait.cycles` for several). The clock
    is an input or inout port or a signal (a clock channel among them) of
    `i1` or `!systemc.logic`. SystemC takes the negative edge of a port
    only: a signal clocks a thread on its rising edge.

    Resets (`systemc.reset_signal_is`, `systemc.async_reset_signal_is`),
    `systemc.dont_initialize` and sensitivity that follow it apply to it, as
    to the process registered last.

    ```mlir
    systemc.ctor {
      systemc.cthread %consume, pos %clk : !systemc.in<i1>
      systemc.reset_signal_is %reset, false : !systemc.in<i1>
    }
    ```
  }];
  let arguments = (ins NullaryFunctionType:$funcHandle, ClockEdgeAttr:$edge,
                       EdgeChannelType:$clock);
  let assemblyFormat = [{
    $funcHandle `,` $edge $clock attr-dict `:` qualified(type($clock))
  }];
  let hasVerifier = 1;
}

class ResetOp<string mnemonic, string macro, string meaning>
    : RegisteredProcessOp<mnemonic> {
  let summary = "Reset the last process " # meaning;
  let description = [{
    Makes `channel` a reset of the process registered last in the
    constructor, active while it holds `level`, as `}] # macro # [{(rst,
    level)` does, with SystemC's meaning for each kind of process: a thread
    or clocked thread that is reset starts again from the top of its member
    function, and a method loses its dynamic sensitivity (`next_trigger`).
    }] # !if(!eq(mnemonic, "reset_signal_is"), [{
    The reset is synchronous: it acts where the process would run anyway,
    at an event of its static sensitivity (a clocked thread's clock edge)
    while the channel holds `level`.
    }], [{
    The reset is asynchronous: it acts as soon as the channel takes
    `level`, without waiting for the process's own events, and holds the
    process at its top for as long as it keeps it.
    }]) # [{
    The channel is a port or signal of `i1` (`bool`), of any direction.

    ```mlir
    systemc.ctor {
      systemc.cthread %step, pos %clk : !systemc.in<i1>
      systemc.}] # mnemonic # [{ %rst, true : !systemc.in<i1>
    }
    ```
  }];
  let arguments = (ins ResetChannelType:$channel, BoolAttr:$level);
  let assemblyFormat = [{
    $channel `,` $level attr-dict `:` qualified(type($channel))
  }];
}

def ResetSignalIsOp : ResetOp<"reset_signal_is", "reset_signal_is",
                              "synchronously">;
def AsyncResetSignalIsOp : ResetOp<"async_reset_signal_is",
                                   "async_reset_signal_is",
                                   "asynchronously">;

//===----------------------------------------------------------------------===//
// Waiting
//===----------------------------------------------------------------------===//

// In a member function that runs as a thread: a method process cannot wait.
// While the thread waits every other process runs, so everything in memory
// may change.
class WaitOpBase<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [MemoryEffects<[MemRead, MemWrite]>]> {
  let hasVerifier = 1;
}

def WaitOp : WaitOpBase<"wait"> {
  let summary = "Wait for the thread's static sensitivity";
  let description = [{
    Suspends the thread process that runs the enclosing member function
    until one of the events of its static sensitivity, as `wait()` does.
    Only a thread waits: a wait in a member function registered as a method
    is an error.

    ```mlir
    %run = systemc.func {
      systemc.wait
      systemc.signal.write %out, %v : !systemc.out<i8>
    }
    systemc.ctor {
      systemc.thread %run
      systemc.sensitive.pos %clk : !systemc.in<i1>
    }
    ```
  }];
  let assemblyFormat = "attr-dict";
}

def WaitTimeOp : WaitOpBase<"wait.time"> {
  let summary = "Wait for a length of time";
  let description = [{
    Suspends the thread process for `delay` units of time, as
    `wait(delay, sc_core::SC_NS)` does. The units are `fs`, `ps`, `ns`,
    `us`, `ms` and `s`; the delay is an integer of at most 64 bits or a
    32-bit or 64-bit float.

    ```mlir
    %ten = "emitc.constant"() <{value = 10.0 : f64}> : () -> f64
    systemc.wait.time %ten ns : f64
    ```
  }];
  let arguments = (ins WaitDelayType:$delay, TimeUnitAttr:$unit);
  let assemblyFormat = "$delay $unit attr-dict `:` type($delay)";
}

def WaitCyclesOp : WaitOpBase<"wait.cycles"> {
  let summary = "Wait for the thread's static sensitivity several times";
  let description = [{
    Suspends the thread process until its static sensitivity (a clocked
    thread's clock edge) has triggered `count` times, as `wait(count)` does.
    SystemC stops the simulation when `count` is not positive (E525); a
    constant count that is not is an error here.

    ```mlir
    %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
    systemc.wait.cycles %three : i32
    ```
  }];
  let arguments = (ins I32:$count);
  let assemblyFormat = "$count attr-dict `:` type($count)";
}

class WaitEdgeOp<string mnemonic, string edge, string event>
    : WaitOpBase<mnemonic> {
  let summary = "Wait for a " # edge # " edge of a port or signal";
  let description = [{
    Suspends the thread process until the next }] # edge # [{ edge of
    `channel`, as `wait(clk.}] # event # [{())` does. The channel is an input
    or inout port or a signal of `i1` (`bool`) or `!systemc.logic`.

    ```mlir
    systemc.}] # mnemonic # [{ %clk : !systemc.in<i1>
    ```
  }];
  let arguments = (ins EdgeChannelType:$channel);
  let assemblyFormat = "$channel attr-dict `:` qualified(type($channel))";
}

def WaitPosOp : WaitEdgeOp<"wait.pos", "positive", "posedge_event">;
def WaitNegOp : WaitEdgeOp<"wait.neg", "negative", "negedge_event">;

//===----------------------------------------------------------------------===//
// The next trigger of a method
//===----------------------------------------------------------------------===//

// In a member function that runs as a method: a thread waits instead. What
// starts the method next time is the kernel's, and nothing in this
// evaluation reads it back, so the change is an allocation: reads still
// merge across it, and it is never dead.
class NextTriggerOpBase<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [
        MemoryEffects<[MemAlloc<KernelResource>]>]> {
  let hasVerifier = 1;
}

def NextTriggerOp : NextTriggerOpBase<"next_trigger"> {
  let summary = "Run the method next on its static sensitivity";
  let description = [{
    Makes the method process that runs the enclosing member function run
    next at an event of its static sensitivity, as `next_trigger()` does,
    undoing an earlier `next_trigger` of this run. Only a method has a next
    trigger: in a member function registered as a thread it is an error.

    ```mlir
    systemc.next_trigger
    ```
  }];
  let assemblyFormat = "attr-dict";
}

def NextTriggerTimeOp : NextTriggerOpBase<"next_trigger.time"> {
  let summary = "Run the method next after a length of time";
  let description = [{
    Makes the method process run next once `delay` units of time have
    passed, and not at its static sensitivity, as
    `next_trigger(delay, sc_core::SC_NS)` does.

    ```mlir
    %ten = "emitc.constant"() <{value = 10 : i32}> : () -> i32
    systemc.next_trigger.time %ten ns : i32
    ```
  }];
  let arguments = (ins WaitDelayType:$delay, TimeUnitAttr:$unit);
  let assemblyFormat = "$delay $unit attr-dict `:` type($delay)";
}

//===----------------------------------------------------------------------===//
// The end of simulation
//===----------------------------------------------------------------------===//

def StopOp : SystemCOp<"stop", [MemoryEffects<[MemWrite<KernelResource>]>]> {
  let summary = "Stop the simulation";
  let description = [{
    Ends the simulation, as `sc_core::sc_stop()` does: `sc_start` returns
    once the processes running now are done, and none runs again. It stands
    in a member function or a free C++ function, which run while the
    simulation does.

    ```mlir
    %done = systemc.func {
      systemc.stop
    }
    ```
  }];
  let assemblyFormat = "attr-dict";
  let hasVerifier = 1;
}

} // opDocGroup

// The project's other additions of the process layer are generated and
// registered with these.
include "systemc/EventOps.td"
include "systemc/FifoOps.td"
include "systemc/LoopOps.td"

#endif // TRELM_SYSTEMC_PROCESSOPS_TD
