//===- RuleTable.h - The rule of each operation, found once -----*- C++ -*-===//
//
// The rules of the operation names an emission meets: a rule is looked up
// by name once per operation name, and found again in a small table of
// recent names in front of a table by the name's address.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H
#define TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H

#include "RecentTable.h"

#include "systemc/EmissionRules.h"

#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/DenseMap.h"

#include <optional>

namespace trelm {
namespace systemc {

class RuleTable {
public:
  explicit RuleTable(const EmissionRuleSet &rules) : rules(rules) {}

  struct Entry {
    const OpEmissionRule *rule = nullptr;
    /// Whether operations of the name suggest names for their results.
    bool suggestsNames = false;
    /// What every operation of the name is, when the rule says so.
    std::optional<OpTraits> traits;
  };
  const Entry &lookup(mlir::Operation *op) {
    void *name = op->getName().getAsOpaquePointer();
    if (const Entry *entry = recent.find(name))
      return *entry;
    return lookupMissed(op);
  }
  /// The rule of `op`; null when there is none.
  const OpEmissionRule *getRule(mlir::Operation *op) { return lookup(op).rule; }
  /// What `op` is, from the entry of its name: a statement with the effects
  /// of MLIR's memory effects when it has no rule.
  static OpTraits getTraits(mlir::Operation *op, const Entry &entry) {
    if (entry.traits)
      return *entry.traits;
    if (entry.rule)
      return entry.rule->getTraits(op);
    return {ResultKind::Statement, OpEmissionRule::getMemoryEffects(op)};
  }
  OpTraits getTraits(mlir::Operation *op) { return getTraits(op, lookup(op)); }

private:
  /// What `lookup` answers when the small table does not hold `op`'s name.
  const Entry &lookupMissed(mlir::Operation *op);

  const EmissionRuleSet &rules;
  llvm::DenseMap<void *, Entry> entries;
  RecentTable<Entry> recent;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H
