//===- EmitCAccessEmission.cpp - EmitC calls and lvalues ------------------===//
//
// Calls (`call_opaque`, `call`, `func.call`) and the operations on lvalues
// (`load`, `subscript`, `member`, `member_of_ptr`, `dereference`,
// `address_of`, `apply`, `get_global`), as MLIR's own C++ emitter writes
// them.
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
// Calls
//===----------------------------------------------------------------------===//

/// The rules of calls: expressions, which an `emitc.expression` may hold,
/// evaluated where they stand, since a callee may change what anything
/// reads. As a statement a call declares what it hands back and is used:
/// one result is a local initialised with the call, several are locals
/// assigned with `std::tie`, as MLIR's emitter writes them.
template <typename OpTy> struct CallRuleBase : ExpressionRule<OpTy> {
  using ExpressionRule<OpTy>::ExpressionRule;
  OpTraits getTraits(OpTy) const override {
    return {ResultKind::Expression, Effects::MaySuspend};
  }
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult prepare(OpTy op, EmissionPreparation &prep) const override {
    if (op->getNumResults() > 1)
      prep.requirePreamble(kTuplePreamble);
    return success();
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    auto &os = p.stream();
    auto isUsed = [&](Value result) { return p.hasWrittenUse(result); };
    unsigned used = llvm::count_if(op->getResults(), isUsed);
    // At file scope, a call initialises a global; alone it is a statement.
    if (!used && failed(checkInBody(op)))
      return failure();
    // A result that nothing uses is dropped on purpose (g++ would warn of a
    // call of a function it knows to be pure).
    if (!used && op->getNumResults())
      os << "(void) ";
    if (op->getNumResults() == 1 && used) {
      if (failed(p.emitResultDeclaration(op)))
        return failure();
    } else if (used) {
      SmallVector<StringRef> names;
      for (Value result : op->getResults()) {
        if (!isUsed(result)) {
          names.push_back("std::ignore");
          continue;
        }
        names.push_back(p.declareName(result));
        if (failed(
                p.emitDeclaration(result.getType(), names.back(), op.getLoc())))
          return failure();
        os << ";\n";
      }
      os << "std::tie(";
      llvm::interleaveComma(names, os);
      os << ") = ";
    }
    if (failed(this->emitExpression(op, p)))
      return failure();
    os << ";\n";
    return success();
  }
};

struct CallOpaqueRule : CallRuleBase<emitc::CallOpaqueOp> {
  using CallRuleBase::CallRuleBase;
  LogicalResult prepare(emitc::CallOpaqueOp op,
                        EmissionPreparation &prep) const override {
    prep.noteOpaqueText(op.getCallee());
    noteOpaqueAttributes(op, prep);
    return CallRuleBase::prepare(op, prep);
  }
  LogicalResult emitExpression(emitc::CallOpaqueOp op,
                               EmissionPrinter &p) const override {
    auto &os = p.stream();
    // The callee goes into the code as it stands: it must be a name.
    StringRef callee = op.getCallee();
    if (!isQualifiedName(callee))
      return op.emitError() << "callee '" << callee << "' is no C++ name";
    // It is a function of file scope (of the included headers or the
    // model's own C++), which a member or local of ours may hide; a member
    // of sc_core::sc_module (`wait`) is the module's own.
    if (getLeadingLookedUpName(callee) == callee)
      os << p.getFileScopeReference(callee, /*byBase=*/false);
    else
      os << callee;
    if (ArrayAttr templateArgs = op.getTemplateArgsAttr()) {
      os << '<';
      bool first = true;
      for (Attribute arg : templateArgs) {
        if (!first)
          os << ", ";
        first = false;
        LogicalResult result =
            isa<TypeAttr>(arg)
                ? p.emitType(cast<TypeAttr>(arg).getValue(), op.getLoc())
                : emitLiteral(arg, op.getLoc(), p);
        if (failed(result))
          return failure();
      }
      os << '>';
    }
    os << '(';
    if (ArrayAttr args = op.getArgsAttr()) {
      bool first = true;
      for (Attribute arg : args) {
        if (!first)
          os << ", ";
        first = false;
        // A string is a C string literal (`printf("%d\n", x)`).
        if (auto text = dyn_cast<StringAttr>(arg)) {
          writeStringLiteral(os, text.getValue());
          continue;
        }
        auto index = dyn_cast<IntegerAttr>(arg);
        LogicalResult result =
            index && index.getType().isIndex()
                ? emitOperand(p, op.getOperand(index.getInt()),
                              Precedence::Assignment, /*typed=*/true)
                : emitLiteral(arg, op.getLoc(), p);
        if (failed(result))
          return failure();
      }
    } else {
      // Overloads and templates of the callee take the literals' types.
      for (auto [i, operand] : llvm::enumerate(op.getOperands())) {
        if (i)
          os << ", ";
        if (failed(emitOperand(p, operand, Precedence::Assignment,
                               /*typed=*/true)))
          return failure();
      }
    }
    os << ')';
    return success();
  }
};

/// A call of a function at file scope (`emitc.call` of an `emitc.func`,
/// `func.call` of a `func.func`): one defined later is declared first.
template <typename OpTy> struct DirectCallRule : CallRuleBase<OpTy> {
  using CallRuleBase<OpTy>::CallRuleBase;
  LogicalResult prepare(OpTy op, EmissionPreparation &prep) const override {
    noteTopLevelSymbolUse(op, op.getCalleeAttr().getAttr(), prep);
    return CallRuleBase<OpTy>::prepare(op, prep);
  }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    std::string callee = p.getSymbolName(op.getCallee());
    if (callee.empty())
      return op.emitError()
             << '\'' << op.getCallee() << "' names no function at file scope";
    p.stream() << callee << '(';
    if (failed(p.emitValueList(op.getOperands(),
                               /*convertedToTheirTypes=*/true)))
      return failure();
    p.stream() << ')';
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Lvalues
//===----------------------------------------------------------------------===//

/// The rules of operations whose result denotes a place (an element, a
/// member, a global): it is written again at each use, like a variable's
/// name, so that a write to it writes the place and a read sees the last
/// write.
template <typename OpTy> struct ReferenceRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  OpTraits getTraits(OpTy) const override { return {ResultKind::Reference}; }
};

struct SubscriptRule : ReferenceRule<emitc::SubscriptOp> {
  using ReferenceRule::ReferenceRule;
  Precedence getPrecedence(emitc::SubscriptOp) const override {
    return Precedence::Postfix;
  }
  LogicalResult emitExpression(emitc::SubscriptOp op,
                               EmissionPrinter &p) const override {
    if (failed(p.emitValue(op.getValue(), Precedence::Postfix)))
      return failure();
    for (Value index : op.getIndices()) {
      p.stream() << '[';
      if (failed(p.emitValue(index, Precedence::Lowest)))
        return failure();
      p.stream() << ']';
    }
    return success();
  }
};

/// `object.member` and `pointer->member`.
template <typename OpTy> struct MemberRule : ReferenceRule<OpTy> {
  MemberRule(MLIRContext *context, StringRef access)
      : ReferenceRule<OpTy>(context), access(access) {}
  Precedence getPrecedence(OpTy) const override { return Precedence::Postfix; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    // The member's name goes into the code as it stands: it must be one.
    if (!isCppIdentifier(op.getMember()))
      return op.emitError()
             << "member name '" << op.getMember() << "' is no C++ identifier";
    if (failed(p.emitValue(op.getOperand(), Precedence::Postfix)))
      return failure();
    p.stream() << access << op.getMember();
    return success();
  }
  StringRef access;
};

struct DereferenceRule : ReferenceRule<emitc::DereferenceOp> {
  using ReferenceRule::ReferenceRule;
  Precedence getPrecedence(emitc::DereferenceOp) const override {
    return Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::DereferenceOp op,
                               EmissionPrinter &p) const override {
    p.stream() << '*';
    return p.emitValue(op.getPointer(), Precedence::Unary);
  }
};

struct GetGlobalRule : ReferenceRule<emitc::GetGlobalOp> {
  using ReferenceRule::ReferenceRule;
  LogicalResult prepare(emitc::GetGlobalOp op,
                        EmissionPreparation &prep) const override {
    noteTopLevelSymbolUse(op, op.getNameAttr().getAttr(), prep);
    return success();
  }
  LogicalResult emitExpression(emitc::GetGlobalOp op,
                               EmissionPrinter &p) const override {
    std::string name = p.getSymbolName(op.getName());
    if (name.empty())
      return op.emitError()
             << '\'' << op.getName() << "' names no 'emitc.global'";
    p.stream() << name;
    return success();
  }
};

/// A load reads the place where it stands: it folds into its user where no
/// write stands between.
struct LoadRule : RuleWithRuleSet<ExpressionRule<emitc::LoadOp>> {
  using RuleWithRuleSet::RuleWithRuleSet;
  OpTraits getTraits(emitc::LoadOp) const override {
    return {ResultKind::Expression};
  }
  Precedence getPrecedence(emitc::LoadOp op) const override {
    return getPrecedenceOf(op.getOperand());
  }
  LogicalResult emitExpression(emitc::LoadOp op,
                               EmissionPrinter &p) const override {
    return p.emitValue(op.getOperand(), getPrecedence(op));
  }
};

/// `&place`; the operand must be a place, never a folded value.
template <typename OpTy> struct AddressRule : ExpressionRule<OpTy> {
  using ExpressionRule<OpTy>::ExpressionRule;
  OpTraits getTraits(OpTy) const override { return {ResultKind::Expression}; }
  OperandUse getOperandUse(OpTy, unsigned) const override {
    return OperandUse::Name;
  }
  Precedence getPrecedence(OpTy) const override { return Precedence::Unary; }
  LogicalResult emitExpression(OpTy op, EmissionPrinter &p) const override {
    p.stream() << '&';
    return p.emitValue(op->getOperand(0), groupedContext(op, Precedence::Unary,
                                                         Precedence::Unary));
  }
};

/// MLIR's older spelling of `&x` and `*p`; the contents of a pointer are
/// read where they stand, like a load.
struct ApplyRule : ExpressionRule<emitc::ApplyOp> {
  using ExpressionRule::ExpressionRule;
  OpTraits getTraits(emitc::ApplyOp) const override {
    return {ResultKind::Expression};
  }
  OperandUse getOperandUse(emitc::ApplyOp op, unsigned) const override {
    return op.getApplicableOperator() == "*" ? OperandUse::Any
                                             : OperandUse::Name;
  }
  Precedence getPrecedence(emitc::ApplyOp) const override {
    return Precedence::Unary;
  }
  LogicalResult emitExpression(emitc::ApplyOp op,
                               EmissionPrinter &p) const override {
    StringRef applied = op.getApplicableOperator();
    if (applied != "&" && applied != "*")
      return op.emitError() << "operator '" << applied << "' has no C++ form";
    p.stream() << applied;
    return p.emitValue(op.getOperand(), groupedContext(op, Precedence::Unary,
                                                       Precedence::Unary));
  }
};

} // namespace

void trelm::systemc::populateEmitCAccessRules(EmissionRuleSet &rules) {
  using namespace emitc;
  rules.add<CallOpaqueRule, DirectCallRule<emitc::CallOp>,
            DirectCallRule<func::CallOp>, SubscriptRule, DereferenceRule,
            GetGlobalRule, AddressRule<AddressOfOp>, ApplyRule>();
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOp>>(rules.getContext(), "."));
  rules.addOpRule(
      std::make_unique<MemberRule<MemberOfPtrOp>>(rules.getContext(), "->"));
  rules.addOpRule(std::make_unique<LoadRule>(rules));
}
