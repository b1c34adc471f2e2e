//===- SimulationEmission.cpp - Clocks, the entry point, waveforms --------===//
//
// What makes the header a whole simulation: `sc_core::sc_clock` members, the
// simulation time, trace files and the traces the constructors make, and the
// entry point `sc_main`, which elaborates the top module, runs it and closes
// the trace files. A trace file is a struct at file scope, so that every
// module's constructor traces into it; the signals of Verilator's models go
// into a VCD of Verilator's own writer, which a trace file of SystemC's
// kernel drives at every time step.
//
//===----------------------------------------------------------------------===//

#include "ProcessEmission.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The trace files of the file, and which of them are written.
struct SimulationState : EmissionState {
  /// In IR order.
  SmallVector<TraceFileOp> traceFiles;
  llvm::DenseSet<Operation *> written;
  /// Whether the class that writes Verilator's signals at SystemC's time
  /// steps is written.
  bool modelsFileClassWritten = false;
  /// Whether the file holds Verilator models.
  bool hasModels = false;
};

/// The class of the VCD files of Verilator's models: a VerilatedVcdC that is
/// also a trace file of SystemC's kernel, which calls it at every time step.
/// Verilator's own VerilatedVcdSc is one too, but its header includes
/// systemc.h, whose using-directives would put SystemC's names into the
/// global namespace.
constexpr StringLiteral kModelsFileClass = "VerilatedModelsVcd";

/// The members of a trace file's struct, which its own name must not be.
bool isTraceFileMemberName(StringRef name) {
  return llvm::is_contained({"systemc", "verilated", "close", "file", "models"},
                            name);
}

/// `10, sc_core::SC_NS`: a time as `sc_core::sc_time` takes it.
void writeTime(raw_ostream &os, const APFloat &value, TimeUnit unit) {
  os << formatTimeValue(value.convertToDouble())
     << ", sc_core::" << getTimeUnitName(unit);
}

//===----------------------------------------------------------------------===//
// Clocks and time
//===----------------------------------------------------------------------===//

/// `sc_core::sc_clock clk{"clk", 10, sc_core::SC_NS};`, with the duty cycle,
/// start time and first edge where they differ from SystemC's defaults.
struct ClockRule : OpEmissionRuleBase<ClockOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(ClockOp) const override { return true; }
  LogicalResult prepare(ClockOp op, EmissionPreparation &prep) const override {
    prep.declareName(op.getClock(), op.getName());
    return success();
  }
  LogicalResult emitStatement(ClockOp op, EmissionPrinter &p) const override {
    auto &os = p.stream();
    os << "sc_core::sc_clock " << p.getName(op.getClock()) << '{';
    emitObjectName(p, op.getName());
    os << ", ";
    writeTime(os, op.getPeriod(), op.getPeriodUnit());
    bool full = !op.getStart().isZero() || !op.getPosedgeFirst();
    double duty = op.getDutyCycle().convertToDouble();
    if (full || duty != 0.5)
      os << ", " << formatTimeValue(duty);
    if (full) {
      os << ", ";
      writeTime(os, op.getStart(), op.getStartUnit());
      os << ", " << (op.getPosedgeFirst() ? "true" : "false");
    }
    os << "};\n";
    return success();
  }
};

/// `sc_core::sc_time_stamp() / sc_core::sc_time(1, sc_core::SC_NS)`: the
/// ratio of two times, exact for times of whole units.
struct TimeRule : OpEmissionRuleBase<TimeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// The time changes only while the process waits.
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Expression, Effects::ReadsStableState};
  }
  Precedence getPrecedence(TimeOp) const override {
    return Precedence::Multiplicative;
  }
  LogicalResult emitExpression(TimeOp op, EmissionPrinter &p) const override {
    p.stream() << "sc_core::sc_time_stamp() / sc_core::sc_time(1, sc_core::"
               << getTimeUnitName(op.getUnit()) << ')';
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Waveforms
//===----------------------------------------------------------------------===//

/// Writes the class of Verilator's VCD files, once.
void emitModelsFileClass(EmissionPrinter &p) {
  auto &state = p.getState<SimulationState>();
  if (state.modelsFileClassWritten)
    return;
  state.modelsFileClassWritten = true;
  auto &os = p.stream();
  os << "\n// The signals of Verilator's models in a VCD file of Verilator's "
        "own, written\n"
        "// at every time step of SystemC's kernel: on SystemC's time, in "
        "its resolution.\n"
     << "class " << kModelsFileClass
     << " final : public sc_core::sc_trace_file, public VerilatedVcdC {\n"
     << "public:\n";
  {
    EmissionPrinter::Indent indent(p);
    os << "explicit " << kModelsFileClass
       << "(const char *fileName) : fileName(fileName) {\n"
          "  sc_core::sc_get_curr_simcontext()->add_trace_file(this);\n"
          "}\n"
          "/// Writes what is left; nothing is written after.\n"
          "void finish() {\n"
          "  VerilatedVcdC::close();\n"
          "  finished = true;\n"
          "}\n";
  }
  os << "\nprotected:\n";
  {
    EmissionPrinter::Indent indent(p);
    os << "// Opened at the first time step, when every model is traced.\n"
          "void cycle(bool delta) override {\n"
          "  if (delta || finished)\n"
          "    return;\n"
          "  if (!isOpen()) {\n"
          "    "
          "set_time_resolution(sc_core::sc_get_time_resolution().to_string("
          "));\n"
          "    open(fileName);\n"
          "  }\n"
          "  dump(static_cast<uint64_t>(sc_core::sc_time_stamp().value()));\n"
          "}\n";
  }
  os << "\nprivate:\n";
  {
    EmissionPrinter::Indent indent(p);
    os << "// SystemC's channels go into SystemC's own trace files.\n";
    for (StringRef type :
         {"sc_core::sc_event", "sc_core::sc_time", "bool", "sc_dt::sc_bit",
          "sc_dt::sc_logic", "float", "double", "sc_dt::sc_int_base",
          "sc_dt::sc_uint_base", "sc_dt::sc_signed", "sc_dt::sc_unsigned",
          "sc_dt::sc_fxval", "sc_dt::sc_fxval_fast", "sc_dt::sc_fxnum",
          "sc_dt::sc_fxnum_fast", "sc_dt::sc_bv_base", "sc_dt::sc_lv_base"})
      os << "void trace(const " << type
         << " &, const std::string &) override {}\n";
    for (StringRef type :
         {"unsigned char", "unsigned short", "unsigned int", "unsigned long",
          "char", "short", "int", "long", "sc_dt::int64", "sc_dt::uint64"})
      os << "void trace(const " << type
         << " &, const std::string &, int) override {}\n";
    os << "void trace(const unsigned int &, const std::string &, const char "
          "**) override {}\n"
          "void write_comment(const std::string &) override {}\n"
          "void set_time_unit(double, sc_core::sc_time_unit) override {}\n"
          "\n"
          "const char *fileName;\n"
          "bool finished = false;\n";
  }
  os << "};\n";
}

/// The struct of a trace file, once: `systemc()` is SystemC's VCD file, made
/// on first use, `verilated()` Verilator's for the models' signals, and
/// `close()` closes them.
void emitTraceFile(TraceFileOp op, EmissionPrinter &p) {
  auto &state = p.getState<SimulationState>();
  if (!state.written.insert(op).second)
    return;
  std::optional<StringRef> verilated = op.getVerilatedFileName();
  if (verilated)
    emitModelsFileClass(p);
  auto &os = p.stream();
  StringRef name = p.getDeclaredSymbolName(op.getSymName());
  // The names go into the comment as literals: they may hold any text.
  os << "\n// The trace file ";
  writeStringLiteral(os, (op.getFileName() + ".vcd").str());
  os << ", in time units of 1 " << stringifyTimeUnit(op.getUnit());
  if (verilated) {
    os << ",\n// and the signals of Verilator's models in ";
    writeStringLiteral(os, (*verilated + ".vcd").str());
  }
  os << ".\nstruct " << name << " {\n";
  {
    EmissionPrinter::Indent indent(p);
    os << "static sc_core::sc_trace_file *systemc() {\n"
          "  if (!file) {\n"
          "    file = sc_core::sc_create_vcd_trace_file(";
    writeStringLiteral(os, op.getFileName());
    os << ");\n"
          "    file->set_time_unit(1, sc_core::"
       << getTimeUnitName(op.getUnit())
       << ");\n"
          "  }\n"
          "  return file;\n"
          "}\n";
    if (verilated) {
      os << "static " << kModelsFileClass
         << " *verilated() {\n"
            "  if (!models) {\n"
            "    Verilated::traceEverOn(true);\n"
            "    models = new "
         << kModelsFileClass << '(';
      writeStringLiteral(os, (*verilated + ".vcd").str());
      os << ");\n"
            "  }\n"
            "  return models;\n"
            "}\n";
    }
    os << "/// Once the simulation has ended.\n"
          "static void close() {\n"
          "  if (file)\n"
          "    sc_core::sc_close_vcd_trace_file(file);\n"
          "  file = nullptr;\n";
    if (verilated)
      os << "  // SystemC's kernel keeps calling it.\n"
            "  if (models)\n"
            "    models->finish();\n";
    os << "}\n"
          "inline static sc_core::sc_trace_file *file = nullptr;\n";
    if (verilated)
      os << "inline static " << kModelsFileClass << " *models = nullptr;\n";
  }
  os << "};\n";
}

struct TraceFileRule : OpEmissionRuleBase<TraceFileOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(TraceFileOp) const override { return false; }
  LogicalResult declareSymbols(TraceFileOp op,
                               FileDeclarations &file) const override {
    file.declareSymbol(op.getSymNameAttr(), op, &isTraceFileMemberName);
    auto &state = file.getState<SimulationState>();
    state.traceFiles.push_back(op);
    if (op.getVerilatedFileName()) {
      requireVerilatorPreamble(file);
      file.requireInclude("verilated_vcd_c.h");
      file.reserveName(kModelsFileClass);
    }
    return success();
  }
  /// A struct is needed whole wherever it is used: it comes in full before
  /// the first class that traces into it.
  LogicalResult emitForwardDeclaration(TraceFileOp op,
                                       EmissionPrinter &p) const override {
    emitTraceFile(op, p);
    return success();
  }
  LogicalResult emitStatement(TraceFileOp op,
                              EmissionPrinter &p) const override {
    emitTraceFile(op, p);
    return success();
  }
};

/// `sc_core::sc_trace(waves::systemc(), count, count.name());`: a channel
/// under its object name, a member variable under the module's name and
/// its own.
struct TraceRule : OpEmissionRuleBase<TraceOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult prepare(TraceOp op, EmissionPreparation &prep) const override {
    prep.noteSymbolUse(op.getFile());
    return success();
  }
  LogicalResult emitStatement(TraceOp op, EmissionPrinter &p) const override {
    auto &os = p.stream();
    os << "sc_core::sc_trace(" << p.getSymbolName(op.getFile())
       << "::systemc(), ";
    Value value = op.getValue();
    if (failed(p.emitValue(value, Precedence::Assignment)))
      return failure();
    os << ", ";
    Operation *def = value.getDefiningOp();
    if (isa_and_nonnull<VariableOp, emitc::VariableOp>(def)) {
      StringRef irName = isa<VariableOp>(def) ? cast<VariableOp>(def).getName()
                                              : p.getName(value);
      os << "std::string(name()) + ";
      writeStringLiteral(os, "." + getSystemCObjectName(irName));
    } else {
      if (failed(p.emitValue(value, Precedence::Postfix)))
        return failure();
      os << ".name()";
    }
    os << ");\n";
    return success();
  }
};

/// `->trace(waves::verilated(), 99);` after the model's pointer: every
/// level of the model. Verilator declares `trace()` only for a model
/// verilated with `--trace`; the compiler's error shows this line, which
/// says so.
void emitModelTraceCall(StringRef file, EmissionPrinter &p) {
  p.stream() << "->trace(" << p.getSymbolName(file)
             << "::verilated(), 99); // needs verilator --trace\n";
}

struct TraceVerilatedRule : OpEmissionRuleBase<TraceVerilatedOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }
  LogicalResult prepare(TraceVerilatedOp op,
                        EmissionPreparation &prep) const override {
    prep.noteSymbolUse(op.getFile());
    return success();
  }
  LogicalResult emitStatement(TraceVerilatedOp op,
                              EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getModel(), Precedence::Postfix)))
      return failure();
    emitModelTraceCall(op.getFile(), p);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// The entry point
//===----------------------------------------------------------------------===//

/// `int sc_main(int argc, char *argv[])`: the top module elaborated under its
/// own name (with a signal of its own for each port, for `bind_signals`),
/// the run, then the trace files closed. The top instance is destroyed on
/// return, which ends the Verilator models with their `final()`.
struct MainRule : OpEmissionRuleBase<MainOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(MainOp) const override { return false; }

  LogicalResult declareSymbols(MainOp op,
                               FileDeclarations &file) const override {
    file.declareExactSymbol(
        StringAttr::get(op.getContext(), "sc_main"), op,
        "'systemc.main' defines 'sc_main', a name that something else in "
        "the file takes");
    file.declareProgram();
    auto &state = file.getState<SimulationState>();
    op->getParentOp()->walk([&](InteropVerilatedOp) {
      state.hasModels = true;
      return WalkResult::interrupt();
    });
    return success();
  }

  /// After the top module's class and the trace files it closes.
  LogicalResult collectDependencies(MainOp op,
                                    FileDependencies &deps) const override {
    Operation *top = deps.lookupSymbol(op.getTop());
    if (!top)
      return op.emitError()
             << "the top module '" << op.getTop() << "' has no C++ class";
    deps.addDependency(top, op);
    for (TraceFileOp file : deps.getState<SimulationState>().traceFiles)
      deps.addDependency(file, op);
    return success();
  }

  LogicalResult emitStatement(MainOp op, EmissionPrinter &p) const override {
    auto &state = p.getState<SimulationState>();
    auto module = cast<SCModuleOp>(
        SymbolTable::lookupSymbolIn(op->getParentOp(), op.getTopAttr()));
    std::string className = p.getSymbolName(op.getTop());
    SmallVector<std::string> traceFiles;
    for (TraceFileOp file : state.traceFiles)
      traceFiles.push_back(p.getSymbolName(file.getSymName()));

    // The locals hide none of the file-scope names used here, nor the
    // parameters.
    llvm::BumpPtrAllocator allocator;
    llvm::StringSaver saver(allocator);
    CppNameScope locals(saver);
    locals.reserve("argc");
    locals.reserve("argv");
    locals.reserve(className);
    for (const std::string &name : traceFiles)
      locals.reserve(name);
    if (state.hasModels) {
      locals.reserveEverywhere(&isVerilatorMacro);
      locals.reserve("Verilated");
    }
    SmallVector<StringRef> portNames;
    if (op.getBindSignals())
      for (Attribute name : module.getPortNames())
        portNames.push_back(cast<StringAttr>(name).getValue());
    SmallVector<StringRef> signals(portNames.size());
    locals.claimAll(portNames, [&](unsigned index, StringRef name) {
      signals[index] = name;
    });
    StringRef top = locals.claim("top", nullptr, /*hideNothing=*/true);

    EmissionPrinter::Definition definition(p, "sc_main", /*entryPoint=*/true);
    auto &os = p.stream();
    os << "\nint sc_main(int argc, char *argv[]) {\n";
    {
      EmissionPrinter::Indent indent(p);
      // Verilator's models take their options from the command line.
      if (state.hasModels)
        os << "Verilated::commandArgs(argc, argv);\n";
      else
        os << "(void)argc;\n(void)argv;\n";
      os << className << ' ' << top << '(';
      emitObjectName(p, op.getTop());
      os << ");\n";
      if (failed(emitSignalBindings(op, module, top, signals, p)))
        return failure();
      os << "sc_core::sc_start(";
      if (std::optional<APFloat> duration = op.getDuration())
        writeTime(os, *duration, *op.getDurationUnit());
      os << ");\n";
      for (const std::string &name : traceFiles)
        os << name << "::close();\n";
      os << "return 0;\n";
    }
    os << "}\n";
    return success();
  }

  /// `sc_core::sc_signal<bool> clk("clk");` and `top.clk(clk);` for each
  /// port of the top module.
  static LogicalResult emitSignalBindings(MainOp op, SCModuleOp module,
                                          StringRef top,
                                          ArrayRef<StringRef> signals,
                                          EmissionPrinter &p) {
    if (signals.empty())
      return success();
    ArrayRef<StringRef> ports =
        getModulePortNames(p, SymbolTable::getSymbolName(module));
    Block &body = module.getBody().front();
    if (ports.size() != body.getNumArguments())
      return op.emitError() << "the ports of the top module have no C++ names";
    auto &os = p.stream();
    // The signals stand beside the top instance at the top of SystemC's
    // hierarchy, so none takes its object name (SystemC would rename it).
    std::string topName = getSystemCObjectName(op.getTop());
    for (auto [arg, name, signal] :
         llvm::zip(body.getArguments(), module.getPortNames(), signals)) {
      Type type = SignalType::get(getSignalBaseType(arg.getType()));
      if (failed(p.emitType(type, op.getLoc())))
        return failure();
      os << ' ' << signal << '(';
      std::string objectName =
          getSystemCObjectName(cast<StringAttr>(name).getValue());
      if (objectName == topName)
        objectName += "_signal";
      writeStringLiteral(os, objectName);
      os << ");\n";
    }
    for (auto [port, signal] : llvm::zip(ports, signals))
      os << top << '.' << port << '(' << signal << ");\n";
    return success();
  }
};
} // namespace

void trelm::systemc::prepareVerilatorModelTraces(EmissionPreparation &prep) {
  for (TraceFileOp file : prep.getState<SimulationState>().traceFiles)
    if (file.getVerilatedFileName())
      prep.noteSymbolUse(file.getSymName());
}

void trelm::systemc::emitVerilatorModelTraces(StringRef model,
                                              EmissionPrinter &p) {
  for (TraceFileOp file : p.getState<SimulationState>().traceFiles)
    if (file.getVerilatedFileName()) {
      p.stream() << model;
      emitModelTraceCall(file.getSymName(), p);
    }
}

void trelm::systemc::populateSimulationRules(EmissionRuleSet &rules) {
  rules.add<ClockRule, TimeRule, TraceFileRule, TraceRule, TraceVerilatedRule,
            MainRule>();
}
