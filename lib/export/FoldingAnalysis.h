//===- FoldingAnalysis.h - Which values are written at their use -*- C++
//-*-===//
//
// The emitter's folding and liveness analysis. A value folds (is written as
// an expression at its one use rather than held in a named local) when its
// rule says it is an expression, its user takes a folded operand there, and
// nothing that could change what it reads is evaluated between the two. A
// use is written when its operation is, or when it is a pure expression that
// a written use takes in turn: what no written use takes is left out, so
// that no compiler sees an unused local or parameter. The rules' answers
// decide; the analysis knows no dialect.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_FOLDINGANALYSIS_H
#define TRELM_SYSTEMC_LIB_EXPORT_FOLDINGANALYSIS_H

#include "RuleTable.h"

#include "mlir/IR/Block.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"

#include <utility>

namespace trelm {
namespace systemc {

class FoldingAnalysis {
public:
  explicit FoldingAnalysis(RuleTable &rules) : rules(rules) {}

  /// An operation with its rule (null where there is none).
  using RuledOp = std::pair<mlir::Operation *, const OpEmissionRule *>;

  /// Decides which values of `block` fold into their users, and adds the
  /// operations that are written where they stand to `toWrite`, in order.
  void analyzeBlock(mlir::Block &block,
                    llvm::SmallVectorImpl<RuledOp> &toWrite);
  /// Folds every result of `op`, whatever the analysis would say (a block
  /// that is one expression).
  void foldResults(mlir::Operation *op) {
    for (mlir::Value result : op->getResults())
      folded.insert(result);
  }
  /// Whether `value` is written in its user, as decided so far.
  bool isFolded(mlir::Value value) const { return folded.contains(value); }
  /// Forgets what was decided for one top-level operation: the values
  /// nested in it are not asked about again.
  void clear() {
    folded.clear();
    takenExpressions.clear();
  }

  /// Whether the header writes `use`: its operation is written, or is a pure
  /// expression or a reference that some written use takes in turn.
  bool isWrittenUse(mlir::OpOperand &use);

  /// Writes what the analysis decides for every block under `root`, one line
  /// an operation: its name and whether it is folded into its user, written
  /// as a statement, or left out.
  void print(llvm::raw_ostream &os, mlir::Operation *root);

private:
  /// Whether a use by `user` is written: never (a constant writes none of
  /// its operands), always (`user` is written wherever it stands), or if a
  /// written use takes a result of `user`.
  enum class Use { Unwritten, Written, IfTaken };
  Use classifyUser(mlir::Operation *user);
  /// Whether a written use takes a result of `expression`, a pure
  /// expression or reference, directly or through others.
  bool isTakenExpression(mlir::Operation *expression);

  RuleTable &rules;
  llvm::DenseSet<mlir::Value> folded;
  /// The pure expressions asked about: whether a written use takes one of
  /// their results.
  llvm::DenseMap<mlir::Operation *, bool> takenExpressions;
  /// What the analysis of a block uses, kept between blocks.
  struct BlockOp {
    mlir::Operation *op;
    const OpEmissionRule *rule;
    OpTraits traits;
    /// Whether the operation's result may fold, then whether it does.
    bool folds;
  };
  struct {
    llvm::SmallVector<BlockOp, 32> ops;
    llvm::DenseMap<mlir::Operation *, unsigned> position;
    llvm::SmallVector<unsigned, 32> lastEffect;
    llvm::SmallVector<unsigned, 32> lastSuspension;
    llvm::SmallVector<unsigned, 32> evaluatedAt;
  } scratch;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_FOLDINGANALYSIS_H
