//===- ProcessEmission.cpp - Clock edges, waits, the end of simulation ----===//
//
// The operations of clocked processes as SystemC users write them, in the
// constructor (`sensitive << clk.pos();`, `dont_initialize();`), in the
// member functions that threads run (`wait();`, `wait(clk.posedge_event());`,
// `wait(10, sc_core::SC_NS);`), and `sc_core::sc_stop();`. `wait`,
// `sensitive` and `dont_initialize` are members of `sc_core::sc_module`,
// which no name of the class hides.
//
//===----------------------------------------------------------------------===//

#include "EmissionRules.h"

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
enum class Edge { Positive, Negative };

/// Writes the edges of `channel` as SystemC offers them where it stands: a port
/// is bound only once the constructor is done, so the constructor names its
/// edges through the port's event finder (`clk.pos()`); a signal, and a port
/// at run time, has the event itself (`clk.posedge_event()`).
LogicalResult emitEdge(EmissionPrinter &p, Value channel, Edge edge,
                       bool finder) {
  if (failed(p.emitValue(channel, Precedence::Postfix)))
    return failure();
  bool port = isa<InputType, InOutType>(channel.getType());
  if (finder && port)
    p.stream() << (edge == Edge::Positive ? ".pos()" : ".neg()");
  else
    p.stream() << (edge == Edge::Positive ? ".posedge_event()"
                                          : ".negedge_event()");
  return success();
}

/// `sensitive << a.pos() << b.pos();`
template <typename OpTy, Edge edge>
struct EdgeSensitiveRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  bool isEvaluationBarrier(OpTy) const override { return true; }
  bool maySuspend(OpTy) const override { return false; }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    if (op.getSensitivities().empty())
      return success();
    p.stream() << "sensitive";
    for (Value channel : op.getSensitivities()) {
      p.stream() << " << ";
      if (failed(emitEdge(p, channel, edge, /*finder=*/true)))
        return failure();
    }
    p.stream() << ";\n";
    return success();
  }
};

/// A statement of fixed text; `suspends` says whether it lets other
/// processes run, so that a channel's value may change across it.
template <typename OpTy> struct FixedStatementRule : OpEmissionRuleBase<OpTy> {
  FixedStatementRule(MLIRContext *context, StringRef text, bool suspends)
      : OpEmissionRuleBase<OpTy>(context), text(text), suspends(suspends) {}
  bool isEvaluationBarrier(OpTy) const override { return true; }
  bool maySuspend(OpTy) const override { return suspends; }
  LogicalResult emitStatement(OpTy, EmissionPrinter &p) const override {
    p.stream() << text;
    return success();
  }
  StringRef text;
  bool suspends;
};

struct DontInitializeRule : FixedStatementRule<DontInitializeOp> {
  DontInitializeRule(MLIRContext *context)
      : FixedStatementRule(context, "dont_initialize();\n",
                           /*suspends=*/false) {}
};
struct WaitRule : FixedStatementRule<WaitOp> {
  WaitRule(MLIRContext *context)
      : FixedStatementRule(context, "wait();\n", /*suspends=*/true) {}
};
struct StopRule : FixedStatementRule<StopOp> {
  StopRule(MLIRContext *context)
      : FixedStatementRule(context, "sc_core::sc_stop();\n",
                           /*suspends=*/false) {}
};

/// `wait(delay, sc_core::SC_NS);`: `sc_core::sc_module::wait(double,
/// sc_time_unit)` takes every arithmetic type and SystemC integer of at most
/// 64 bits with no overload in the way (`sc_core::sc_time`'s constructors
/// would also take an `unsigned long long` as a count of ticks).
struct WaitTimeRule : OpEmissionRuleBase<WaitTimeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isEvaluationBarrier(WaitTimeOp) const override { return true; }
  LogicalResult emitStatement(WaitTimeOp op,
                              EmissionPrinter &p) const override {
    auto &os = p.stream();
    os << "wait(";
    if (failed(p.emitValue(op.getDelay(), Precedence::Assignment)))
      return failure();
    os << ", sc_core::" << getSystemCTimeUnitName(op.getUnit()) << ");\n";
    return success();
  }
};

/// `wait(clk.posedge_event());`
template <typename OpTy, Edge edge>
struct WaitEdgeRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  bool isEvaluationBarrier(OpTy) const override { return true; }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    p.stream() << "wait(";
    if (failed(emitEdge(p, op.getChannel(), edge, /*finder=*/false)))
      return failure();
    p.stream() << ");\n";
    return success();
  }
};
} // namespace

StringRef trelm::systemc::getSystemCTimeUnitName(TimeUnit unit) {
  switch (unit) {
  case TimeUnit::fs:
    return "SC_FS";
  case TimeUnit::ps:
    return "SC_PS";
  case TimeUnit::ns:
    return "SC_NS";
  case TimeUnit::us:
    return "SC_US";
  case TimeUnit::ms:
    return "SC_MS";
  case TimeUnit::s:
    return "SC_SEC";
  }
  llvm_unreachable("unknown time unit");
}

void trelm::systemc::populateProcessRules(EmissionRuleSet &rules) {
  rules.add<EdgeSensitiveRule<SensitivePosOp, Edge::Positive>,
            EdgeSensitiveRule<SensitiveNegOp, Edge::Negative>,
            DontInitializeRule, WaitRule, WaitTimeRule,
            WaitEdgeRule<WaitPosOp, Edge::Positive>,
            WaitEdgeRule<WaitNegOp, Edge::Negative>, StopRule>();
}
