//===- RuleTable.h - The rule of each operation, found once -----*- C++ -*-===//
//
// The rules of the operation names an emission meets, in a direct-mapped
// table: a rule is looked up by name once per operation name, unless two
// names take turns in one slot.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H
#define TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H

#include "systemc/EmissionRules.h"

#include "mlir/IR/OpImplementation.h"

#include <array>

namespace trelm {
namespace systemc {

class RuleTable {
public:
  explicit RuleTable(const EmissionRuleSet &rules) : rules(rules) {}

  const EmissionRuleSet &getRuleSet() const { return rules; }

  struct Entry {
    void *name = nullptr;
    const OpEmissionRule *rule = nullptr;
    /// Whether operations of the name suggest names for their results.
    bool suggestsNames = false;
  };
  const Entry &lookup(mlir::Operation *op) {
    void *name = op->getName().getAsOpaquePointer();
    auto bits = reinterpret_cast<uintptr_t>(name);
    Entry &entry = entries[((bits >> 4) ^ (bits >> 12)) % entries.size()];
    if (entry.name != name)
      entry = {name, rules.lookup(op->getName()),
               llvm::isa<mlir::OpAsmOpInterface>(op)};
    return entry;
  }
  /// The rule of `op`; null when there is none.
  const OpEmissionRule *getRule(mlir::Operation *op) { return lookup(op).rule; }

private:
  const EmissionRuleSet &rules;
  std::array<Entry, 256> entries;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_LIB_EXPORT_RULETABLE_H
