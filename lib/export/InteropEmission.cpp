//===- InteropEmission.cpp - Verilator models and the hardware layer ------===//
//
// A `systemc.interop.verilated` comes out as the C++ that owns and evaluates
// its Verilator model: a member pointer to the model, set in the
// constructor and deleted (after `final()`) in the destructor, and at the
// operation the assignments of the inputs, `eval()` and the outputs, as the
// lowering pass writes them in IR: inputs with their bits above the width
// clear, outputs as values of their types, ports of more than 64 bits a word
// at a time; an output that a write to a channel takes is read from the model
// there, the others are copied. A `hw.module.extern` stands for such a model
// and has no C++ of its own; the header then makes `sc_time_stamp` visible
// for the models' headers. Hardware type aliases are what they stand for.
//
//===----------------------------------------------------------------------===//

#include "RuleFamilies.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"
#include "systemc/VerilatorWrapper.h"

#include "hw/HWOps.h"
#include "hw/HWTypes.h"

#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

#include <algorithm>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The wrappers of the instances, described once in their preparation, and
/// the classes of the models, by hardware module, kept for the emission
/// (what `EmissionPrinter::getFileScopeReference` refers to must last).
struct ModelWrappers : EmissionState {
  StringRef getClassName(InteropVerilatedOp op) {
    StringRef &name = classNames[op.getModuleNameAttr().getAttr()];
    if (name.empty())
      name = saver.save(getVerilatorClassName(op.getModuleName()));
    return name;
  }
  const VerilatorWrapper &get(InteropVerilatedOp op) const {
    return wrappers.find(op.getOperation())->second;
  }
  /// The wrappers of the instances in the module being emitted, the class
  /// that `prepare` stood in last: a module is prepared and written before
  /// the next one is prepared.
  llvm::DenseMap<Operation *, VerilatorWrapper> wrappers;
  Operation *module = nullptr;
  VerilatorWrapper::Cache cache;
  llvm::DenseMap<StringAttr, StringRef> classNames;
  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver{allocator};
};

struct InteropVerilatedRule : OpEmissionRuleBase<InteropVerilatedOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// Evaluating the model never suspends the process, and what the inputs
  /// are written from cannot read the model.
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::Changes};
  }

  /// The model is a member of the module, created in its constructor and
  /// deleted in its destructor; the outputs are locals of the member that
  /// evaluates it.
  LogicalResult prepare(InteropVerilatedOp op,
                        EmissionPreparation &prep) const override {
    // The IR verified: the instance matches its hardware module.
    ModelWrappers &wrappers = prep.getState<ModelWrappers>();
    FailureOr<VerilatorWrapper> wrapper =
        VerilatorWrapper::build(op, /*symbols=*/nullptr, &wrappers.cache);
    if (failed(wrapper))
      return failure();
    if (wrapper->site.module.getOperation() != prep.getEnclosingClass())
      return op.emitOpError() << "is not evaluated in the class of its "
                                 "'systemc.module'";
    if (wrappers.module != prep.getEnclosingClass()) {
      wrappers.wrappers.clear();
      wrappers.module = prep.getEnclosingClass();
    }
    prep.requireInclude(wrapper->header);
    if (failed(prep.declareClassMemberName(op.getOperation(),
                                           wrapper->modelMember)) ||
        failed(prep.addClassPart(ClassPart::Member)) ||
        failed(prep.addClassPart(ClassPart::ConstructorStatement)) ||
        failed(prep.addClassPart(ClassPart::DestructorStatement)))
      return failure();
    prepareVerilatorModelTraces(prep);
    for (const VerilatorPort &output : wrapper->outputs)
      if (!output.copyName.empty())
        prep.declareMadeUpName(output.value, output.copyName);
    wrappers.wrappers[op] = std::move(*wrapper);
    return success();
  }

  /// A value copied word by word is written once per word: it must be a
  /// name.
  OperandUse getOperandUse(InteropVerilatedOp op,
                           unsigned index) const override {
    auto type = hw::type_dyn_cast<IntegerType>(op.getInputs()[index].getType());
    return type && isVerilatorWidePort(type.getWidth()) ? OperandUse::Name
                                                        : OperandUse::Any;
  }

  LogicalResult emitClassPart(InteropVerilatedOp op, ClassPart part,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    ModelWrappers &wrappers = p.getState<ModelWrappers>();
    // A member of the module may hide the model's class.
    std::string className = p.getFileScopeReference(wrappers.getClassName(op));
    StringRef model = p.getName(op.getOperation());
    switch (part) {
    case ClassPart::Member:
      os << className << "* " << model << "{};\n";
      return success();
    case ClassPart::ConstructorStatement: {
      // Named after the instance, so that the model's own messages (`%m`)
      // tell the models apart.
      os << model << " = new " << className << '(';
      writeStringLiteral(os, wrappers.get(op).instanceName);
      os << ");\n";
      emitVerilatorModelTraces(model, p);
      return success();
    }
    case ClassPart::DestructorStatement:
      os << model << "->" << VerilatorWrapper::kFinal << "();\n"
         << "delete " << model << ";\n";
      return success();
    }
    llvm_unreachable("unknown class part");
  }

  /// Drives the inputs, evaluates, copies the outputs that are not read in
  /// place: each is copied before a later evaluation of the same model can
  /// change it. An output that nothing changes before its one use is the
  /// model's member itself there (`y.write(a_model->q);`).
  LogicalResult emitStatement(InteropVerilatedOp op,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    const VerilatorWrapper &wrapper = p.getState<ModelWrappers>().get(op);
    StringRef model = p.getName(op.getOperation());
    for (const VerilatorPort &input : wrapper.inputs)
      if (failed(emitInput((model + "->" + input.member).str(), input,
                           op.getLoc(), p)))
        return failure();
    os << model << "->" << VerilatorWrapper::kEval << "();\n";
    for (const VerilatorPort &output : wrapper.outputs) {
      if (output.copy == VerilatorPortCopy::InPlace) {
        p.writeAs(output.value, (model + "->" + output.member).str());
        continue;
      }
      // An output that nothing written reads needs no copy.
      if (!p.hasWrittenUse(output.value))
        continue;
      if (failed(emitOutput((model + "->" + output.member).str(), output,
                            op.getLoc(), p)))
        return failure();
    }
    return success();
  }

  /// `member = input;`, with the input's bits above its width clear: a
  /// signed value as the unsigned number of its bits, a wide one a word at a
  /// time (as the lowering pass does through the words of an `sc_bv`).
  static LogicalResult emitInput(StringRef member, const VerilatorPort &input,
                                 Location loc, EmissionPrinter &p) {
    auto &os = p.stream();
    switch (input.copy) {
    case VerilatorPortCopy::Words: {
      LogicalResult result = success();
      input.forEachWord([&](const VerilatorWord &word) {
        if (failed(result))
          return;
        os << member << '[' << word.index << "] = ";
        if (failed(result = p.emitValue(input.value, Precedence::Postfix)))
          return;
        os << ".range(" << word.high << ", " << word.low << ").to_uint();\n";
      });
      return result;
    }
    case VerilatorPortCopy::Converted:
      os << member << " = ";
      if (failed(p.emitType(input.held, loc)))
        return failure();
      os << '(';
      if (failed(p.emitValue(input.value, Precedence::Assignment)))
        return failure();
      os << ");\n";
      return success();
    case VerilatorPortCopy::Plain:
    case VerilatorPortCopy::InPlace:
      os << member << " = ";
      if (failed(p.emitValue(input.value, Precedence::Assignment)))
        return failure();
      os << ";\n";
      return success();
    }
    llvm_unreachable("unknown port copy");
  }

  /// `T result = member;`, as the value of the result's type: C++ converts a
  /// member of at most 64 bits with SystemC's own sign extension; a wide one
  /// is copied a word at a time.
  static LogicalResult emitOutput(StringRef member, const VerilatorPort &output,
                                  Location loc, EmissionPrinter &p) {
    auto &os = p.stream();
    if (failed(p.emitType(output.value.getType(), loc)))
      return failure();
    StringRef name = p.getName(output.value);
    if (output.copy != VerilatorPortCopy::Words) {
      os << ' ' << name << " = " << member << ";\n";
      return success();
    }
    os << ' ' << name << ";\n";
    output.forEachWord([&](const VerilatorWord &word) {
      os << name << ".range(" << word.high << ", " << word.low
         << ") = " << member << '[' << word.index << "];\n";
    });
    return success();
  }
};

/// A hardware module stands for a generated model, `V` and its name, whose
/// header calls `sc_time_stamp()` unqualified once SystemC is included.
struct HWModuleExternRule : OpEmissionRuleBase<hw::HWModuleExternOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  std::optional<OpTraits> getTraitsOfName() const override {
    return OpTraits{ResultKind::Statement, Effects::MaySuspend};
  }
  LogicalResult declareSymbols(hw::HWModuleExternOp op,
                               FileDeclarations &file) const override {
    file.reserveName(getVerilatorClassName(op.getSymName()));
    file.reserveNamesEverywhere(&isVerilatorMacro);
    file.reserveFileScopeNames(&isVerilatorFileScopeName);
    requireVerilatorPreamble(file);
    return success();
  }
  LogicalResult emitStatement(hw::HWModuleExternOp,
                              EmissionPrinter &) const override {
    return success();
  }
};

using TypeAliasRule =
    TransparentTypeRule<hw::TypeAliasType, &hw::TypeAliasType::getInnerType>;
} // namespace

void trelm::systemc::requireVerilatorPreamble(EmissionSession &session) {
  session.requirePreamble(
      "\n// Verilator's headers call sc_time_stamp() unqualified.\n"
      "using sc_core::sc_time_stamp;\n");
}

void trelm::systemc::populateInteropRules(EmissionRuleSet &rules) {
  rules.add<InteropVerilatedRule, HWModuleExternRule, TypeAliasRule>();
}
