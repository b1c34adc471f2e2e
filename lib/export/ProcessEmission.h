//===- ProcessEmission.h - What the rules of processes share ----*- C++ -*-===//
//
// How the rules of waits, notifications and sensitivity write times and
// events (ProcessEmission.cpp).
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_PROCESSEMISSION_H
#define TRELM_SYSTEMC_LIB_EXPORT_PROCESSEMISSION_H

#include "systemc/EmissionRules.h"
#include "systemc/SystemCEnums.h"

#include "mlir/IR/Value.h"

namespace trelm {
namespace systemc {

/// SystemC's name of a time unit, `SC_NS`.
llvm::StringRef getTimeUnitName(TimeUnit unit);

/// Writes a length of time as SystemC's waits and notifications take it:
/// `delay, sc_core::SC_NS`. `sc_core::sc_module::wait(double,
/// sc_time_unit)` and its kin take every arithmetic type and SystemC
/// integer of at most 64 bits with no overload in the way
/// (`sc_core::sc_time`'s constructors would also take an `unsigned long
/// long` as a count of ticks).
mlir::LogicalResult emitTime(EmissionPrinter &printer, mlir::Value delay,
                             TimeUnit unit);

/// The events of a port or signal: every one has a change of value, and one
/// that carries `bool` or `sc_logic` has edges.
enum class ChannelEvent { ValueChanged, Posedge, Negedge };

/// Writes `event` of `channel` for the static sensitivity of a process
/// (`finder`), or where a process waits on it. A port is bound only once the
/// constructor is done, so the constructor names its events through the
/// port's event finders (`clk.pos()`, `data.value_changed()`); a signal,
/// and a port at run time, give the event itself (`clk.posedge_event()`).
mlir::LogicalResult emitChannelEvent(EmissionPrinter &printer,
                                     mlir::Value channel, ChannelEvent event,
                                     bool finder);

/// Writes `event` for the static sensitivity of a process (`finder`), or
/// where a process waits on it: a port's through its event finder in the
/// constructor, as above; a member event, a FIFO's and a signal's as they
/// are.
/// `context` is the precedence of where it stands.
mlir::LogicalResult emitEvent(EmissionPrinter &printer, mlir::Value event,
                              bool finder, Precedence context);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_PROCESSEMISSION_H
