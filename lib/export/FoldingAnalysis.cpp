//===- FoldingAnalysis.cpp - Which values are written at their use -------===//

#include "FoldingAnalysis.h"
#include "RuleFamilies.h"

#include "mlir/IR/Operation.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Folding
//===----------------------------------------------------------------------===//

/// Decides which values of `block` fold into their user, and lists the
/// operations to write with their rules (null where there is none). An
/// expression folds when it has one use, in an operation of the same block
/// that takes a folded operand there, and no evaluation barrier stands
/// between the expression and the place where its user is evaluated: the
/// fold must not move the evaluation across anything that could change what
/// it reads.
void FoldingAnalysis::analyzeBlock(Block &block,
                                   SmallVectorImpl<RuledOp> &toWrite) {
  // The candidates: expressions with one use, in an operation of this block
  // that takes a folded operand there.
  SmallVectorImpl<RuledOp> &ops = scratch.ops;
  SmallVectorImpl<bool> &candidate = scratch.candidate;
  ops.clear();
  candidate.clear();
  bool anyCandidate = false;
  for (Operation &op : block) {
    const OpEmissionRule *rule = rules.getRule(&op);
    ops.push_back({&op, rule});
    candidate.push_back(false);
    if (!rule || op.getNumResults() != 1 || !op.getResult(0).hasOneUse() ||
        rule->getResultKind(&op) != ResultKind::Expression)
      continue;
    OpOperand &use = *op.getResult(0).use_begin();
    Operation *owner = use.getOwner();
    if (owner->getBlock() != &block)
      continue;
    const OpEmissionRule *userRule = rules.getRule(owner);
    ResultKind userKind =
        userRule ? userRule->getResultKind(owner) : ResultKind::Statement;
    if (!userRule || userKind == ResultKind::Reference ||
        userKind == ResultKind::Constant ||
        !userRule->acceptsFoldedOperand(owner, use.getOperandNumber()))
      continue;
    candidate.back() = true;
    anyCandidate = true;
  }
  if (!anyCandidate) {
    toWrite.append(ops.begin(), ops.end());
    return;
  }

  llvm::DenseMap<Operation *, unsigned> &position = scratch.position;
  position.clear();
  for (auto [index, op] : llvm::enumerate(ops))
    position[op.first] = index;
  // lastEffect[i]: one past the position of the last evaluation barrier
  // before position i; 0 when there is none. lastSuspension[i] the same for
  // the barriers that may suspend the process.
  SmallVectorImpl<unsigned> &lastEffect = scratch.lastEffect;
  SmallVectorImpl<unsigned> &lastSuspension = scratch.lastSuspension;
  lastEffect.assign(ops.size() + 1, 0);
  lastSuspension.assign(ops.size() + 1, 0);
  for (unsigned i = 0; i < ops.size(); ++i) {
    auto [op, rule] = ops[i];
    bool barrier = rule ? rule->isEvaluationBarrier(op) : hasSideEffects(op);
    bool suspends = barrier && (!rule || rule->maySuspend(op));
    lastEffect[i + 1] = barrier ? i + 1 : lastEffect[i];
    lastSuspension[i + 1] = suspends ? i + 1 : lastSuspension[i];
  }

  // Where each operation is evaluated, filled from the back so that a
  // user's place is known before its operands are looked at. An expression
  // with effects that folds takes its effects to where it is evaluated: for
  // what is evaluated there too, it no longer stands between.
  SmallVectorImpl<unsigned> &evaluatedAt = scratch.evaluatedAt;
  evaluatedAt.assign(ops.size(), 0);
  auto lastBarrierBefore = [&](SmallVectorImpl<unsigned> &barriers,
                               unsigned at) {
    unsigned last = barriers[at];
    while (last && evaluatedAt[last - 1] == at && last - 1 != at)
      last = barriers[last - 1];
    return last;
  };
  for (unsigned i = ops.size(); i-- > 0;) {
    evaluatedAt[i] = i;
    if (!candidate[i])
      continue;
    auto [op, rule] = ops[i];
    OpOperand &use = *op->getResult(0).use_begin();
    unsigned userAt = position[use.getOwner()];
    unsigned at = evaluatedAt[userAt];
    bool fold = at >= i;
    if (fold && lastEffect[i + 1] == i + 1) {
      // An expression with effects of its own folds only into what its user
      // evaluates first, with nothing evaluated between the two.
      fold = at == userAt && lastBarrierBefore(lastEffect, at) == i + 1 &&
             ops[userAt].second->evaluatesFirst(use.getOwner(),
                                                use.getOperandNumber());
      for (unsigned k = i + 1; fold && k < userAt; ++k)
        fold = evaluatedAt[k] >= userAt;
    } else if (fold) {
      // What reads only the channels may pass what does not suspend.
      SmallVectorImpl<unsigned> &barriers =
          rule->readsOnlyStableState(op) ? lastSuspension : lastEffect;
      fold = lastBarrierBefore(barriers, at) <= i + 1;
    }
    if (!fold) {
      candidate[i] = false;
      continue;
    }
    folded.insert(op->getResult(0));
    evaluatedAt[i] = at;
  }
  for (auto [index, op] : llvm::enumerate(ops))
    if (!candidate[index])
      toWrite.push_back(op);
}

//===----------------------------------------------------------------------===//
// Liveness
//===----------------------------------------------------------------------===//

bool FoldingAnalysis::isWrittenUse(OpOperand &use) {
  Operation *user = use.getOwner();
  return !isConstant(user) &&
         (isWrittenAnyway(user) || isTakenExpression(user));
}

bool FoldingAnalysis::isConstant(Operation *op) {
  const OpEmissionRule *rule = rules.getRule(op);
  return rule && rule->getResultKind(op) == ResultKind::Constant;
}

bool FoldingAnalysis::isWrittenAnyway(Operation *op) {
  const OpEmissionRule *rule = rules.getRule(op);
  return !rule || rule->isWrittenUnused(op);
}

bool FoldingAnalysis::isTakenExpression(Operation *expression) {
  if (auto it = takenExpressions.find(expression); it != takenExpressions.end())
    return it->second;
  // Depth first through the users, without recursion: chains of expressions
  // may be long. An expression on the stack is taken as soon as one of its
  // users is; one whose users are all done is not (nor is one met again
  // through a cycle of a graph region while it is on the stack).
  struct Frame {
    Operation *op;
    Operation::use_iterator next, end;
  };
  SmallVector<Frame, 8> stack;
  auto push = [&](Operation *op) {
    takenExpressions[op] = false;
    stack.push_back({op, op->use_begin(), op->use_end()});
  };
  push(expression);
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (frame.next == frame.end) {
      stack.pop_back();
      continue;
    }
    Operation *user = (frame.next++)->getOwner();
    bool taken;
    if (isConstant(user)) {
      continue;
    } else if (isWrittenAnyway(user)) {
      taken = true;
    } else if (auto it = takenExpressions.find(user);
               it != takenExpressions.end()) {
      taken = it->second;
    } else {
      push(user);
      continue;
    }
    if (taken) {
      for (Frame &onStack : stack)
        takenExpressions[onStack.op] = true;
      return true;
    }
  }
  return false;
}

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

void FoldingAnalysis::print(llvm::raw_ostream &os, Operation *root) {
  SmallVector<RuledOp, 16> toWrite;
  root->walk<WalkOrder::PreOrder>([&](Block *block) {
    toWrite.clear();
    analyzeBlock(*block, toWrite);
    os << "block in '" << block->getParentOp()->getName() << "':\n";
    for (Operation &op : *block) {
      os << "  '" << op.getName() << "': ";
      const OpEmissionRule *rule = rules.getRule(&op);
      ResultKind kind = rule ? rule->getResultKind(&op) : ResultKind::Statement;
      if (op.getNumResults() == 1 && isFolded(op.getResult(0)))
        os << "folded into '"
           << op.getResult(0).use_begin()->getOwner()->getName() << "'";
      else if (kind == ResultKind::Constant || kind == ResultKind::Reference)
        os << "written at each use";
      else if (isWrittenAnyway(&op) || isTakenExpression(&op))
        os << "written";
      else
        os << "left out";
      os << "\n";
    }
  });
}
