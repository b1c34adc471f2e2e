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

#include "EmissionRules.h"

#include "systemc/CppNames.h"
#include "systemc/SystemCOps.h"
#include "systemc/VerilatorModels.h"

#include "hw/HWOps.h"
#include "hw/HWTypes.h"

#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

#include <algorithm>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The classes of the models, by hardware module, kept for the emission
/// (what `EmissionPrinter::getFileScopeReference` refers to must last).
struct ModelClassNames : EmissionState {
  StringRef get(InteropVerilatedOp op) {
    StringRef &name = names[op.getModuleNameAttr().getAttr()];
    if (name.empty())
      name = saver.save(getVerilatorClassName(op.getModuleName()));
    return name;
  }
  llvm::DenseMap<StringAttr, StringRef> names;
  llvm::BumpPtrAllocator allocator;
  llvm::StringSaver saver{allocator};
};

struct InteropVerilatedRule : OpEmissionRuleBase<InteropVerilatedOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isEvaluationBarrier(InteropVerilatedOp) const override { return true; }

  /// The model is a member of the module, created in its constructor and
  /// deleted in its destructor; the outputs are locals of the member that
  /// evaluates it.
  LogicalResult prepare(InteropVerilatedOp op,
                        EmissionPreparation &prep) const override {
    // The IR verified: the instance matches its hardware module.
    FailureOr<VerilatedInstanceSite> site =
        checkVerilatedInstance(op, /*symbols=*/nullptr);
    if (failed(site))
      return failure();
    if (site->module.getOperation() != prep.getEnclosingClass())
      return op.emitOpError() << "is not evaluated in the class of its "
                                 "'systemc.module'";
    prep.requireInclude(getVerilatorHeaderName(op.getModuleName()));
    StringRef instance = op.getInstanceName();
    if (failed(prep.declareClassMemberName(op.getOperation(),
                                           getModelMemberName(instance))) ||
        failed(prep.addClassPart(ClassPart::Member)) ||
        failed(prep.addClassPart(ClassPart::ConstructorStatement)) ||
        failed(prep.addClassPart(ClassPart::DestructorStatement)))
      return failure();
    prepareVerilatorModelTraces(prep);
    for (auto [name, result] :
         llvm::zip(op.getResultNames().getAsValueRange<StringAttr>(),
                   op.getResults()))
      if (!isOutputReadInPlace(op, result.getResultNumber()))
        prep.declareMadeUpName(result, getModelOutputName(instance, name));
    return success();
  }

  /// An output that nothing changes before its one use is the model's
  /// member itself there (`y.write(a_model->q);`).
  bool isResultReference(InteropVerilatedOp op, unsigned index) const override {
    return isOutputReadInPlace(op, index);
  }
  Precedence getPrecedence(InteropVerilatedOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitResultReference(InteropVerilatedOp op, unsigned index,
                                    EmissionPrinter &p) const override {
    p.stream() << p.getName(op.getOperation()) << "->"
               << getVerilatorMemberName(
                      cast<StringAttr>(op.getResultNames()[index]).getValue());
    return success();
  }

  /// Evaluating the model never suspends the process, and what the inputs
  /// are written from cannot read the model.
  bool maySuspend(InteropVerilatedOp) const override { return false; }

  /// A value copied word by word is written once per word: it must be a
  /// name.
  bool acceptsFoldedOperand(InteropVerilatedOp op,
                            unsigned index) const override {
    auto type = hw::type_dyn_cast<IntegerType>(op.getInputs()[index].getType());
    return !type || !isVerilatorWidePort(type.getWidth());
  }

  LogicalResult emitClassPart(InteropVerilatedOp op, ClassPart part,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    // A member of the module may hide the model's class.
    std::string className =
        p.getFileScopeReference(p.getState<ModelClassNames>().get(op));
    StringRef model = p.getName(op.getOperation());
    switch (part) {
    case ClassPart::Member:
      os << className << "* " << model << "{};\n";
      return success();
    case ClassPart::ConstructorStatement: {
      // Named after the instance, so that the model's own messages (`%m`)
      // tell the models apart.
      os << model << " = new " << className << '(';
      writeStringLiteral(os, op.getInstanceName());
      os << ");\n";
      emitVerilatorModelTraces(model, p);
      return success();
    }
    case ClassPart::DestructorStatement:
      os << model << "->final();\n"
         << "delete " << model << ";\n";
      return success();
    }
    llvm_unreachable("unknown class part");
  }

  /// Drives the inputs, evaluates, copies the outputs that are not read in
  /// place: each is copied before a later evaluation of the same model can
  /// change it.
  LogicalResult emitStatement(InteropVerilatedOp op,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    StringRef model = p.getName(op.getOperation());
    for (auto [name, input] :
         llvm::zip(op.getInputNames().getAsValueRange<StringAttr>(),
                   op.getInputs())) {
      std::string member = (model + "->" + getVerilatorMemberName(name)).str();
      if (failed(emitInput(member, input, op.getLoc(), p)))
        return failure();
    }
    os << model << "->eval();\n";
    for (auto [name, result] :
         llvm::zip(op.getResultNames().getAsValueRange<StringAttr>(),
                   op.getResults())) {
      // An output that nothing written reads needs no copy.
      if (isOutputReadInPlace(op, result.getResultNumber()) ||
          !p.hasWrittenUse(result))
        continue;
      std::string member = (model + "->" + getVerilatorMemberName(name)).str();
      if (failed(emitOutput(member, result, op.getLoc(), p)))
        return failure();
    }
    return success();
  }

  /// The port's integer type; the instance has been checked.
  static IntegerType getPortType(Value port) {
    return hw::type_cast<IntegerType>(port.getType());
  }

  /// `member = input;`, with the input's bits above its width clear: a
  /// signed value as the unsigned number of its bits, a wide one a word at a
  /// time (as the lowering pass does through the words of an `sc_bv`).
  static LogicalResult emitInput(StringRef member, Value input, Location loc,
                                 EmissionPrinter &p) {
    auto &os = p.stream();
    IntegerType type = getPortType(input);
    unsigned width = type.getWidth();
    if (isVerilatorWidePort(width)) {
      for (unsigned word = 0, e = getVerilatorWordCount(width); word != e;
           ++word) {
        unsigned low = word * kVerilatorWordBits;
        unsigned high = std::min(low + kVerilatorWordBits, width) - 1;
        os << member << '[' << word << "] = ";
        if (failed(p.emitValue(input, Precedence::Postfix)))
          return failure();
        os << ".range(" << high << ", " << low << ").to_uint();\n";
      }
      return success();
    }
    os << member << " = ";
    IntegerType held = getVerilatorHeldType(type);
    if (held == type) {
      if (failed(p.emitValue(input, Precedence::Assignment)))
        return failure();
    } else {
      if (failed(p.emitType(held, loc)))
        return failure();
      os << '(';
      if (failed(p.emitValue(input, Precedence::Assignment)))
        return failure();
      os << ')';
    }
    os << ";\n";
    return success();
  }

  /// `T result = member;`, as the value of the result's type: C++ converts a
  /// member of at most 64 bits with SystemC's own sign extension; a wide one
  /// is copied a word at a time.
  static LogicalResult emitOutput(StringRef member, Value result, Location loc,
                                  EmissionPrinter &p) {
    auto &os = p.stream();
    if (failed(p.emitType(result.getType(), loc)))
      return failure();
    StringRef name = p.getName(result);
    unsigned width = getPortType(result).getWidth();
    if (!isVerilatorWidePort(width)) {
      os << ' ' << name << " = " << member << ";\n";
      return success();
    }
    os << ' ' << name << ";\n";
    for (unsigned word = 0, e = getVerilatorWordCount(width); word != e;
         ++word) {
      unsigned low = word * kVerilatorWordBits;
      unsigned high = std::min(low + kVerilatorWordBits, width) - 1;
      os << name << ".range(" << high << ", " << low << ") = " << member << '['
         << word << "];\n";
    }
    return success();
  }
};

/// A hardware module stands for a generated model, `V` and its name, whose
/// header calls `sc_time_stamp()` unqualified once SystemC is included.
struct HWModuleExternRule : OpEmissionRuleBase<hw::HWModuleExternOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isEvaluationBarrier(hw::HWModuleExternOp) const override { return true; }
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
