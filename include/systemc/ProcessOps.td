//===- ProcessOps.td - Processes, clock edges, waits, stop -*- tablegen -*-===//
//
// What a SystemC model's processes are made of beside their registration:
// clocked threads and resets, sensitivity to one edge of a clock, processes
// that do not run at the start, threads that wait, methods that name their
// next trigger, and the end of the simulation. These operations are the
// project's own additions to the dialect; they come after its first 23, in
// registration and in the reference page, with the events, FIFOs and loops
// of the files this one includes.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_PROCESSOPS_TD
#define TRELM_SYSTEMC_PROCESSOPS_TD

include "systemc/SystemCOpBase.td"
include "systemc/ProcessEnums.td"

def ProcessOpDocGroup : OpDocGroup {
  let summary = "Processes: clocked threads, resets, waits, the end of simulation";
  let description = [{
    The project's own additions to the dialect, for what a model's processes
    are made of beside their registration: `SC_CTHREAD`, resets,
    `sensitive << clk.pos()`, `dont_initialize()`, `wait(...)`,
    `next_trigger(...)` and `sc_core::sc_stop()`; with the events, FIFOs and
    endless loops of the sections that follow. Each is an operation that the
    verifier checks and the emitter writes, so that a model needs no
    `emitc.verbatim` text for them. The verifier knows what blocks: a wait,
    or a blocking FIFO access, in a member function registered as a method,
    and a next trigger in one registered as a thread, are errors at the
    operation with a note at the registration.

    A wait lets every other process run, so a channel may hold another
    value after it: a wait reads and writes every resource, and the other
    operations here write the kernel's state (see [Effects](#effects)).
    MLIR's passes keep each of them where it stands, and CSE merges no
    `systemc.signal.read` across a wait. The operations of events and FIFOs
    follow the same scheme: a blocking FIFO access and a wait on events read
    and write every resource, a notification and a next trigger allocate in
    the kernel's state (reads merge across them, and they are never dead),
    and whether an event was just notified reads it; a FIFO's own accesses
    read and write what it holds, which its counts read.

    Every process and channel construct of SystemC (IEEE 1666-2011, as
    SystemC 2.3 has it), and how the dialect spells it:

    | SystemC | here | |
    |---|---|---|
    | `SC_METHOD(f)`, `SC_THREAD(f)` | `systemc.method %f`, `systemc.thread %f` | |
    | `SC_CTHREAD(f, clk.pos())`, `clk.neg()` | `systemc.cthread %f, pos %clk`, `neg` | a port of `bool` or `sc_logic`, or a signal (a clock), which SystemC clocks on its rising edge only: the falling edge of a signal is an emission error |
    | `sensitive << s;` | `systemc.sensitive %s` | ports and signals |
    | `sensitive << clk.pos();`, `clk.neg()` | `systemc.sensitive.pos`, `systemc.sensitive.neg` | |
    | `sensitive << e << p.value_changed();` | `systemc.sensitive.event` | member events and the events of channels; a port's through its event finder |
    | `dont_initialize()` | `systemc.dont_initialize` | |
    | `reset_signal_is(r, level)`, `async_reset_signal_is(r, level)` | `systemc.reset_signal_is %r, true`, `systemc.async_reset_signal_is` | for methods, threads and clocked threads; `bool` ports of any direction and signals |
    | `wait()`, `wait(n)` | `systemc.wait`, `systemc.wait.cycles %n : i32` | a constant `n` below 1 is an error (SystemC stops at it) |
    | `wait(t)` | `systemc.wait.time %t ns : f64` | here and wherever a time is taken, a constant time below zero is an error (no `sc_time` holds one; SystemC makes an enormous time of it) |
    | `wait(clk.posedge_event())` | `systemc.wait.pos`, `systemc.wait.neg` | or `systemc.wait.event` of a channel's event |
    | `wait(e)`, `wait(a \| b)`, `wait(a & b)` | `systemc.wait.event %e`, `systemc.wait.any %a, %b`, `systemc.wait.all %a, %b` | |
    | `wait(t, e)`, `wait(t, a \| b)`, `wait(t, a & b)` | the same with `timeout %t ns : f64` | |
    | `next_trigger()`, `next_trigger(t)` | `systemc.next_trigger`, `systemc.next_trigger.time` | in a method only |
    | `next_trigger(e)`, `(a \| b)`, `(a & b)`, with a time first | `systemc.next_trigger.event`, `.any`, `.all`, with `timeout` | in a method only |
    | `e.triggered()` | `systemc.event.triggered %e` | |
    | `timed_out()` | no | deprecated by IEEE 1666-2011 (SystemC reports it at run time): `systemc.event.triggered` tells whether an event ended a wait with a timeout |
    | `halt()`, `at_posedge(s)`, `at_negedge(s)`, `watching` | no | deprecated clocked-thread calls: leave the thread's loop with `systemc.cpp.break`, wait with `systemc.wait.pos` |
    | `sc_core::sc_stop()` | `systemc.stop` | |
    | `sc_event e;` | `%e = systemc.event` | a member, with its name as SystemC's (`sc_find_event`) |
    | `e.notify()`, `e.notify(SC_ZERO_TIME)`, `e.notify(t)`, `e.cancel()` | `systemc.event.notify`, `.notify.delta`, `.notify.time`, `systemc.event.cancel` | a member event, of the module or of an instance; an immediate notification in a constructor is an error (SystemC stops at it) |
    | `e.notify_delayed(...)` | no | deprecated: `systemc.event.notify.delta`, `.notify.time` |
    | `s.value_changed_event()`, `posedge_event()`, `negedge_event()`, `default_event()` | `systemc.signal.value_changed_event`, `posedge_event`, `negedge_event` | input and inout ports and signals (the default event is the change of value) |
    | `sc_event_or_list`, `sc_event_and_list` kept in a variable | no | C++ copies no event: a list is written where a process waits or names its next trigger |
    | `sc_fifo<T> f("f", n);` | `%f = systemc.fifo depth n : !systemc.fifo<T>` | a member, of what a signal carries; a depth below 1 is an error (SystemC stops at it) |
    | `f.read()`, `f.read(v)`, `f.write(v)` | `systemc.fifo.read`, `systemc.fifo.write` | in a thread only: they wait while the FIFO is empty or full |
    | `f.nb_read(v)`, `f.nb_write(v)` | `systemc.fifo.nb_read`, `systemc.fifo.nb_write` | their `i1` result says whether they happened |
    | `f.num_available()`, `f.num_free()` | `systemc.fifo.num_available`, `systemc.fifo.num_free` | |
    | `f.data_written_event()`, `f.data_read_event()` | `systemc.fifo.data_written_event`, `data_read_event` | |
    | `sc_fifo_in<T>`, `sc_fifo_out<T>`, `sc_port<IF>`, `sc_export<IF>`, channels of one's own (`sc_channel`, `sc_prim_channel`) | no | a module's ports are `sc_in`, `sc_out` and `sc_inout`, which `systemc.instance.bind_port` binds: FIFOs and events are members, shared by the processes of the module that holds them, which reach those of its instances too (`systemc.cpp.member_access %inst dot "fifo"`); an instance's processes do not reach its parent's |
    | `while (true)`, `break`, `continue` | `systemc.cpp.loop`, `systemc.cpp.break`, `systemc.cpp.continue` | see Endless loops; `do ... while` is `emitc.do`, or a loop left with `systemc.cpp.break` |
    | `sc_spawn`, `SC_FORK`/`SC_JOIN`, process handles (`kill`, `reset`, `suspend`, `resume`, `disable`, `enable`, `throw_it`, `terminated_event()`) | no | dynamic processes and process control work on `sc_process_handle` values and function objects, which the dialect has no types for |
    | `sc_mutex`, `sc_semaphore`, `sc_event_queue`, `sc_buffer`, `sc_signal_resolved`, `sc_signal_rv` | no | not in the dialect: as opaque members (`systemc.cpp.variable` of `!emitc.opaque<"...">`) called through `systemc.cpp.member_access` and `systemc.cpp.call_indirect` |
    | `sc_clock` | not here | no process construct: a clocked thread and the sensitivities take the input port a clock is bound to, or a clock channel's signal |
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

class ResetOp<string mnemonic, string meaning>
    : RegisteredProcessOp<mnemonic> {
  let summary = "Reset the last process " # meaning;
  let description = [{
    Makes `channel` a reset of the process registered last in the
    constructor, active while it holds `level`, as `}] # mnemonic # [{(rst,
    level)` does, with SystemC 2.3's meaning for each kind of process.
    }] # !if(!eq(mnemonic, "reset_signal_is"), [{
    The reset is synchronous: a thread or clocked thread that runs at an
    event of its static sensitivity (a clocked thread at its clock edge)
    while the channel holds `level` starts again from the top of its member
    function instead of going on after its wait. A method runs as it
    would.
    }], [{
    The reset is asynchronous: it acts as soon as the channel takes
    `level`, without waiting for the process's own events. A thread or
    clocked thread starts again from the top of its member function, and
    again at each event of its static sensitivity while the channel holds
    `level`; a method runs at once, and what an earlier `next_trigger` of it
    asked for is dropped.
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

def ResetSignalIsOp : ResetOp<"reset_signal_is", "synchronously">;
def AsyncResetSignalIsOp : ResetOp<"async_reset_signal_is",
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
