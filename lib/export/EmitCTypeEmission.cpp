//===- EmitCTypeEmission.cpp - Builtin and EmitC types --------------------===//
//
// The builtin and EmitC types, spelled as MLIR's own C++ emitter spells them,
// but for builtin integers of widths that C++ has no integer of, which are
// SystemC's.
//
//===----------------------------------------------------------------------===//

#include "CppSemantics.h"
#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

/// The `<cstdint>` type of `width` bits (8, 16, 32 or 64).
StringRef getCIntegerName(unsigned width, bool isUnsigned) {
  static const char *const names[2][4] = {
      {"int8_t", "int16_t", "int32_t", "int64_t"},
      {"uint8_t", "uint16_t", "uint32_t", "uint64_t"}};
  return names[isUnsigned][llvm::Log2_32(width / 8)];
}

/// Builtin integers, as `getIntegerForm` says: a value of every width from
/// one bit up holds exactly its type's bits.
struct IntegerTypeRule : TypeEmissionRuleBase<IntegerType> {
  IntegerTypeRule(MLIRContext *) {}
  LogicalResult emitType(IntegerType type, Location loc,
                         EmissionPrinter &p) const override {
    unsigned width = type.getWidth();
    if (failed(checkNonzeroWidth(type, width, loc)))
      return failure();
    auto &os = p.stream();
    bool isUnsigned = type.isUnsigned();
    switch (getIntegerForm(type)) {
    case IntegerForm::Bool:
      os << "bool";
      break;
    case IntegerForm::CInteger:
      os << p.getFileScopeReference(getCIntegerName(width, isUnsigned));
      break;
    case IntegerForm::SmallInt:
      os << (isUnsigned ? "sc_dt::sc_uint<" : "sc_dt::sc_int<") << width << '>';
      break;
    case IntegerForm::BigInt:
      os << (isUnsigned ? "sc_dt::sc_biguint<" : "sc_dt::sc_bigint<") << width
         << '>';
      break;
    }
    return success();
  }
};

/// MLIR's emitter spells bf16 `__bf16`, which g++ 12, the compiler the
/// header is for, does not know.
struct BFloat16TypeRule : TypeEmissionRuleBase<BFloat16Type> {
  BFloat16TypeRule(MLIRContext *) {}
  LogicalResult emitType(BFloat16Type type, Location loc,
                         EmissionPrinter &) const override {
    return emitError(loc) << "type " << type
                          << " has no C++ form: g++ 12 has no bfloat16 type";
  }
};

/// A type spelled by a fixed word, a keyword or a type of file scope
/// (`size_t`), which a member or local may hide.
template <typename TypeTy> struct FixedTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy, Location, EmissionPrinter &p) const override {
    if (isFileScopeCppName(spelling))
      p.stream() << p.getFileScopeReference(spelling);
    else
      p.stream() << spelling;
    return success();
  }
  StringRef spelling;
};

/// The model's own text. A type that a member or local hides (`Pt` beside a
/// port `Pt`) is reached at file scope, where no member can be meant.
struct OpaqueTypeRule : TypeEmissionRuleBase<emitc::OpaqueType> {
  OpaqueTypeRule(MLIRContext *) {}
  void collectOpaqueText(emitc::OpaqueType type,
                         SmallVectorImpl<StringRef> &texts) const override {
    texts.push_back(type.getValue());
  }
  LogicalResult emitType(emitc::OpaqueType type, Location,
                         EmissionPrinter &p) const override {
    StringRef text = type.getValue();
    StringRef name = getLeadingLookedUpName(text);
    if (name.empty()) {
      p.stream() << text;
      return success();
    }
    size_t at = name.data() - text.data();
    p.stream() << text.take_front(at) << p.getFileScopeReference(name)
               << text.drop_front(at + name.size());
    return success();
  }
};

struct PointerTypeRule : TypeEmissionRuleBase<emitc::PointerType> {
  PointerTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::PointerType type, Location loc,
                         EmissionPrinter &p) const override {
    // As MLIR's emitter: its declarator would wrap the name, `T (*p)[4]`.
    if (isa<emitc::ArrayType>(type.getPointee()))
      return emitError(loc) << "type " << type
                            << " has no C++ form: a pointer to an array is "
                               "written as a pointer to its element";
    if (failed(p.emitType(type.getPointee(), loc)))
      return failure();
    p.stream() << '*';
    return success();
  }
};

/// An array's type is its element's with the dimensions after it
/// (`int32_t[2][3]`, as a parameter of a prototype); a declaration puts them
/// after the name (`int32_t taps[2][3]`).
struct ArrayTypeRule : TypeEmissionRuleBase<emitc::ArrayType> {
  ArrayTypeRule(MLIRContext *) {}
  static void emitDimensions(emitc::ArrayType type, EmissionPrinter &p) {
    for (int64_t dimension : type.getShape())
      p.stream() << '[' << dimension << ']';
  }
  LogicalResult emitType(emitc::ArrayType type, Location loc,
                         EmissionPrinter &p) const override {
    if (failed(p.emitType(type.getElementType(), loc)))
      return failure();
    emitDimensions(type, p);
    return success();
  }
  LogicalResult emitDeclaration(emitc::ArrayType type, StringRef name,
                                Location loc,
                                EmissionPrinter &p) const override {
    if (failed(p.emitDeclaration(type.getElementType(), name, loc)))
      return failure();
    emitDimensions(type, p);
    return success();
  }
};

/// A tensor of a static shape, as MLIR's emitter spells it:
/// `Tensor<int32_t, 2, 3>`, a class template that the model brings (an
/// `emitc.include` or `emitc.verbatim`), as for MLIR's output.
struct TensorTypeRule : TypeEmissionRuleBase<RankedTensorType> {
  TensorTypeRule(MLIRContext *) {}
  LogicalResult emitType(RankedTensorType type, Location loc,
                         EmissionPrinter &p) const override {
    if (!type.hasStaticShape())
      return emitError(loc) << "type " << type
                            << " has no C++ form: a 'Tensor' has a static "
                               "shape";
    if (isa<emitc::ArrayType>(type.getElementType()))
      return emitError(loc) << "type " << type
                            << " has no C++ form: a 'Tensor' holds no arrays";
    p.stream() << "Tensor<";
    if (failed(p.emitType(type.getElementType(), loc)))
      return failure();
    for (int64_t dimension : type.getShape())
      p.stream() << ", " << dimension;
    p.stream() << '>';
    return success();
  }
};

/// A place of type T holds a T.
using LValueTypeRule =
    TransparentTypeRule<emitc::LValueType, &emitc::LValueType::getValueType>;
} // namespace

void trelm::systemc::populateEmitCTypeRules(EmissionRuleSet &rules) {
  using namespace emitc;
  rules.add<IntegerTypeRule, BFloat16TypeRule, OpaqueTypeRule, PointerTypeRule,
            ArrayTypeRule, LValueTypeRule, TensorTypeRule>();
  auto fixed = [&](auto rule) {
    rules.addTypeRule(std::make_unique<decltype(rule)>(rule));
  };
  fixed(FixedTypeRule<IndexType>("size_t"));
  fixed(FixedTypeRule<Float16Type>("_Float16"));
  fixed(FixedTypeRule<Float32Type>("float"));
  fixed(FixedTypeRule<Float64Type>("double"));
  fixed(FixedTypeRule<SizeTType>("size_t"));
  fixed(FixedTypeRule<SignedSizeTType>("ssize_t"));
  fixed(FixedTypeRule<PtrDiffTType>("ptrdiff_t"));
}
