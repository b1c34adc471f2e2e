//===- ValueEnums.td - Enumerations of value operations ----*- tablegen -*-===//
//
// The comparisons and reductions of the value operations, and the
// quantisation and overflow modes of the fixed-point types. Like the
// dialect's other enumerations, the attributes are builtin i32 integers
// restricted to the case values.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_VALUEENUMS_TD
#define TRELM_SYSTEMC_VALUEENUMS_TD

include "mlir/IR/EnumAttr.td"

def CmpPredicateEq : I32EnumAttrCase<"eq", 0>;
def CmpPredicateNe : I32EnumAttrCase<"ne", 1>;
def CmpPredicateLt : I32EnumAttrCase<"lt", 2>;
def CmpPredicateLe : I32EnumAttrCase<"le", 3>;
def CmpPredicateGt : I32EnumAttrCase<"gt", 4>;
def CmpPredicateGe : I32EnumAttrCase<"ge", 5>;

def CmpPredicateAttr : I32EnumAttr<"CmpPredicate",
    "SystemC value comparison predicate",
    [CmpPredicateEq, CmpPredicateNe, CmpPredicateLt, CmpPredicateLe,
     CmpPredicateGt, CmpPredicateGe]> {
  let cppNamespace = "::trelm::systemc";
}

// `and`, `or` and `xor` are C++'s words for operators: the C++ names are
// capitalised.
def ReduceKindAnd : I32EnumAttrCase<"And", 0, "and">;
def ReduceKindNand : I32EnumAttrCase<"Nand", 1, "nand">;
def ReduceKindOr : I32EnumAttrCase<"Or", 2, "or">;
def ReduceKindNor : I32EnumAttrCase<"Nor", 3, "nor">;
def ReduceKindXor : I32EnumAttrCase<"Xor", 4, "xor">;
def ReduceKindXnor : I32EnumAttrCase<"Xnor", 5, "xnor">;

def ReduceKindAttr : I32EnumAttr<"ReduceKind", "SystemC reduction",
    [ReduceKindAnd, ReduceKindNand, ReduceKindOr, ReduceKindNor,
     ReduceKindXor, ReduceKindXnor]> {
  let cppNamespace = "::trelm::systemc";
}

// `sc_dt::sc_q_mode`, in SystemC's order, spelled as its names without
// `SC_`.
def FixedQuantizationRnd : I32EnumAttrCase<"rnd", 0>;
def FixedQuantizationRndZero : I32EnumAttrCase<"rnd_zero", 1>;
def FixedQuantizationRndMinInf : I32EnumAttrCase<"rnd_min_inf", 2>;
def FixedQuantizationRndInf : I32EnumAttrCase<"rnd_inf", 3>;
def FixedQuantizationRndConv : I32EnumAttrCase<"rnd_conv", 4>;
def FixedQuantizationTrn : I32EnumAttrCase<"trn", 5>;
def FixedQuantizationTrnZero : I32EnumAttrCase<"trn_zero", 6>;

def FixedQuantization : I32EnumAttr<"FixedQuantization",
    "SystemC fixed-point quantisation mode",
    [FixedQuantizationRnd, FixedQuantizationRndZero,
     FixedQuantizationRndMinInf, FixedQuantizationRndInf,
     FixedQuantizationRndConv, FixedQuantizationTrn,
     FixedQuantizationTrnZero]> {
  let cppNamespace = "::trelm::systemc";
}

// `sc_dt::sc_o_mode`, likewise.
def FixedOverflowSat : I32EnumAttrCase<"sat", 0>;
def FixedOverflowSatZero : I32EnumAttrCase<"sat_zero", 1>;
def FixedOverflowSatSym : I32EnumAttrCase<"sat_sym", 2>;
def FixedOverflowWrap : I32EnumAttrCase<"wrap", 3>;
def FixedOverflowWrapSm : I32EnumAttrCase<"wrap_sm", 4>;

def FixedOverflow : I32EnumAttr<"FixedOverflow",
    "SystemC fixed-point overflow mode",
    [FixedOverflowSat, FixedOverflowSatZero, FixedOverflowSatSym,
     FixedOverflowWrap, FixedOverflowWrapSm]> {
  let cppNamespace = "::trelm::systemc";
}

#endif // TRELM_SYSTEMC_VALUEENUMS_TD
