//===- FoldingAnalysis.cpp - Which values are written at their use -------===//

#include "FoldingAnalysis.h"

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
  // Every operation with what its rule says it is, asked once; the
  // candidates: expressions with one use, in an operation of this block.
  auto &ops = scratch.ops;
  ops.clear();
  bool anyCandidate = false;
  for (Operation &op : block) {
    const RuleTable::Entry &entry = rules.lookup(&op);
    const OpEmissionRule *rule = entry.rule;
    OpTraits traits = RuleTable::getTraits(&op, entry);
    bool candidate =
        rule && traits.kind == ResultKind::Expression &&
        op.getNumResults() == 1 && op.getResult(0).hasOneUse() &&
        op.getResult(0).use_begin()->getOwner()->getBlock() == &block;
    ops.push_back({&op, rule, traits, candidate});
    anyCandidate |= candidate;
  }
  if (!anyCandidate) {
    for (const BlockOp &op : ops)
      toWrite.push_back({op.op, op.rule});
    return;
  }

  // lastEffect[i]: one past the position of the last evaluation barrier
  // before position i; 0 when there is none. lastSuspension[i] the same for
  // the barriers that may suspend the process.
  SmallVectorImpl<unsigned> &lastEffect = scratch.lastEffect;
  SmallVectorImpl<unsigned> &lastSuspension = scratch.lastSuspension;
  lastEffect.assign(ops.size() + 1, 0);
  lastSuspension.assign(ops.size() + 1, 0);
  for (unsigned i = 0; i < ops.size(); ++i) {
    Effects effects = ops[i].traits.effects;
    bool barrier = ops[i].traits.isEvaluationBarrier();
    lastEffect[i + 1] = barrier ? i + 1 : lastEffect[i];
    lastSuspension[i + 1] =
        effects == Effects::MaySuspend ? i + 1 : lastSuspension[i];
  }

  // The position of the user of the candidate at `i`: most often just after
  // it, else looked up in a table of every position, made when first needed.
  llvm::DenseMap<Operation *, unsigned> &position = scratch.position;
  position.clear();
  auto positionOf = [&](Operation *user, unsigned i) {
    for (unsigned k = i + 1, e = std::min<unsigned>(i + 9, ops.size()); k < e;
         ++k)
      if (ops[k].op == user)
        return k;
    if (position.empty())
      for (auto [index, op] : llvm::enumerate(ops))
        position[op.op] = index;
    return position.lookup(user);
  };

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
    BlockOp &candidate = ops[i];
    if (!candidate.folds)
      continue;
    candidate.folds = false;
    OpOperand &use = *candidate.op->getResult(0).use_begin();
    unsigned userAt = positionOf(use.getOwner(), i);
    const BlockOp &user = ops[userAt];
    // The user must take a folded operand there.
    if (!user.rule || user.traits.kind == ResultKind::Reference ||
        user.traits.kind == ResultKind::Constant)
      continue;
    OperandUse operandUse =
        user.rule->getOperandUse(user.op, use.getOperandNumber());
    if (operandUse == OperandUse::Name)
      continue;
    unsigned at = evaluatedAt[userAt];
    bool fold = at >= i;
    if (fold && lastEffect[i + 1] == i + 1) {
      // An expression with effects of its own folds only into what its user
      // evaluates first, with nothing evaluated between the two.
      fold = at == userAt && lastBarrierBefore(lastEffect, at) == i + 1 &&
             operandUse == OperandUse::First;
      for (unsigned k = i + 1; fold && k < userAt; ++k)
        fold = evaluatedAt[k] >= userAt;
    } else if (fold) {
      // What reads only the channels may pass what does not suspend.
      SmallVectorImpl<unsigned> &barriers =
          candidate.traits.effects == Effects::ReadsStableState ? lastSuspension
                                                                : lastEffect;
      fold = lastBarrierBefore(barriers, at) <= i + 1;
    }
    if (!fold)
      continue;
    candidate.folds = true;
    folded.insert(candidate.op->getResult(0));
    evaluatedAt[i] = at;
  }
  for (const BlockOp &op : ops)
    if (!op.folds)
      toWrite.push_back({op.op, op.rule});
}

//===----------------------------------------------------------------------===//
// Liveness
//===----------------------------------------------------------------------===//

FoldingAnalysis::Use FoldingAnalysis::classifyUser(Operation *user) {
  const RuleTable::Entry &entry = rules.lookup(user);
  if (!entry.rule)
    return Use::Written;
  OpTraits traits = RuleTable::getTraits(user, entry);
  if (traits.kind == ResultKind::Constant)
    return Use::Unwritten;
  return traits.isWrittenUnused() ? Use::Written : Use::IfTaken;
}

bool FoldingAnalysis::isWrittenUse(OpOperand &use) {
  Operation *user = use.getOwner();
  switch (classifyUser(user)) {
  case Use::Unwritten:
    return false;
  case Use::Written:
    return true;
  case Use::IfTaken:
    return isTakenExpression(user);
  }
  llvm_unreachable("unknown use");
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
    Use kind = classifyUser(user);
    if (kind == Use::Unwritten) {
      continue;
    } else if (kind == Use::Written) {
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
      ResultKind kind = rules.getTraits(&op).kind;
      if (op.getNumResults() == 1 && isFolded(op.getResult(0)))
        os << "folded into '"
           << op.getResult(0).use_begin()->getOwner()->getName() << "'";
      else if (kind == ResultKind::Constant || kind == ResultKind::Reference)
        os << "written at each use";
      else if (classifyUser(&op) == Use::Written || isTakenExpression(&op))
        os << "written";
      else
        os << "left out";
      os << "\n";
    }
  });
}
