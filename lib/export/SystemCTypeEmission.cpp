//===- SystemCTypeEmission.cpp - SystemC's types --------------------------===//
//
// SystemC's integer, vector and logic types, its ports and signals, and the
// class of a module, spelled with their namespaces; and what a channel may
// carry.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/SystemCTypes.h"

#include "mlir/IR/Diagnostics.h"

#include <limits>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

// Turns SystemC dialect types into C++ spellings, or into an error at the given location when a
// type has no C++ form. populateSystemCTypeRules fills the caller's rule set with one rule per
// type; a rule's emitType then runs its checks and writes the spelling to the printer's stream.
// Channel rules hand the type they carry back to the printer, so nested spellings are built by
// recursion. The two check functions print nothing and sit outside the anonymous namespace, so
// that code elsewhere can apply the same limits.
LogicalResult trelm::systemc::checkNonzeroWidth(Type type, unsigned width,
                                                Location loc) {
  if (width != 0)
    return success();
  return emitError(loc) << "type " << type
                        << " has no C++ form: SystemC holds no value of zero "
                           "bits";
}

// The channel type is used just for the message; the tests look at the carried type with its
// aliases stripped, so an alias of a C array is refused like the array itself. Success does not
// mean that the carried type can be spelled: ChannelTypeRule learns that when it emits it.
LogicalResult trelm::systemc::checkCarriedType(Type channel, Type carried,
                                               Location loc) {
  // SystemC's channels trace what they carry, and `sc_trace` has no
  // overload for `_Float16` that is better than the others.
  if (isa<Float16Type>(stripTypeAliases(carried)))
    return emitError(loc) << "type " << channel
                          << " has no C++ form: SystemC cannot trace "
                             "_Float16, which a port or signal must";
  // A channel copies what it carries, which a C array cannot be.
  if (isa<emitc::ArrayType>(stripTypeAliases(carried)))
    return emitError(loc) << "type " << channel
                          << " has no C++ form: a port or signal carries "
                             "values, and C++ copies no array";
  return success();
}

namespace {
/// A type spelled by a fixed word.
template <typename TypeTy> struct FixedTypeRule : TypeEmissionRuleBase<TypeTy> {
  FixedTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy, Location, EmissionPrinter &p) const override {
    p.stream() << spelling;
    return success();
  }
  // A StringRef does not own its characters, so the text must outlive the rule. The string
  // literals passed at registration do.
  StringRef spelling;
};

/// `sc_dt::sc_int<W>` and the other SystemC types with a width. The
/// `int`/`uint` classes hold at most 64 bits; no class holds zero.
template <typename TypeTy> struct WidthTypeRule : TypeEmissionRuleBase<TypeTy> {
  WidthTypeRule(StringRef spelling, unsigned maxWidth = 0)
      : spelling(spelling), maxWidth(maxWidth) {}
  LogicalResult emitType(TypeTy type, Location loc,
                         EmissionPrinter &p) const override {
    unsigned width = type.getWidth();
    if (failed(checkNonzeroWidth(type, width, loc)))
      return failure();
    // The width is unsigned, so 2147483648 would get this far and not fit SystemC's int parameter.
    // For rules without a maxWidth this is the sole upper bound.
    if (width > static_cast<unsigned>(std::numeric_limits<int>::max()))
      return emitError(loc) << "type " << type
                            << " has no C++ form: SystemC takes a width as an "
                               "int, which holds at most "
                            << std::numeric_limits<int>::max();
    // With sc_int and its maximum of 64, width 64 prints sc_dt::sc_int<64> and width 65 fails
    // here.
    if (maxWidth && width > maxWidth)
      return emitError(loc)
             << "type " << type << " has no C++ form: sc_dt::" << spelling
             << " holds at most " << maxWidth << " bits";
    p.stream() << "sc_dt::" << spelling << '<' << width << '>';
    return success();
  }
  StringRef spelling;
  // Zero, the default, means that the class sets no limit of its own.
  unsigned maxWidth;
};

/// `sc_core::sc_in<T>` and the other ports and channels.
template <typename TypeTy>
struct ChannelTypeRule : TypeEmissionRuleBase<TypeTy> {
  ChannelTypeRule(StringRef spelling) : spelling(spelling) {}
  LogicalResult emitType(TypeTy type, Location loc,
                         EmissionPrinter &p) const override {
    // Checked before the first write, so a refused carried type leaves nothing on the stream.
    if (failed(checkCarriedType(type, type.getBaseType(), loc)))
      return failure();
    p.stream() << "sc_core::" << spelling << '<';
    // A signal of an 8-bit unsigned integer becomes sc_core::sc_signal<sc_dt::sc_uint<8>>. If the
    // inner type fails, the opening text has already been written.
    if (failed(p.emitType(type.getBaseType(), loc)))
      return failure();
    p.stream() << '>';
    return success();
  }
  StringRef spelling;
};

/// The class of the module.
struct ModuleTypeRule : TypeEmissionRuleBase<ModuleType> {
  ModuleTypeRule(MLIRContext *) {}
  void collectSymbolUses(ModuleType type,
                         SmallVectorImpl<StringRef> &symbols) const override {
    // Reports the same symbol that emitType looks up by name.
    symbols.push_back(type.getModuleName().getValue());
  }
  LogicalResult emitType(ModuleType type, Location loc,
                         EmissionPrinter &p) const override {
    std::string name = p.getSymbolName(type.getModuleName().getValue());
    // An empty name means that the printer knows no such module.
    if (name.empty())
      return emitError(loc) << "type " << type
                            << " has no C++ form: there is no 'systemc.module' "
                            << type.getModuleName();
    p.stream() << name;
    return success();
  }
};

} // namespace

void trelm::systemc::populateSystemCTypeRules(EmissionRuleSet &rules) {
  rules.add<ModuleTypeRule>();
  // Taking the rule by value makes decltype a plain class type, which make_unique needs; the rule
  // is copied to the heap and the set is handed ownership.
  auto add = [&](auto rule) {
    rules.addTypeRule(std::make_unique<decltype(rule)>(rule));
  };
  add(WidthTypeRule<IntType>("sc_int", 64));
  add(WidthTypeRule<UIntType>("sc_uint", 64));
  add(WidthTypeRule<BigIntType>("sc_bigint"));
  add(WidthTypeRule<BigUIntType>("sc_biguint"));
  add(WidthTypeRule<BitVectorType>("sc_bv"));
  add(WidthTypeRule<LogicVectorType>("sc_lv"));
  add(FixedTypeRule<IntBaseType>("sc_dt::sc_int_base"));
  add(FixedTypeRule<UIntBaseType>("sc_dt::sc_uint_base"));
  add(FixedTypeRule<SignedType>("sc_dt::sc_signed"));
  add(FixedTypeRule<UnsignedType>("sc_dt::sc_unsigned"));
  add(FixedTypeRule<BitVectorBaseType>("sc_dt::sc_bv_base"));
  add(FixedTypeRule<LogicVectorBaseType>("sc_dt::sc_lv_base"));
  add(FixedTypeRule<LogicType>("sc_dt::sc_logic"));

  add(ChannelTypeRule<InputType>("sc_in"));
  add(ChannelTypeRule<OutputType>("sc_out"));
  add(ChannelTypeRule<InOutType>("sc_inout"));
  add(ChannelTypeRule<SignalType>("sc_signal"));
}
