//===- EventOps.td - Events, their notification and waits --*- tablegen -*-===//
//
// SystemC's events as the project's own operations: `sc_event` members, the
// events of channels, notifying and cancelling, waiting on one event or on
// any or all of several (with a timeout or without), a method's next
// trigger on events, and events in static sensitivity. Generated and
// registered with the process operations.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_EVENTOPS_TD
#define TRELM_SYSTEMC_EVENTOPS_TD

include "systemc/SystemCOpBase.td"
include "systemc/ProcessEnums.td"

def EventOpDocGroup : OpDocGroup {
  let summary = "Events";
  let description = [{
    SystemC's events, `sc_core::sc_event`: members of a module
    (`systemc.event`), and the events of its channels
    (`systemc.signal.value_changed_event`, `posedge_event`,
    `negedge_event`, `systemc.fifo.data_written_event`, `data_read_event`).
    A module's processes notify its events and wait on them; events go into
    the static sensitivity of a process (`systemc.sensitive.event`) and into
    the next trigger of a method.

    Notifying an event changes what the kernel will run, not what this
    evaluation reads: a notification declares an allocation of the kernel's
    state, so reads still merge across it and it is never dead. A wait on
    events lets every other process run and declares a write, as the other
    waits do.
  }];
}

let opDocGroup = EventOpDocGroup in {

//===----------------------------------------------------------------------===//
// Events and the events of channels
//===----------------------------------------------------------------------===//

def EventOp : SystemCOp<"event", [HasParent<"SCModuleOp">] # NameDeclTraits> {
  let summary = "Declare a SystemC event";
  let description = [{
    Declares an event, an `sc_core::sc_event` member of the enclosing module
    that carries its name as its SystemC name (`sc_core::sc_find_event`
    finds `top.done`). The name travels as the result's SSA name, or as a
    string after the operation's name.

    ```mlir
    %done = systemc.event
    %ready = systemc.event "ready event"
    ```
  }];
  let arguments = (ins StrAttr:$name);
  let results = (outs EventType:$event);
  let assemblyFormat = "`` custom<ImplicitSSAName>($name) attr-dict";
  let extraClassDefinition = nameDeclDefinition;
}

class ChannelEventOp<string mnemonic, string method, Type channel,
                     string which>
    : SystemCOp<mnemonic, [Pure]> {
  let summary = "The " # which # " event of a port or signal";
  let description = [{
    The event of `channel` that is notified }] # which # [{, as
    `channel.}] # method # [{()` gives it. It is the channel's: it is
    waited on and made a process's sensitivity, never notified.

    ```mlir
    %changed = systemc.}] # mnemonic # [{ %clk : !systemc.in<i1>
    systemc.wait.event %changed
    ```
  }];
  let arguments = (ins channel:$channel);
  let results = (outs EventType:$event);
  let assemblyFormat = "$channel attr-dict `:` qualified(type($channel))";
}

def ValueChangedEventOp
    : ChannelEventOp<"signal.value_changed_event", "value_changed_event",
                     ReadableChannelType, "when its value changes">;
def PosedgeEventOp
    : ChannelEventOp<"signal.posedge_event", "posedge_event",
                     EdgeChannelType, "when it goes from 0 to 1">;
def NegedgeEventOp
    : ChannelEventOp<"signal.negedge_event", "negedge_event",
                     EdgeChannelType, "when it goes from 1 to 0">;

//===----------------------------------------------------------------------===//
// Notification
//===----------------------------------------------------------------------===//

// A process notifies member events, of its module or of an instance in it;
// a channel's events are the channel's.
class NotifyOpBase<string mnemonic>
    : SystemCOp<mnemonic, [MemoryEffects<[MemAlloc<KernelResource>]>]> {
  let hasVerifier = 1;
}

def EventNotifyOp : NotifyOpBase<"event.notify"> {
  let summary = "Notify an event at once";
  let description = [{
    Notifies `event` immediately, as `event.notify()` does: the processes
    that wait on it run in this evaluation phase, after the process that
    notifies.

    ```mlir
    systemc.event.notify %done
    ```
  }];
  let arguments = (ins EventType:$event);
  let assemblyFormat = "$event attr-dict";
}

def EventNotifyDeltaOp : NotifyOpBase<"event.notify.delta"> {
  let summary = "Notify an event in the next delta cycle";
  let description = [{
    Notifies `event` in the next delta cycle, as
    `event.notify(sc_core::SC_ZERO_TIME)` does.

    ```mlir
    systemc.event.notify.delta %done
    ```
  }];
  let arguments = (ins EventType:$event);
  let assemblyFormat = "$event attr-dict";
}

def EventNotifyTimeOp : NotifyOpBase<"event.notify.time"> {
  let summary = "Notify an event after a length of time";
  let description = [{
    Notifies `event` once `delay` units of time have passed, as
    `event.notify(delay, sc_core::SC_NS)` does. An event holds one pending
    notification: an earlier one stays, a later one is dropped.

    ```mlir
    %five = "emitc.constant"() <{value = 5.0 : f64}> : () -> f64
    systemc.event.notify.time %done, %five ns : f64
    ```
  }];
  let arguments = (ins EventType:$event, WaitDelayType:$delay,
                       TimeUnitAttr:$unit);
  let assemblyFormat = "$event `,` $delay $unit attr-dict `:` type($delay)";
}

def EventCancelOp : NotifyOpBase<"event.cancel"> {
  let summary = "Cancel an event's pending notification";
  let description = [{
    Cancels the delta or timed notification of `event` that is pending, as
    `event.cancel()` does.

    ```mlir
    systemc.event.cancel %done
    ```
  }];
  let arguments = (ins EventType:$event);
  let assemblyFormat = "$event attr-dict";
}

//===----------------------------------------------------------------------===//
// Waiting on events and the next trigger of a method
//===----------------------------------------------------------------------===//

// The events and an optional timeout, `wait(t, e)` in SystemC: the
// process goes on at the first event or once the time has passed.
defvar eventListWithTimeout = (ins Variadic<EventType>:$events,
                                   Optional<WaitDelayType>:$delay,
                                   OptionalAttr<TimeUnitAttr>:$unit);
defvar eventListFormat = [{
  $events (`timeout` $delay^ $unit)? attr-dict (`:` type($delay)^)?
}];

class EventWaitOp<string mnemonic, string joined, string cpp>
    : WaitOpBase<mnemonic, [AttrSizedOperandSegments]> {
  let summary = "Wait on " # joined;
  let description = [{
    Suspends the thread process until }] # joined # [{ has been notified,
    as `wait(}] # cpp # [{)` does. With a `timeout`, the thread goes on
    once that much time has passed without it, as `wait(delay,
    sc_core::SC_NS, }] # cpp # [{)` does; `systemc.event.triggered` then
    tells which happened. Only a thread waits.

    ```mlir
    systemc.}] # mnemonic # [{ %a, %b
    systemc.}] # mnemonic # [{ %a, %b timeout %ten ns : f64
    ```
  }];
  let arguments = eventListWithTimeout;
  let assemblyFormat = eventListFormat;
}

def WaitEventOp : EventWaitOp<"wait.event", "one event", "e"> {
  let description = [{
    Suspends the thread process until `event` is notified, as `wait(e)`
    does. With a `timeout`, the thread goes on once that much time has
    passed without it, as `wait(delay, sc_core::SC_NS, e)` does;
    `systemc.event.triggered` then tells which happened. Only a thread waits.

    ```mlir
    systemc.wait.event %done
    systemc.wait.event %done timeout %ten ns : f64
    ```
  }];
}
def WaitAnyOp : EventWaitOp<"wait.any", "any of several events", "a | b">;
def WaitAllOp : EventWaitOp<"wait.all", "all of several events", "a & b">;

class NextTriggerOnEventsOp<string mnemonic, string joined, string cpp>
    : NextTriggerOpBase<mnemonic, [AttrSizedOperandSegments]> {
  let summary = "Run the method next on " # joined;
  let description = [{
    Makes the method process run next once }] # joined # [{ has been
    notified, and not at its static sensitivity, as `next_trigger(}] # cpp
    # [{)` does; with a `timeout`, also once that much time has passed
    without it (`next_trigger(delay, sc_core::SC_NS, }] # cpp # [{)`). Only
    a method has a next trigger.

    ```mlir
    systemc.}] # mnemonic # [{ %a, %b timeout %ten ns : f64
    ```
  }];
  let arguments = eventListWithTimeout;
  let assemblyFormat = eventListFormat;
}

def NextTriggerEventOp : NextTriggerOnEventsOp<"next_trigger.event",
                                               "one event", "e">;
def NextTriggerAnyOp : NextTriggerOnEventsOp<"next_trigger.any",
                                             "any of several events", "a | b">;
def NextTriggerAllOp : NextTriggerOnEventsOp<"next_trigger.all",
                                             "all of several events", "a & b">;

def EventTriggeredOp : SystemCOp<"event.triggered", [
    MemoryEffects<[MemRead<KernelResource>]>
  ]> {
  let summary = "Whether an event was just notified";
  let description = [{
    True when `event` was notified in the delta cycle that made the process
    run, or earlier in the one it runs in, as `event.triggered()` says: after
    a wait on events with a `timeout`, whether an event rather than the time
    ended it. (IEEE 1666 deprecates `timed_out()`, which SystemC reports at
    run time; this is what it asks instead.)

    ```mlir
    systemc.wait.event %done timeout %ten ns : f64
    %in_time = systemc.event.triggered %done
    ```
  }];
  let arguments = (ins EventType:$event);
  let results = (outs I1:$result);
  let assemblyFormat = "$event attr-dict";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Static sensitivity
//===----------------------------------------------------------------------===//

def SensitiveEventOp : RegisteredProcessOp<"sensitive.event"> {
  let summary = "Make the last process sensitive to events";
  let description = [{
    Adds the events to the static sensitivity of the process registered
    last in the constructor, as `sensitive << e;` does: member events and
    the events of channels (a port's through its event finder,
    `clk.pos()`, since ports are bound after the constructor). An empty
    list is removed by canonicalisation.

    ```mlir
    systemc.ctor {
      %rise = systemc.signal.posedge_event %clk : !systemc.in<i1>
      systemc.thread %run
      systemc.sensitive.event %start, %rise
    }
    ```
  }];
  let arguments = (ins Variadic<EventType>:$sensitivities);
  let assemblyFormat = "($sensitivities^)? attr-dict";
  let hasCanonicalizeMethod = 1;
  let extraClassDefinition = eraseIfEmptyDefinition;
}

} // opDocGroup

#endif // TRELM_SYSTEMC_EVENTOPS_TD
