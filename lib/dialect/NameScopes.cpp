//===- NameScopes.cpp - Where SystemC names are visible -------------------===//

#include "systemc/NameScopes.h"
#include "systemc/SystemCOpInterfaces.h"
#include "systemc/SystemCOps.h"

#include "llvm/ADT/SmallVector.h"

#include <array>

using namespace mlir;
using namespace trelm::systemc;

namespace {
/// Most operations declare nothing, and asking an operation for an interface
/// that it lacks goes through its dialect's fallback each time. The answer
/// only depends on the operation's name, so it is remembered in a small
/// direct-mapped table; a slot taken by another name is asked again.
class DeclaresNameCache {
public:
  bool declaresName(Operation *op) {
    void *name = op->getName().getAsOpaquePointer();
    auto bits = reinterpret_cast<uintptr_t>(name);
    Slot &slot = slots[((bits >> 4) ^ (bits >> 10)) % slots.size()];
    if (slot.name != name)
      slot = {name, llvm::isa<SystemCNameDeclOpInterface>(op)};
    return slot.declares;
  }

private:
  struct Slot {
    void *name = nullptr;
    bool declares = false;
  };
  std::array<Slot, 64> slots;
};
} // namespace

bool trelm::systemc::walkNameDeclarations(
    Operation *root, bool rootIsMember,
    llvm::function_ref<bool(const NameDeclaration &)> visit) {
  DeclaresNameCache cache;
  struct Pending {
    Operation *op;
    Operation *member;
  };
  SmallVector<Pending, 64> pending = {{root, rootIsMember ? root : nullptr}};
  while (!pending.empty()) {
    auto [op, member] = pending.pop_back_val();
    if (cache.declaresName(op)) {
      // Unverified IR may lack the name; there is nothing to declare then.
      if (StringAttr name =
              llvm::cast<SystemCNameDeclOpInterface>(op).getNameAttr())
        if (!visit({op, name, member}))
          return false;
    }
    // Pushed last to first, so that the first nested operation is next.
    bool nestedAreMembers = llvm::isa<SCModuleOp>(op);
    for (Region &region : llvm::reverse(op->getRegions()))
      for (Block &block : llvm::reverse(region))
        for (Operation &nested : llvm::reverse(block))
          pending.push_back({&nested, nestedAreMembers ? &nested : member});
  }
  return true;
}
