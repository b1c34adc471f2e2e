//===- FileScopeOrder.cpp - The order of the top-level operations ---------===//

#include "FileScopeOrder.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/GraphTraits.h"
#include "llvm/ADT/SCCIterator.h"
#include "llvm/ADT/SetVector.h"

#include <queue>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

namespace {
/// The operations still waiting at the end, as a graph of their
/// dependencies, under a root that reaches each of them in IR order.
struct WaitGraph {
  struct Node {
    unsigned position;
    /// The dependencies on waiting operations, in the order stated, with
    /// where each is.
    SmallVector<std::pair<Node *, Operation *>, 2> edges;
  };
  std::vector<Node> nodes;
  Node root;
};
} // namespace

template <> struct llvm::GraphTraits<WaitGraph::Node *> {
  using NodeRef = WaitGraph::Node *;
  static NodeRef getFirst(const std::pair<NodeRef, mlir::Operation *> &edge) {
    return edge.first;
  }
  using ChildIteratorType = llvm::mapped_iterator<
      SmallVectorImpl<std::pair<NodeRef, mlir::Operation *>>::iterator,
      decltype(&getFirst)>;
  static NodeRef getEntryNode(NodeRef node) { return node; }
  static ChildIteratorType child_begin(NodeRef node) {
    return {node->edges.begin(), &getFirst};
  }
  static ChildIteratorType child_end(NodeRef node) {
    return {node->edges.end(), &getFirst};
  }
};

LogicalResult trelm::systemc::emitInFileScopeOrder(
    Block &body,
    llvm::function_ref<LogicalResult(Operation *,
                                     SmallVectorImpl<FileScopeDependency> &)>
        collect,
    llvm::function_ref<LogicalResult(Operation *)> emit,
    llvm::function_ref<LogicalResult(Operation *, ArrayRef<Operation *>)>
        reportCycle) {
  // Tables by position in the IR.
  SmallVector<Operation *> ops;
  llvm::DenseMap<Operation *, unsigned> position;
  for (Operation &op : body) {
    position[&op] = ops.size();
    ops.push_back(&op);
  }
  unsigned count = ops.size();
  llvm::BitVector done(count);
  SmallVector<unsigned> waitingFor(count, 0);
  std::vector<SmallVector<unsigned, 2>> dependents(count);
  std::vector<SmallVector<FileScopeDependency, 2>> waiting(count);
  // The operations that may come out, first in IR order first.
  std::priority_queue<unsigned, std::vector<unsigned>, std::greater<unsigned>>
      ready;
  SmallVector<FileScopeDependency> deps;
  for (unsigned index = 0; index != count; ++index) {
    deps.clear();
    if (failed(collect(ops[index], deps)))
      return failure();
    llvm::SmallSetVector<Operation *, 4> pending;
    for (const FileScopeDependency &dep : deps) {
      auto it = position.find(dep.on);
      if (it == position.end() || !done.test(it->second))
        pending.insert(dep.on);
    }
    if (!pending.empty()) {
      waitingFor[index] = pending.size();
      for (Operation *dependency : pending)
        if (auto it = position.find(dependency); it != position.end())
          dependents[it->second].push_back(index);
      waiting[index].assign(deps.begin(), deps.end());
      continue;
    }
    ready.push(index);
    while (!ready.empty()) {
      unsigned next = ready.top();
      ready.pop();
      if (failed(emit(ops[next])))
        return failure();
      done.set(next);
      waitingFor[next] = 0;
      for (unsigned dependent : dependents[next])
        if (--waitingFor[dependent] == 0)
          ready.push(dependent);
    }
  }

  // What still waits, in IR order.
  SmallVector<unsigned> stuck;
  for (unsigned index = 0; index != count; ++index)
    if (waitingFor[index])
      stuck.push_back(index);
  if (stuck.empty())
    return success();

  WaitGraph graph;
  graph.nodes.resize(count);
  for (unsigned index : stuck) {
    WaitGraph::Node &node = graph.nodes[index];
    node.position = index;
    for (const FileScopeDependency &dep : waiting[index])
      if (auto it = position.find(dep.on);
          it != position.end() && waitingFor[it->second])
        node.edges.push_back({&graph.nodes[it->second], dep.where});
    graph.root.edges.push_back({&node, nullptr});
  }
  graph.root.position = count;
  // The strongly connected components that hold a cycle; the one whose
  // earliest operation comes first is reported.
  llvm::BitVector inCycle(count);
  unsigned first = count;
  for (auto scc = llvm::scc_begin(&graph.root); !scc.isAtEnd(); ++scc) {
    if (!scc.hasCycle())
      continue;
    unsigned earliest = count;
    for (WaitGraph::Node *node : *scc)
      earliest = std::min(earliest, node->position);
    if (earliest < first) {
      inCycle.reset();
      for (WaitGraph::Node *node : *scc)
        inCycle.set(node->position);
      first = earliest;
    }
  }
  if (first == count)
    return ops[stuck.front()]->emitError()
           << "'" << ops[stuck.front()]->getName()
           << "' waits on what never comes";

  // From the earliest, along the first dependency that stays in the
  // component, until an operation comes again.
  SmallVector<Operation *> path;
  llvm::DenseMap<unsigned, unsigned> onPath;
  WaitGraph::Node *node = &graph.nodes[first];
  for (;;) {
    onPath[node->position] = path.size();
    path.push_back(ops[node->position]);
    auto edge = llvm::find_if(node->edges, [&](const auto &edge) {
      return inCycle.test(edge.first->position);
    });
    WaitGraph::Node *next = edge->first;
    if (auto it = onPath.find(next->position); it != onPath.end())
      return reportCycle(edge->second,
                         ArrayRef<Operation *>(path).drop_front(it->second));
    node = next;
  }
}
