//===- SimulationOps.cpp - Clocks, the entry point, time, waveforms -------===//
//
// The operations of SimulationOps.td: their generated classes, their
// registration after the process operations, their textual forms with times
// written as numbers and units, and what ODS cannot say of them: what a clock
// and a simulation accept, where the entry point and traces stand, and what
// SystemC can trace.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCOps.h"

#include "hw/HWTypes.h"
#include "hw/ParsingUtils.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/StringExtras.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

#define GET_OP_CLASSES
#include "systemc/SimulationOps.cpp.inc"

// Declared, not defined, in the operations' header, which leaves the type
// incomplete.
TypedValue<emitc::PointerType> TraceVerilatedOp::getModel() {
  // The cast asserts that the operand is an EmitC pointer and does not test for it, so callers
  // must hold an operation whose operand type has already been checked.
  return cast<TypedValue<emitc::PointerType>>(getOperand());
}

// The generated file is included a second time, now with GET_OP_LIST, so that it expands to the
// class names that become the template arguments of addOperations. An operation has to be
// registered here before the dialect can parse or build it.
void SystemCDialect::registerSimulationOperations() {
  addOperations<
#define GET_OP_LIST
#include "systemc/SimulationOps.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Times in the text
//===----------------------------------------------------------------------===//

std::string trelm::systemc::formatTimeValue(double value) {
  // Forty characters hold both forms below: a whole number under 1e15 has at most 15 digits and a
  // sign, and 17 significant digits with sign, point and exponent stay under 30.
  char text[40];
  // A whole number as one, without an exponent.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof(text), "%.0f", value);
    return text;
  }
  // Otherwise the shortest text that reads back as the same number.
  for (int precision = 1; precision <= 17; ++precision) {
    // Seventeen significant digits tell any two doubles apart, so a finite value leaves the loop
    // by the break or with an exact text. For 2.5, one digit gives `2`, which reads back as 2, and
    // two digits give `2.5`, which matches. A NaN equals nothing, runs through all the precisions
    // and ends as the text of a NaN, which the verifiers may still print in a message.
    std::snprintf(text, sizeof(text), "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value)
      break;
  }
  std::string result = text;
  // MLIR reads an exponent only after a decimal point.
  size_t exponent = result.find('e');
  // `%g` writes 1e15 as `1e+15`, which becomes `1.0e+15` here. A text such as `2.5e-07` already
  // has its point and stays as it is, and so does one without an exponent.
  if (exponent != std::string::npos && result.find('.') == std::string::npos)
    result.insert(exponent, ".0");
  return result;
}

/// Reads a number, written as an integer or with a decimal point.
static ParseResult parseNumber(OpAsmParser &parser, double &value) {
  // The sign is taken before either number form is tried, so `-3` and `-2.5` go the same way and
  // the value is negated once at the end. Negative numbers are accepted here; it is the verifiers
  // that turn them down, with a message that names the time.
  bool negative = succeeded(parser.parseOptionalMinus());
  APInt integer;
  OptionalParseResult isInteger = parser.parseOptionalInteger(integer);
  // The optional result keeps two cases apart: no value means that no integer stands here, so a
  // float is tried, while a value that holds a failure is an integer that went wrong, already
  // reported, and must not be parsed again as a float.
  if (isInteger.has_value()) {
    if (failed(*isInteger))
      return failure();
    // The sign has been consumed, so the digits are read as unsigned; read as signed, a number
    // whose top bit is set would come out negative.
    value = integer.roundToDouble(/*isSigned=*/false);
  } else if (parser.parseFloat(value)) {
    return failure();
  }
  if (negative)
    value = -value;
  return success();
}

/// Reads a time: a number and a unit (`10 ns`, `2.5 us`).
static ParseResult parseTime(OpAsmParser &parser, OperationState &result,
                             StringRef valueName, StringRef unitName) {
  // The number and its unit become two attributes under names the caller picks, which lets a
  // clock's period, its start and the length of a simulation share this code. `2.5 us` stores the
  // F64 value 2.5 and the unit us; nothing is converted to a common unit.
  double value;
  if (parseNumber(parser, value))
    return failure();
  // Taken before the keyword is consumed, so that the error for an unknown unit points at the unit
  // and not at what follows it.
  SMLoc unitLoc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  std::optional<TimeUnit> unit = symbolizeTimeUnit(keyword);
  if (!unit)
    return parser.emitError(unitLoc)
           << "expected a time unit (fs, ps, ns, us, ms or s), but got '"
           << keyword << "'";
  Builder &builder = parser.getBuilder();
  result.addAttribute(valueName, builder.getF64FloatAttr(value));
  result.addAttribute(unitName, TimeUnitAttr::get(builder.getContext(), *unit));
  return success();
}

// Writes what parseTime reads. formatTimeValue keeps the number exact, so a time survives being
// printed and parsed again.
static void printTime(OpAsmPrinter &printer, const APFloat &value,
                      TimeUnit unit) {
  printer << formatTimeValue(value.convertToDouble()) << ' '
          << stringifyTimeUnit(unit);
}

/// `10 ns`, for the messages.
static std::string describeTime(const APFloat &value, TimeUnit unit) {
  return formatTimeValue(value.convertToDouble()) + " " +
         stringifyTimeUnit(unit).str();
}

//===----------------------------------------------------------------------===//
// Clocks
//===----------------------------------------------------------------------===//

void ClockOp::build(OpBuilder &builder, OperationState &state, StringRef name,
                    double period, TimeUnit periodUnit) {
  // The null attributes leave duty cycle, start and edge order unset, just as parse does when
  // their keywords are absent, so the accessors answer with the defaults. The signal carries an i1
  // because verify accepts no other type.
  build(builder, state, SignalType::get(builder.getI1Type()),
        builder.getStringAttr(name), builder.getF64FloatAttr(period),
        TimeUnitAttr::get(builder.getContext(), periodUnit),
        /*dutyCycle=*/nullptr, /*start=*/nullptr, /*startUnit=*/nullptr,
        /*posedgeFirst=*/nullptr);
}

// Reads the name, the required period, then the optional `duty`, `start` and `negedge_first`. Each
// keyword is tried once and in this order, so print must write them in the same order. The result
// type is not in the text: it is rebuilt as a signal of i1.
ParseResult ClockOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  if (parseImplicitSSAName(parser, name))
    return failure();
  result.addAttribute(getNameAttrName(result.name), name);
  // A ParseResult converts to true on failure, so `||` stops at the first part that fails, and the
  // time is read only after `period` has been found.
  if (parser.parseKeyword("period") ||
      parseTime(parser, result, getPeriodAttrName(result.name),
                getPeriodUnitAttrName(result.name)))
    return failure();
  Builder &builder = parser.getBuilder();
  if (succeeded(parser.parseOptionalKeyword("duty"))) {
    double duty;
    if (parseNumber(parser, duty))
      return failure();
    result.addAttribute(getDutyCycleAttrName(result.name),
                        builder.getF64FloatAttr(duty));
  }
  // Here `&&` makes the time depend on the keyword: without `start` nothing is parsed and nothing
  // fails, while `start` without a valid time is an error.
  if (succeeded(parser.parseOptionalKeyword("start")) &&
      parseTime(parser, result, getStartAttrName(result.name),
                getStartUnitAttrName(result.name)))
    return failure();
  // The keyword stores false; without it no attribute is added, and the clock begins with its
  // rising edge.
  if (succeeded(parser.parseOptionalKeyword("negedge_first")))
    result.addAttribute(getPosedgeFirstAttrName(result.name),
                        builder.getBoolAttr(false));
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  result.addTypes(SignalType::get(builder.getI1Type()));
  return success();
}

void ClockOp::print(OpAsmPrinter &printer) {
  printImplicitSSAName(printer, *this, getNameAttr());
  printer << " period ";
  printTime(printer, getPeriod(), getPeriodUnit());
  // A part is printed only where it differs from what its absence means. A clock of 10 ns with a
  // duty cycle of 0.25 prints `period 10 ns duty 0.25`, and with 0.5 just `period 10 ns`.
  if (getDutyCycle().convertToDouble() != 0.5)
    printer << " duty " << formatTimeValue(getDutyCycle().convertToDouble());
  if (!getStart().isZero())
    printer << " start " << describeTime(getStart(), getStartUnit());
  if (!getPosedgeFirst())
    printer << " negedge_first";
  // The attributes with a spelling of their own are kept out of the dictionary, even when their
  // default was left unprinted above. An attribute that gains its own syntax must be added to this
  // list, or it would appear twice in the text.
  printer.printOptionalAttrDict(
      (*this)->getAttrs(),
      {getNameAttrName(), getPeriodAttrName(), getPeriodUnitAttrName(),
       getDutyCycleAttrName(), getStartAttrName(), getStartUnitAttrName(),
       getPosedgeFirstAttrName()});
}

/// The port of `bind`'s instance that it binds, if the index names one.
static const systemc::detail::PortInfo *getBoundPort(BindPortOp bind) {
  // Null stands for an instance whose type is no module type as well as for an index past the last
  // port: with two ports, index 2 gives null. The caller has to test for it.
  auto type = dyn_cast<ModuleType>(bind.getInstance().getType());
  uint64_t index = bind.getPortId().getZExtValue();
  if (!type || index >= type.getPorts().size())
    return nullptr;
  return &type.getPorts()[index];
}

// Checks the clock's own numbers first and then walks the users of its signal. A wrong user gets
// the error on itself, with a note at the clock, but it is the clock's verification that fails.
LogicalResult ClockOp::verify() {
  if (getClock().getType() !=
      SignalType::get(IntegerType::get(getContext(), 1)))
    return emitOpError() << "must be a !systemc.signal<i1>: a clock carries a "
                            "bool, but this one is a "
                         << getClock().getType();
  double period = getPeriod().convertToDouble();
  // The finite test is needed beside the comparison: a NaN is not `<= 0` and an infinite period is
  // greater than zero, so both would pass without it.
  if (!std::isfinite(period) || period <= 0)
    return emitOpError() << "has a period of "
                         << describeTime(getPeriod(), getPeriodUnit())
                         << "; a clock's period must be greater than zero";
  double duty = getDutyCycle().convertToDouble();
  // Written as a negated range so that a NaN, for which both comparisons are false, is rejected
  // too. The bounds themselves are excluded: 0 and 1 both fail.
  if (!(duty > 0 && duty < 1))
    return emitOpError() << "has a duty cycle of " << formatTimeValue(duty)
                         << "; a duty cycle lies strictly between 0 and 1";
  double start = getStart().convertToDouble();
  if (!std::isfinite(start) || start < 0)
    return emitOpError() << "starts at "
                         << describeTime(getStart(), getStartUnit())
                         << "; a clock starts at time 0 or later";

  // SystemC drives a clock itself: an `sc_clock` refuses a write at run
  // time and a binding to a port that could write it at elaboration.
  for (Operation *user : getClock().getUsers()) {
    // The clock may also be the value operand of a write, so being a user is not enough: the
    // destination has to be the clock itself.
    if (auto write = dyn_cast<SignalWriteOp>(user);
        write && write.getDest() == getClock())
      return (write.emitOpError()
              << "writes clock '" << getName()
              << "', which SystemC drives itself: an sc_clock takes no "
                 "writes")
                 .attachNote(getLoc())
             << "the clock is declared here";
    auto bind = dyn_cast<BindPortOp>(user);
    if (!bind || bind.getChannel() != getClock())
      continue;
    // A port that cannot be found is passed over here without an error. Of those found, outputs
    // and inouts are refused.
    const systemc::detail::PortInfo *port = getBoundPort(bind);
    if (port && isa<OutputType, InOutType>(port->type))
      return (bind.emitOpError()
              << "binds clock '" << getName() << "' to port '"
              << port->name.getValue()
              << "', which may write it: an sc_clock binds to input ports "
                 "only")
                 .attachNote(getLoc())
             << "the clock is declared here";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// The entry point
//===----------------------------------------------------------------------===//

ParseResult MainOp::parse(OpAsmParser &parser, OperationState &result) {
  FlatSymbolRefAttr top;
  if (parser.parseAttribute(top, getTopAttrName(result.name),
                            result.attributes))
    return failure();
  if (succeeded(parser.parseOptionalKeyword("bind_signals")))
    result.addAttribute(getBindSignalsAttrName(result.name),
                        parser.getBuilder().getUnitAttr());
  if (succeeded(parser.parseOptionalKeyword("for")) &&
      parseTime(parser, result, getDurationAttrName(result.name),
                getDurationUnitAttrName(result.name)))
    return failure();
  return parser.parseOptionalAttrDict(result.attributes);
}

// Follows the order in which parse looks for the parts: top module, `bind_signals`, `for`. The
// time needs both its number and its unit, so an operation with just one of them, which verify
// rejects, can still be printed without reading an empty optional.
void MainOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printAttribute(getTopAttr());
  if (getBindSignals())
    printer << " bind_signals";
  if (std::optional<APFloat> duration = getDuration();
      duration && getDurationUnit()) {
    printer << " for ";
    printTime(printer, *duration, *getDurationUnit());
  }
  printer.printOptionalAttrDict(
      (*this)->getAttrs(), {getTopAttrName(), getBindSignalsAttrName(),
                            getDurationAttrName(), getDurationUnitAttrName()});
}

// Looks at the duration alone; whatever depends on other operations is left to verifySymbolUses.
// Having no duration is valid and means running until the simulation is stopped.
LogicalResult MainOp::verify() {
  std::optional<APFloat> duration = getDuration();
  if (duration.has_value() != getDurationUnit().has_value())
    return emitOpError() << "needs both a length of time and its unit, or "
                            "neither";
  if (!duration)
    return success();
  double value = duration->convertToDouble();
  if (!std::isfinite(value) || value <= 0)
    return emitOpError() << "runs for "
                         << describeTime(*duration, *getDurationUnit())
                         << "; a simulation runs for a time greater than "
                            "zero, or without 'for' until 'systemc.stop'";
  return success();
}

LogicalResult MainOp::verifySymbolUses(SymbolTableCollection &symbols) {
  Operation *file = (*this)->getParentOp();
  // One entry point a file: SystemC's library calls the one `sc_main`.
  for (auto other : file->getRegion(0).getOps<MainOp>()) {
    // Operations come in file order and the search ends at this one, so the first entry point
    // passes and a later one reports the first. With three of them, the second and the third each
    // fail with a note at the first.
    if (other == *this)
      break;
    return (emitOpError() << "is a second entry point; a file has one, "
                             "which is 'sc_main'")
               .attachNote(other.getLoc())
           << "the first one is here";
  }
  // The entry point becomes a function of this name, so a symbol of the file that already has it
  // would define it twice.
  if (Operation *function = symbols.lookupSymbolIn(
          file, StringAttr::get(getContext(), "sc_main")))
    return (emitOpError() << "defines 'sc_main', which '" << function->getName()
                          << "' @sc_main defines too")
               .attachNote(function->getLoc())
           << "that one is here";

  Operation *top = symbols.lookupNearestSymbolFrom(*this, getTopAttr());
  if (!top)
    return emitOpError() << "names no module '@" << getTop() << "'";
  auto module = dyn_cast<SCModuleOp>(top);
  if (!module)
    return (emitOpError() << "names '@" << getTop()
                          << "', which is no 'systemc.module'")
               .attachNote(top->getLoc())
           << "declared here";
  // Each input of the module's function type stands for a port. With `bind_signals` the ports get
  // signals of their own, so a top module may have them; without it there must be none.
  if (!getBindSignals() && module.getFunctionType().getNumInputs() != 0)
    return (
               emitOpError()
               << "elaborates module '@" << getTop()
               << "', whose ports nothing binds: give the top module no ports, "
                  "or bind each to a signal of its own ('bind_signals')")
               .attachNote(module.getLoc())
           << "module declared here";
  return success();
}

//===----------------------------------------------------------------------===//
// Waveforms
//===----------------------------------------------------------------------===//

LogicalResult TraceFileOp::verify() {
  if (getFileName().empty())
    return emitOpError() << "has an empty file name";
  std::optional<StringRef> verilated = getVerilatedFileName();
  if (verilated && verilated->empty())
    return emitOpError() << "has an empty file name for the signals of the "
                            "Verilator models";
  // C takes a file name up to its first NUL: the rest would be lost.
  if (getFileName().contains('\0') || (verilated && verilated->contains('\0')))
    return emitOpError() << "has a file name with a NUL character, which "
                            "would end it there";
  // Checked apart from the loop below, which compares this operation with earlier ones and not its
  // two names with each other.
  if (verilated && *verilated == getFileName())
    return emitOpError() << "writes the signals of the Verilator models to "
                            "its own file '"
                         << getFileName() << ".vcd'";
  // Two trace files writing one file would overwrite each other.
  auto names = [](TraceFileOp op) {
    SmallVector<StringRef, 2> result{op.getFileName()};
    if (std::optional<StringRef> verilated = op.getVerilatedFileName())
      result.push_back(*verilated);
    return result;
  };
  // Both names take part on both sides, so a model file of one operation also clashes with the
  // main file of another. Only trace files earlier in the same block are compared, which leaves
  // the error on the later of two.
  SmallVector<StringRef, 2> mine = names(*this);
  for (auto other : (*this)->getBlock()->getOps<TraceFileOp>()) {
    if (other == *this)
      break;
    for (StringRef name : names(other))
      if (llvm::is_contained(mine, name))
        return (emitOpError()
                << "writes '" << name << ".vcd', which trace file @"
                << other.getSymName() << " writes too")
                   .attachNote(other.getLoc())
               << "that one is here";
  }
  return success();
}

// Returns no value when the type can be traced, and otherwise the reason, which TraceOp::verify
// puts at the end of its message. Aliases are stripped first, so a named i8 is judged as i8: i8
// and si8 are refused, ui8 and i16 pass.
std::optional<std::string> trelm::systemc::whyNotTraceable(Type type) {
  type = hw::stripTypeAliases(type);
  if (auto integer = dyn_cast<IntegerType>(type)) {
    // `int8_t` is a `signed char`, which no `sc_trace` takes: the call would
    // bind a temporary `int`, and the trace would read it after it is gone.
    if (integer.getWidth() == 8 && !integer.isUnsigned())
      return std::string("SystemC has no sc_trace for int8_t (trace ui8 or "
                         "!systemc.int<8> instead)");
    return std::nullopt;
  }
  if (isa<IndexType, Float32Type, Float64Type, ValueBaseType, BitVectorBaseType,
          LogicVectorBaseType, LogicType, emitc::SizeTType,
          emitc::SignedSizeTType, emitc::PtrDiffTType>(type))
    return std::nullopt;
  return std::string("SystemC has no sc_trace for it");
}

// Finds the type that is traced from where the value is defined, and leaves it null for what
// cannot be traced. A port or signal is traced by the type it carries, a member variable by its
// own type.
LogicalResult TraceOp::verify() {
  Value value = getValue();
  auto module = (*this)->getParentOfType<SCModuleOp>();
  Type traced;
  // Only the arguments of the module's own body block are ports; an argument of a block nested
  // deeper, such as a function's, is not accepted.
  if (auto arg = dyn_cast<BlockArgument>(value);
      arg && module && arg.getOwner() == &module.getBody().front()) {
    // This is null for a type that carries no value, so such a port ends in the same error as a
    // value of the wrong kind.
    traced = getSignalBaseType(arg.getType());
  } else if (Operation *def = value.getDefiningOp();
             def && module && def->getParentOp() == module.getOperation()) {
    // The parent test above admits only what is declared directly in the module body, which shuts
    // out a local variable of a member function: it would be gone while the trace still reads it.
    if (isa<SignalOp, ClockOp>(def))
      traced = getSignalBaseType(value.getType());
    else if (isa<VariableOp>(def))
      traced = value.getType();
    else if (isa<emitc::VariableOp>(def))
      if (auto lvalue = dyn_cast<emitc::LValueType>(value.getType()))
        traced = lvalue.getValueType();
  }
  if (!traced)
    return emitOpError() << "traces a value that is no port, signal, clock or "
                            "member variable of its module: a trace reads "
                            "what lives as long as the simulation";
  if (std::optional<std::string> why = whyNotTraceable(traced))
    return emitOpError() << "cannot trace a value of type " << traced << ": "
                         << *why;
  return success();
}

// Resolves the file name apart from verify because it needs the symbol tables. A missing symbol
// and one of another kind get the same message.
LogicalResult TraceOp::verifySymbolUses(SymbolTableCollection &symbols) {
  Operation *file = symbols.lookupNearestSymbolFrom(*this, getFileAttr());
  if (!isa_and_nonnull<TraceFileOp>(file))
    return emitOpError() << "names no 'systemc.trace.file' " << getFileAttr();
  return success();
}

LogicalResult
TraceVerilatedOp::verifySymbolUses(SymbolTableCollection &symbols) {
  // The null-tolerant cast folds an unknown symbol and a symbol that is no trace file into one
  // null, so a single test covers both before the file is asked for its name.
  auto file = dyn_cast_or_null<TraceFileOp>(
      symbols.lookupNearestSymbolFrom(*this, getFileAttr()));
  if (!file)
    return emitOpError() << "names no 'systemc.trace.file' " << getFileAttr();
  // The signals of a model go to a file of their own, so the trace file must have been given the
  // second name that TraceFileOp::verify checks.
  if (!file.getVerilatedFileName())
    return (emitOpError() << "traces a Verilator model into trace file "
                          << getFileAttr()
                          << ", which takes no model's signals: give it "
                             "'verilated' and a file name")
               .attachNote(file.getLoc())
           << "the trace file is here";
  return success();
}
