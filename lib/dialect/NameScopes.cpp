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
  auto declare = [&](Operation *op, Operation *member) {
    if (!cache.declaresName(op))
      return true;
    // Unverified IR may lack the name; there is nothing to declare then.
    StringAttr name = llvm::cast<SystemCNameDeclOpInterface>(op).getNameAttr();
    return !name || visit({op, name, member});
  };

  // One frame per block still to be walked: the next operation in it and
  // the member of the enclosing module that the block belongs to. Walking
  // blocks rather than stacking every operation keeps the stack as small
  // as the nesting is deep.
  struct Frame {
    Block::iterator next, end;
    Operation *member;
    bool holdsMembers;
  };
  SmallVector<Frame, 16> frames;
  auto enter = [&](Operation *op, Operation *member) {
    // Pushed last to first, so that the first block is walked first.
    bool holdsMembers = llvm::isa<SCModuleOp>(op);
    for (Region &region : llvm::reverse(op->getRegions()))
      for (Block &block : llvm::reverse(region))
        frames.push_back({block.begin(), block.end(), member, holdsMembers});
  };

  Operation *rootMember = rootIsMember ? root : nullptr;
  if (!declare(root, rootMember))
    return false;
  enter(root, rootMember);
  while (!frames.empty()) {
    Frame &frame = frames.back();
    if (frame.next == frame.end) {
      frames.pop_back();
      continue;
    }
    Operation &op = *frame.next++;
    Operation *member = frame.holdsMembers ? &op : frame.member;
    if (!declare(&op, member))
      return false;
    if (op.getNumRegions() != 0)
      enter(&op, member);
  }
  return true;
}
