//===- FixedPointTypes.cpp - SystemC fixed-point types --------------------===//

#include "systemc/SystemCTypes.h"

#include "mlir/IR/DialectImplementation.h"

#include <limits>

using namespace mlir;
using namespace trelm::systemc;

/// Reads `<W, I` and the modes that follow, up to `>`: each mode may be left
/// out from the end, as SystemC's template arguments may.
template <typename TypeTy> static Type parseFixedPoint(AsmParser &parser) {
  // The position is taken before `<` is consumed, so that what the verifier rejects at the end,
  // when the whole list has been read, is still reported at the start of the parameters.
  SMLoc loc = parser.getCurrentLocation();
  unsigned width = 0;
  int integerWidth = 0;
  // These defaults stand for whatever the text leaves out. They must agree with the values
  // printFixedPoint drops, or a printed type would parse back as a different one.
  FixedQuantization quantization = FixedQuantization::trn;
  FixedOverflow overflow = FixedOverflow::wrap;
  unsigned saturatedBits = 0;
  // A parse result converts to true on failure, so the chain stops at the first piece that does
  // not parse. The integer width is signed because it may be negative, as in `<16, -2>`.
  if (parser.parseLess() || parser.parseInteger(width) || parser.parseComma() ||
      parser.parseInteger(integerWidth))
    return {};
  // Generic over the two mode enums: `symbolize` gives an optional value, and `mode` is written
  // only when the keyword is known, so a failure leaves the default untouched.
  auto parseMode = [&](auto &mode, auto symbolize,
                       StringRef what) -> LogicalResult {
    SMLoc at = parser.getCurrentLocation();
    StringRef keyword;
    if (parser.parseKeyword(&keyword))
      return failure();
    auto value = symbolize(keyword);
    if (!value)
      return parser.emitError(at)
             << "unknown " << what << " mode '" << keyword << "'";
    mode = *value;
    return success();
  };
  // The parameters are positional, hence the nesting: an overflow mode can follow only a
  // quantization mode, and saturated bits only both. Once a comma has been read, the parameter
  // after it is required, so `<8, 4, >` is an error.
  if (succeeded(parser.parseOptionalComma())) {
    if (failed(parseMode(
            quantization,
            [](StringRef s) { return symbolizeFixedQuantization(s); },
            "quantization")))
      return {};
    if (succeeded(parser.parseOptionalComma())) {
      if (failed(parseMode(
              overflow, [](StringRef s) { return symbolizeFixedOverflow(s); },
              "overflow")))
        return {};
      if (succeeded(parser.parseOptionalComma()) &&
          parser.parseInteger(saturatedBits))
        return {};
    }
  }
  if (parser.parseGreater())
    return {};
  // getChecked runs the type's `verify` first and gives a null type if that fails, with the
  // message placed at `loc`.
  return TypeTy::getChecked([&] { return parser.emitError(loc); },
                            parser.getContext(), width, integerWidth,
                            quantization, overflow, saturatedBits);
}

/// Writes `<W, I` and the modes, leaving out those at the end that have
/// SystemC's default values (`trn`, `wrap`, 0).
template <typename TypeTy>
static void printFixedPoint(AsmPrinter &printer, TypeTy type) {
  printer << '<' << type.getWidth() << ", " << type.getIntegerWidth();
  // Each flag implies the one before it in the list, because a later parameter can be read back
  // only if the earlier ones are there. With `trn`, `wrap` and 3 saturated bits all three flags
  // are true and `, trn, wrap, 3` is written; with 0 bits none is, leaving `<8, 4>`.
  bool saturated = type.getSaturatedBits() != 0;
  bool overflow = saturated || type.getOverflow() != FixedOverflow::wrap;
  bool quantization =
      overflow || type.getQuantization() != FixedQuantization::trn;
  if (quantization)
    printer << ", " << stringifyFixedQuantization(type.getQuantization());
  if (overflow)
    printer << ", " << stringifyFixedOverflow(type.getOverflow());
  if (saturated)
    printer << ", " << type.getSaturatedBits();
  printer << '>';
}

/// SystemC's fixed-point classes hold at least one bit, and take their
/// parameters as `int`s; an unsigned one has no sign-magnitude wrapping (its
/// library stops with error E306). The modes are SystemC's (a builder may be
/// handed any number).
static LogicalResult verifyFixedPoint(function_ref<InFlightDiagnostic()> emit,
                                      unsigned width,
                                      FixedQuantization quantization,
                                      FixedOverflow overflow,
                                      unsigned saturatedBits, bool isSigned) {
  // Symbolizing the raw number gives no value when no mode has it. The modes are checked ahead of
  // the widths, so a bad mode is the error reported when both are wrong.
  if (!symbolizeFixedQuantization(uint32_t(quantization)))
    return emit() << "SystemC has no quantisation mode "
                  << uint32_t(quantization);
  if (!symbolizeFixedOverflow(uint32_t(overflow)))
    return emit() << "SystemC has no overflow mode " << uint32_t(overflow);
  if (width == 0)
    return emit() << "a fixed-point type has at least one bit";
  if (!isSigned && overflow == FixedOverflow::wrap_sm)
    return emit() << "an unsigned fixed-point type has no overflow mode "
                     "wrap_sm, which wraps a sign and a magnitude";
  // The comparison is unsigned, so 2147483648, which would turn negative as an `int`, is refused
  // while 2147483647 passes. The integer width needs no such check, being an `int` already.
  unsigned limit = std::numeric_limits<int>::max();
  if (width > limit || saturatedBits > limit)
    return emit() << "a fixed-point type's widths are at most " << limit;
  return success();
}

// Defines the hooks of one type through the shared templates, so the signed and unsigned types can
// differ only in `isSigned`. The integer width is unnamed in `verify` because no value of it is
// rejected.
#define FIXED_POINT_TYPE_DEFINITION(TypeTy, isSigned)                          \
  Type TypeTy::parse(AsmParser &parser) {                                      \
    return parseFixedPoint<TypeTy>(parser);                                    \
  }                                                                            \
  void TypeTy::print(AsmPrinter &printer) const {                              \
    printFixedPoint(printer, *this);                                           \
  }                                                                            \
  LogicalResult TypeTy::verify(                                                \
      function_ref<InFlightDiagnostic()> emitError, unsigned width, int,       \
      FixedQuantization quantization, FixedOverflow overflow,                  \
      unsigned saturatedBits) {                                                \
    return verifyFixedPoint(emitError, width, quantization, overflow,          \
                            saturatedBits, isSigned);                          \
  }

FIXED_POINT_TYPE_DEFINITION(FixedType, true)
FIXED_POINT_TYPE_DEFINITION(UFixedType, false)

#undef FIXED_POINT_TYPE_DEFINITION
