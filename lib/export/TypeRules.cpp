//===- TypeRules.cpp - C++ spellings of the types a model uses ------------===//
//
// SystemC's value, port and channel types, module types, builtin integers
// and floats and the emitc types, spelled as MLIR's own C++ emitter spells
// the builtin and emitc ones.
//
//===----------------------------------------------------------------------===//

#include "EmitterSupport.h"

#include "hw/HWTypes.h"
#include "systemc/SystemCTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

// Spells each type of a model in C++, with one rule for each type class. A rule writes to the
// printer's stream and succeeds, or reports an error at the given location and fails. Rules for
// types that wrap another pass the inner type back to the printer's `emitType`, so nested types
// are spelled from the outside in. `populateTypeRules` fills a rule set with all of these rules.
// `stripTypeAliases` works apart from them: it peels aliases of aliases until another kind of type
// is left, and returns a non-alias type unchanged.
Type trelm::systemc::stripTypeAliases(Type type) {
  while (auto alias = dyn_cast<hw::TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

namespace {
/// Builtin integers: `bool` for one bit, the `<cstdint>` types otherwise.
struct IntegerTypeRule : TypeEmissionRuleBase<IntegerType> {
  // The context is ignored. The rules that `populateTypeRules` names in `rules.add` share this
  // constructor form.
  IntegerTypeRule(MLIRContext *) {}
  LogicalResult emitType(IntegerType type, Location loc,
                         EmissionPrinter &p) const override {
    unsigned width = type.getWidth();
    // Tested before signedness, so `i1`, `si1` and `ui1` all become `bool`.
    if (width == 1) {
      p.stream() << "bool";
      return success();
    }
    // Other widths are refused, not rounded up: `i24` is an error and does not become `int32_t`.
    if (width != 8 && width != 16 && width != 32 && width != 64)
      return emitError(loc) << "type " << type
                            << " has no C++ form: C++ integers have 1, 8, "
                               "16, 32 or 64 bits";
    // Signless integers count as signed: `i32` and `si32` give `int32_t`, and only `ui32` gives
    // `uint32_t`.
    p.stream() << (type.isUnsigned() ? "uint" : "int") << width << "_t";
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

// `index` gets the same spelling as emitc's own size type, which `populateTypeRules` maps with a
// `FixedTypeRule`.
struct IndexTypeRule : TypeEmissionRuleBase<IndexType> {
  IndexTypeRule(MLIRContext *) {}
  LogicalResult emitType(IndexType, Location,
                         EmissionPrinter &p) const override {
    p.stream() << "size_t";
    return success();
  }
};

/// A type spelled by a fixed word.
template <typename TypeTy> struct FixedTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedTypeRule(llvm::StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy, Location, EmissionPrinter &p) const override {
    p.stream() << spelling;
    return success();
  }
  // Refers to the characters without owning them, so they must outlive the rule. The string
  // literals passed in `populateTypeRules` live as long as the program.
  llvm::StringRef spelling;
};

// The text of an opaque type goes out verbatim, with no check that it is valid C++.
struct OpaqueTypeRule : TypeEmissionRuleBase<emitc::OpaqueType> {
  OpaqueTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::OpaqueType type, Location,
                         EmissionPrinter &p) const override {
    p.stream() << type.getValue();
    return success();
  }
};

struct PointerTypeRule : TypeEmissionRuleBase<emitc::PointerType> {
  PointerTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::PointerType type, Location loc,
                         EmissionPrinter &p) const override {
    // The pointee comes first because `*` is a suffix. A pointer to a pointer to `i32` comes back
    // through the printer once per level and ends as `int32_t**`.
    if (failed(p.emitType(type.getPointee(), loc)))
      return failure();
    p.stream() << "*";
    return success();
  }
};

// An lvalue adds nothing to the spelling: an lvalue of `i32` is written `int32_t`, like its value
// type.
struct LValueTypeRule : TypeEmissionRuleBase<emitc::LValueType> {
  LValueTypeRule(MLIRContext *) {}
  LogicalResult emitType(emitc::LValueType type, Location loc,
                         EmissionPrinter &p) const override {
    return p.emitType(type.getValueType(), loc);
  }
};

// The alias name does not appear in the output. One call removes one layer, and an alias of an
// alias returns here through the printer.
struct TypeAliasRule : TypeEmissionRuleBase<hw::TypeAliasType> {
  TypeAliasRule(MLIRContext *) {}
  LogicalResult emitType(hw::TypeAliasType type, Location loc,
                         EmissionPrinter &p) const override {
    return p.emitType(type.getInnerType(), loc);
  }
};

/// `sc_dt::sc_int<W>` and the other SystemC types with a width. The
/// `int`/`uint` classes hold at most 64 bits; no class holds zero.
template <typename TypeTy> struct WidthTypeRule : TypeEmissionRuleBase<TypeTy> {
  // A `maxWidth` of 0 means that the class has no upper limit.
  WidthTypeRule(llvm::StringRef spelling, unsigned maxWidth = 0)
      : spelling(spelling), maxWidth(maxWidth) {}
  LogicalResult emitType(TypeTy type, Location loc,
                         EmissionPrinter &p) const override {
    unsigned width = type.getWidth();
    if (width == 0)
      return emitError(loc) << "type " << type
                            << " has no C++ form: SystemC holds no value of "
                               "zero bits";
    if (maxWidth && width > maxWidth)
      return emitError(loc)
             << "type " << type << " has no C++ form: sc_dt::" << spelling
             << " holds at most " << maxWidth << " bits";
    // The namespace is added here, so `spelling` must come without it. With a limit of 64,
    // `sc_int` is written up to `sc_dt::sc_int<64>` and refused at 65, while `sc_bigint` at 65
    // gives `sc_dt::sc_bigint<65>`.
    p.stream() << "sc_dt::" << spelling << "<" << width << ">";
    return success();
  }
  llvm::StringRef spelling;
  unsigned maxWidth;
};

/// `sc_core::sc_in<T>` and the other ports and channels.
template <typename TypeTy>
struct ChannelTypeRule : TypeEmissionRuleBase<TypeTy> {
  ChannelTypeRule(llvm::StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy type, Location loc,
                         EmissionPrinter &p) const override {
    // The opening is written before the base type is known to have a spelling. When the base type
    // fails, this fragment stays in the stream, so the text counts only if the rule succeeds.
    p.stream() << "sc_core::" << spelling << "<";
    if (failed(p.emitType(type.getBaseType(), loc)))
      return failure();
    // A signal of an 8-bit `sc_uint` ends as `sc_core::sc_signal<sc_dt::sc_uint<8>>`.
    p.stream() << ">";
    return success();
  }
  llvm::StringRef spelling;
};

struct ModuleTypeRule : TypeEmissionRuleBase<ModuleType> {
  ModuleTypeRule(MLIRContext *) {}
  LogicalResult emitType(ModuleType type, Location loc,
                         EmissionPrinter &p) const override {
    // The printer supplies the class name for the module symbol. An empty answer is taken to mean
    // that no such module exists, and is caught before anything is written.
    std::string name = p.getSymbolName(type.getModuleName().getValue());
    if (name.empty())
      return emitError(loc) << "type " << type
                            << " has no C++ form: there is no 'systemc.module' "
                            << type.getModuleName();
    p.stream() << name;
    return success();
  }
};
} // namespace

void trelm::systemc::populateTypeRules(EmissionRuleSet &rules) {
  rules.add<IntegerTypeRule, BFloat16TypeRule, IndexTypeRule, OpaqueTypeRule,
            PointerTypeRule, LValueTypeRule, TypeAliasRule, ModuleTypeRule>();
  // Registers a rule that is built with arguments. The parameter is taken by value, so
  // `decltype(rule)` is the plain rule type, and the copy on the heap passes to the rule set.
  auto fixed = [&](auto rule) {
    rules.addTypeRule(std::make_unique<decltype(rule)>(rule));
  };
  fixed(FixedTypeRule<Float16Type>("_Float16"));
  fixed(FixedTypeRule<Float32Type>("float"));
  fixed(FixedTypeRule<Float64Type>("double"));
  fixed(FixedTypeRule<emitc::SizeTType>("size_t"));
  fixed(FixedTypeRule<emitc::SignedSizeTType>("ssize_t"));
  fixed(FixedTypeRule<emitc::PtrDiffTType>("ptrdiff_t"));

  // Only these two have a width limit; the four below keep the default of 0.
  fixed(WidthTypeRule<IntType>("sc_int", 64));
  fixed(WidthTypeRule<UIntType>("sc_uint", 64));
  fixed(WidthTypeRule<BigIntType>("sc_bigint"));
  fixed(WidthTypeRule<BigUIntType>("sc_biguint"));
  fixed(WidthTypeRule<BitVectorType>("sc_bv"));
  fixed(WidthTypeRule<LogicVectorType>("sc_lv"));
  // These classes carry no width in their type, so a fixed word is enough. It includes `sc_dt::`,
  // which `FixedTypeRule` does not add.
  fixed(FixedTypeRule<IntBaseType>("sc_dt::sc_int_base"));
  fixed(FixedTypeRule<UIntBaseType>("sc_dt::sc_uint_base"));
  fixed(FixedTypeRule<SignedType>("sc_dt::sc_signed"));
  fixed(FixedTypeRule<UnsignedType>("sc_dt::sc_unsigned"));
  fixed(FixedTypeRule<BitVectorBaseType>("sc_dt::sc_bv_base"));
  fixed(FixedTypeRule<LogicVectorBaseType>("sc_dt::sc_lv_base"));
  fixed(FixedTypeRule<LogicType>("sc_dt::sc_logic"));

  // `ChannelTypeRule` writes `sc_core::` and the angle brackets itself, so only the bare class
  // name is given.
  fixed(ChannelTypeRule<InputType>("sc_in"));
  fixed(ChannelTypeRule<OutputType>("sc_out"));
  fixed(ChannelTypeRule<InOutType>("sc_inout"));
  fixed(ChannelTypeRule<SignalType>("sc_signal"));
}
