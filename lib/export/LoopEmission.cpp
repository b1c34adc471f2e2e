//===- LoopEmission.cpp - Endless loops, break and continue ---------------===//
//
// `while (true) { ... }`, `break;` and `continue;`, as a thread's loop is
// written by hand.
//
//===----------------------------------------------------------------------===//

#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
// Writes an endless loop and the statements that leave it or go on to its next round. The loop's
// rule prints the head and has the printer write the region in braces; the two exits share a
// template and differ only in the text they print. populateLoopRules adds the three rules to the
// set.
struct LoopRule : OpEmissionRuleBase<LoopOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  LogicalResult emitStatement(LoopOp op, EmissionPrinter &p) const override {
    // Checked before anything is printed, so that a loop it turns down leaves no text behind.
    if (failed(checkInBody(op)))
      return failure();
    p.stream() << "while (true) ";
    if (failed(p.emitBracedRegion(op.getBody())))
      return failure();
    p.stream() << '\n';
    return success();
  }
};

template <typename OpTy> struct LoopExitRule : OpEmissionRuleBase<OpTy> {
  LoopExitRule(MLIRContext *context, StringRef text)
      : OpEmissionRuleBase<OpTy>(context), text(text) {}
  /// Leaving a loop lets no other process run.
  OpTraits getTraits(OpTy op) const override {
    return {ResultKind::Statement, this->getMemoryEffects(op, false)};
  }
  LogicalResult emitStatement(OpTy, EmissionPrinter &p) const override {
    p.stream() << text;
    return success();
  }
  // Not owned: break and continue pass string literals, which last; a temporary string would
  // dangle.
  StringRef text;
};

struct BreakRule : LoopExitRule<BreakOp> {
  BreakRule(MLIRContext *context) : LoopExitRule(context, "break;\n") {}
};
struct ContinueRule : LoopExitRule<ContinueOp> {
  ContinueRule(MLIRContext *context) : LoopExitRule(context, "continue;\n") {}
};
} // namespace

void trelm::systemc::populateLoopRules(EmissionRuleSet &rules) {
  rules.add<LoopRule, BreakRule, ContinueRule>();
}
