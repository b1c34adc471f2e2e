//===- SystemCEnums.td - SystemC dialect enumerations ------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCENUMS_TD
#define TRELM_SYSTEMC_SYSTEMCENUMS_TD

include "mlir/IR/EnumAttr.td"

def MemberAccessKindDot : I32EnumAttrCase<"dot", 0>;
def MemberAccessKindArrow : I32EnumAttrCase<"arrow", 1>;

// The attribute is a builtin i32 integer attribute restricted to the case
// values, so the dialect needs no attribute storage, parser or printer.
def MemberAccessKindAttr : I32EnumAttr<"MemberAccessKind",
    "C++ member access kind", [MemberAccessKindDot, MemberAccessKindArrow]> {
  // Kept at global scope: the bytecode reader names the class in its
  // diagnostics, and consumers spell it without a namespace.
  let cppNamespace = "";
}

#endif // TRELM_SYSTEMC_SYSTEMCENUMS_TD
