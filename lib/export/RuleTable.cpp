//===- RuleTable.cpp - The rule of each operation, found once -------------===//

#include "RuleTable.h"

using namespace trelm;
using namespace trelm::systemc;

const RuleTable::Entry &RuleTable::lookupMissed(mlir::Operation *op) {
  void *name = op->getName().getAsOpaquePointer();
  // Two names taking turns in a slot cost a lookup by address, not by name.
  auto [it, inserted] = entries.try_emplace(name);
  if (inserted)
    it->second = {rules.lookup(op->getName()),
                  llvm::isa<mlir::OpAsmOpInterface>(op)};
  return recent.insert(name, it->second);
}
