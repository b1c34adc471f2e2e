//===- RuleTable.cpp - The rule of each operation, found once -------------===//

#include "RuleTable.h"

using namespace trelm;
using namespace trelm::systemc;

const RuleTable::Entry &RuleTable::lookupMissed(mlir::Operation *op) {
  void *name = op->getName().getAsOpaquePointer();
  // Two names taking turns in a slot cost a lookup by address, not by name.
  auto [it, inserted] = entries.try_emplace(name);
  if (inserted) {
    const OpEmissionRule *rule = rules.lookup(op->getName());
    it->second = {rule, llvm::isa<mlir::OpAsmOpInterface>(op),
                  rule ? rule->getTraitsOfName() : std::nullopt};
  }
  return recent.insert(name, it->second);
}
