//===- ConversionOps.cpp - Value conversion -------------------------------===//

#include "StorageReads.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

/// Signed SystemC integers: sc_signed, sc_bigint, sc_int_base and sc_int.
static bool isSignedIntegral(Type type) {
  return llvm::isa<SignedType, IntBaseType>(type);
}

/// Four-valued types: sc_lv_base, sc_lv and sc_logic.
static bool isFourValued(Type type) {
  return llvm::isa<LogicVectorBaseType, LogicType>(type);
}

/// Whether converting a value of type `a` to `b` keeps every value of `a`, so
/// that converting back to `a` gives the original value.
static bool isLosslessConversion(Type a, Type b) {
  // The rules below classify types by their exact class. An alias hides its
  // aliased type from them, so it could pass as an unsigned or two-valued
  // type; an lv<4> alias through bv_base would fold and lose its X and Z
  // values. Only the identity case folds across an alias.
  if (llvm::isa<hw::TypeAliasType>(a) || llvm::isa<hw::TypeAliasType>(b))
    return false;
  if (isSignedIntegral(a) != isSignedIntegral(b))
    return false;
  if (isFourValued(a) && !isFourValued(b))
    return false;

  std::optional<uint64_t> widthA = getBitWidth(a);
  std::optional<uint64_t> widthB = getBitWidth(b);
  bool vectorB = llvm::isa<BitVectorBaseType, LogicVectorBaseType>(b);
  if (widthA && widthB)
    return *widthA <= *widthB;
  if (widthA) {
    if (vectorB)
      return true;
    if (*widthA > 64)
      return false;
    return llvm::isa<IntBaseType, UIntBaseType, SignedType, UnsignedType>(b);
  }
  bool nativeA = llvm::isa<IntBaseType, UIntBaseType>(a);
  if (widthB)
    return nativeA && *widthB >= 64;
  if (vectorB)
    return true;
  return nativeA && llvm::isa<SignedType, UnsignedType>(b);
}

OpFoldResult ConvertOp::fold(FoldAdaptor) {
  // A conversion takes the value its input holds where it stands. Folding
  // it into a variable or member would read that storage at each use
  // instead, after any assignment between.
  Type resultType = getType();
  if (getInput().getType() == resultType)
    return isStorageOperand(getInput()) ? OpFoldResult() : getInput();

  auto inner = getInput().getDefiningOp<ConvertOp>();
  if (!inner || inner.getInput().getType() != resultType)
    return {};
  if (!isLosslessConversion(resultType, getInput().getType()) ||
      isStorageOperand(inner.getInput()))
    return {};
  return inner.getInput();
}

void ConvertOp::getEffects(
    SmallVectorImpl<SideEffects::EffectInstance<MemoryEffects::Effect>>
        &effects) {
  addStorageReads(*this, effects);
}
