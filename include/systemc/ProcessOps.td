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
    value after it: a wait reads and writes every resource, and the other
    operations here write the kernel's state (see [Effects](#effects)).
    MLIR's passes keep each of them where it stands, and CSE merges no
    `systemc.signal.read` across a wait.
  }];
}

/// A port or signal with edges: one that carries `bool` or `sc_logic`, whose
/// events SystemC offers as `pos()` and `posedge_event()`. Output ports are
/// not read, so they have none.
def EdgeChannelType : Type<
  And<[ReadableChannelType.predicate,
      CPred<"::trelm::systemc::hasEdges("
            # "::trelm::systemc::getSignalBaseType($_self))">]>,
  "a SystemC sc_in<T>, sc_inout<T> or sc_signal<T> type carrying i1 or "
  # "!systemc.logic">;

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
  let extraClassDefinition = eraseIfEmptyDefinition;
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
// Waiting
//===----------------------------------------------------------------------===//

// In a member function that runs as a thread: a method process cannot wait.
// While the thread waits every other process runs, so everything in memory
// may change.
class WaitOpBase<string mnemonic>
    : SystemCOp<mnemonic, [MemoryEffects<[MemRead, MemWrite]>]> {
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

#endif // TRELM_SYSTEMC_PROCESSOPS_TD
