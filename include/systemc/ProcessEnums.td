//===- ProcessEnums.td - Enumerations of processes ---------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_PROCESSENUMS_TD
#define TRELM_SYSTEMC_PROCESSENUMS_TD

include "mlir/IR/EnumAttr.td"

// The units of `sc_core::sc_time_unit`, spelled as SystemC users write times
// in text (`10 ns`).
def TimeUnitFs : I32EnumAttrCase<"fs", 0>;
def TimeUnitPs : I32EnumAttrCase<"ps", 1>;
def TimeUnitNs : I32EnumAttrCase<"ns", 2>;
def TimeUnitUs : I32EnumAttrCase<"us", 3>;
def TimeUnitMs : I32EnumAttrCase<"ms", 4>;
def TimeUnitS : I32EnumAttrCase<"s", 5>;

// A builtin i32 integer attribute restricted to the case values, as the
// dialect's other enumeration is: the dialect keeps no attributes of its own.
def TimeUnitAttr : I32EnumAttr<"TimeUnit", "SystemC time unit",
    [TimeUnitFs, TimeUnitPs, TimeUnitNs, TimeUnitUs, TimeUnitMs, TimeUnitS]> {
  let cppNamespace = "::trelm::systemc";
}

// The edge of a clock that a clocked thread runs on, as `clk.pos()` and
// `clk.neg()` name it.
def ClockEdgePos : I32EnumAttrCase<"pos", 0>;
def ClockEdgeNeg : I32EnumAttrCase<"neg", 1>;

def ClockEdgeAttr : I32EnumAttr<"ClockEdge", "edge of a clock",
    [ClockEdgePos, ClockEdgeNeg]> {
  let cppNamespace = "::trelm::systemc";
}

#endif // TRELM_SYSTEMC_PROCESSENUMS_TD
