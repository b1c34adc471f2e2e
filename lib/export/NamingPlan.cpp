//===- NamingPlan.cpp - What each value and symbol is called in C++ -------===//

#include "NamingPlan.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

// Hands out C++ names in two stages. Reservations and symbols are collected first, and
// nameFileScope settles them together. Then, for each top-level operation, scopes are opened and
// names are requested in them; nameTopLevel turns the requests into entries of `names`, and
// finishTopLevel makes the plan ready for the next operation. Collecting before naming lets names
// that can stay as they are win over those that must change.
NamingPlan::NamingPlan()
    : saver(allocator), fileScope(saver, nullptr, nullptr, ScopeKind::Body) {}

//===----------------------------------------------------------------------===//
// File scope
//===----------------------------------------------------------------------===//

void NamingPlan::reserveFileScopeName(StringRef name) {
  reservedNames.push_back(name.str());
}

void NamingPlan::reserveEverywhere(CppNameScope::TakenNames taken) {
  if (!llvm::is_contained(reservedEverywhere, taken))
    reservedEverywhere.push_back(taken);
}

void NamingPlan::reserveAtFileScope(CppNameScope::TakenNames taken) {
  if (!llvm::is_contained(reservedAtFileScope, taken))
    reservedAtFileScope.push_back(taken);
}

void NamingPlan::declareSymbol(StringAttr symbol, Operation *op,
                               CppNameScope::TakenNames alsoTaken) {
  // The entry has no name until nameFileScope gives it one.
  symbolTable[symbol.getValue()].op = op;
  symbols.push_back({symbol, op, {}, alsoTaken});
}

void NamingPlan::declareExactSymbol(StringAttr symbol, Operation *op,
                                    StringRef takenMessage) {
  symbolTable[symbol.getValue()].op = op;
  exactSymbols.push_back({symbol, op, takenMessage.str()});
}

LogicalResult NamingPlan::nameFileScope() {
  CppNameScope &global = fileScope.names;
  // Reservations come before the first claim, since a name already handed out is not taken back.
  // Exact symbols follow, so that ordinary symbols give way to them.
  for (CppNameScope::TakenNames taken : reservedEverywhere)
    global.reserveEverywhere(taken);
  for (CppNameScope::TakenNames taken : reservedAtFileScope)
    global.reserveAtFileScope(taken);
  for (const std::string &name : reservedNames)
    global.reserve(name);
  for (SymbolRequest &request : exactSymbols) {
    StringRef name = request.symbol.getValue();
    // The headers declare the entry point for the model to define.
    bool taken = isCppEntryPointName(name) ? global.isTakenHere(name)
                                           : global.isTaken(name);
    // An exact symbol cannot be renamed, so a clash ends the naming with an error at its
    // operation.
    if (taken)
      return request.op->emitError() << request.takenMessage;
    global.reserve(name);
    setSymbolName(name, name);
  }
  // The names that can stand as they are first, then the others.
  SmallVector<SymbolRequest *> rest;
  for (SymbolRequest &request : symbols) {
    StringRef name = request.symbol.getValue();
    StringRef exact = global.claimExact(name, request.alsoTaken);
    // Empty means that the name cannot stand as it is. It waits for the second pass, where its
    // replacement cannot take the spelling of a symbol declared later.
    if (exact.empty())
      rest.push_back(&request);
    else
      setSymbolName(name, exact);
  }
  for (SymbolRequest *request : rest)
    setSymbolName(request->symbol.getValue(),
                  global.claim(request->symbol.getValue(), request->alsoTaken));
  return success();
}

void NamingPlan::setSymbolName(StringRef symbol, StringRef name) {
  Symbol &entry = symbolTable[symbol];
  // Name and hash are set together, so that the stored hash matches the stored name.
  entry.name = name;
  entry.hash = hashCppName(name).hash();
}

//===----------------------------------------------------------------------===//
// One top-level operation
//===----------------------------------------------------------------------===//

NameScope *NamingPlan::openScope(const CppNameScope *parent,
                                 CppNameScope::TakenNames taken,
                                 ScopeKind kind) {
  // The first scopesUsed entries of the pool are in use; the rest wait to be reused. If the last
  // operation opened three scopes, the next one resets those three and allocates only from its
  // fourth. The pool holds pointers, so a scope keeps its address while the pool grows, which the
  // made-up names rely on.
  if (scopesUsed == scopePool.size()) {
    scopePool.push_back(
        std::make_unique<NameScope>(saver, parent, taken, kind));
  } else {
    NameScope &scope = *scopePool[scopesUsed];
    scope.names.reset(parent, taken);
    scope.kind = kind;
    scope.requests.clear();
    scope.requestsBefore.clear();
  }
  return scopePool[scopesUsed++].get();
}

void NamingPlan::requestName(NameScope &scope, const void *key,
                             StringRef irName, StringRef what) {
  // The file scope's names are the symbols', handed out before.
  if (&scope == &fileScope) {
    // Claimed at once: the file scope is not in the pool, so nameTopLevel would not reach a
    // request left here.
    names[key] = scope.names.claim(irName);
    return;
  }
  scope.requests.push_back({key, saver.save(irName), /*madeUp=*/false,
                            what.empty() ? StringRef() : saver.save(what)});
}

void NamingPlan::requestMadeUpName(NameScope &scope, const void *key,
                                   StringRef base) {
  if (&scope == &fileScope) {
    names[key] = scope.names.claim(base);
    return;
  }
  // Recorded before the request is added, so the size is the index it will get. An index stays
  // right when the vector grows, where a pointer might not.
  madeUpNames.push_back(
      {&scope, false, static_cast<unsigned>(scope.requests.size())});
  scope.requests.push_back({key, saver.save(base), /*madeUp=*/true});
}

void NamingPlan::requestMadeUpNameBefore(NameScope &scope, unsigned anchor,
                                         const void *key, StringRef base) {
  // The anchor is the index in `requests` that the name goes before; the final number of requests
  // puts it last. Anchors must be added in ascending order, equal ones allowed, because
  // nameTopLevel merges them in a single pass.
  madeUpNames.push_back(
      {&scope, true, static_cast<unsigned>(scope.requestsBefore.size())});
  scope.requestsBefore.push_back(
      {anchor, {key, saver.save(base), /*madeUp=*/true}});
}

/// Makes each made-up name differ from every name the IR gives in the
/// top-level operation and from the made-up names before it: the base, or
/// the base with the first numeric suffix that is free.
void NamingPlan::makeUpNames() {
  ArrayRef<std::unique_ptr<NameScope>> used =
      ArrayRef<std::unique_ptr<NameScope>>(scopePool).take_front(scopesUsed);
  // Holds the IR names of all scopes in use, not just the requesting one, so a made-up name
  // neither hides nor is hidden by one of them.
  llvm::DenseSet<StringRef> taken;
  for (const std::unique_ptr<NameScope> &scope : used)
    for (const NameScope::Request &request : scope->requests)
      if (!request.madeUp)
        taken.insert(request.irName);
  std::string name;
  for (const MadeUpName &where : madeUpNames) {
    NameScope::Request &request =
        where.before ? where.scope->requestsBefore[where.index].second
                     : where.scope->requests[where.index];
    name = request.irName.str();
    // With `x` and `x_1` in the IR, the base `x` becomes `x_2`, and a second request for `x`
    // becomes `x_3`.
    for (unsigned i = 1; taken.contains(name); ++i)
      name = (request.irName + "_" + Twine(i)).str();
    request.irName = saver.save(name);
    // The set refers to the saved copy, since `name` is overwritten in the next round.
    taken.insert(request.irName);
  }
}

/// Hands out the names of every scope, outer scopes first: in each, the
/// names that can stand as they are first, then the others made legal and
/// unique, in the order asked for.
void NamingPlan::nameTopLevel() {
  // Must come first: it rewrites the requests that the loop below claims.
  if (!madeUpNames.empty())
    makeUpNames();
  SmallVector<NameScope::Request> ordered;
  SmallVector<unsigned> rest;
  for (const std::unique_ptr<NameScope> &scope :
       ArrayRef<std::unique_ptr<NameScope>>(scopePool).take_front(scopesUsed)) {
    ArrayRef<NameScope::Request> requests = scope->requests;
    if (!scope->requestsBefore.empty()) {
      ordered.clear();
      auto before = scope->requestsBefore.begin();
      auto end = scope->requestsBefore.end();
      // Requests A, B, C with X anchored at 0 and Y at 2 give X, A, B, Y, C. The extra round at i
      // == e takes what is anchored after the last request.
      for (unsigned i = 0, e = scope->requests.size(); i <= e; ++i) {
        for (; before != end && before->first == i; ++before)
          ordered.push_back(before->second);
        if (i != e)
          ordered.push_back(scope->requests[i]);
      }
      requests = ordered;
    }
    if (requests.empty())
      continue;
    // Made-up names hide no name of the file scope, which the scope may use.
    rest.clear();
    for (auto [index, request] : llvm::enumerate(requests)) {
      StringRef exact = scope->names.claimExact(request.irName, nullptr,
                                                /*madeUp=*/request.madeUp);
      if (exact.empty())
        rest.push_back(index);
      else
        names[request.key] = exact;
    }
    for (unsigned index : rest) {
      const NameScope::Request &request = requests[index];
      StringRef name = scope->names.claim(request.irName, nullptr,
                                          /*madeUp=*/request.madeUp);
      names[request.key] = name;
      // A member that code outside the class reaches by name.
      if (scope->kind == ScopeKind::Class && !request.madeUp)
        warnRenamedMember(*scope, request, name);
    }
  }
}

void NamingPlan::warnRenamedMember(const NameScope &scope,
                                   const NameScope::Request &request,
                                   StringRef name) {
  // Turned back without a check, so a request in a class scope that is not made up must have a
  // Value's opaque pointer as its key.
  Value value = Value::getFromOpaquePointer(request.key);
  // A port built without a location of its own is told at its module.
  Location loc = value.getLoc();
  if (auto arg = dyn_cast<BlockArgument>(value); arg && isa<UnknownLoc>(loc))
    loc = arg.getOwner()->getParentOp()->getLoc();
  InFlightDiagnostic diag = emitWarning(loc);
  if (auto arg = dyn_cast<BlockArgument>(value))
    diag << '\'' << arg.getOwner()->getParentOp()->getName() << "' "
         << (request.what.empty() ? StringRef("argument") : request.what);
  else
    diag << '\'' << value.getDefiningOp()->getName() << '\'';
  std::string irName;
  llvm::raw_string_ostream os(irName);
  // IR names may hold quotes or unprintable characters: `a"b` is shown as `a\22b`.
  llvm::printEscapedString(request.irName, os);
  diag << " \"" << irName << "\" is named '" << name
       << "' in C++: " << scope.names.explainTaken(request.irName);
}

void NamingPlan::finishTopLevel() {
  // The scopes stay allocated and openScope clears them on reuse, so a scope pointer must not be
  // kept past this call. The made-up names must go too, as they point into those scopes.
  scopesUsed = 0;
  names.clear();
  madeUpNames.clear();
}

StringRef NamingPlan::nameLocal(CppNameScope &scope, Value value,
                                StringRef preferred) {
  // Claimed at once, without a request: names still waiting in requests are not seen, and the
  // preferred name is not compared with the IR names of other scopes as makeUpNames does.
  StringRef name = preferred.empty()
                       ? scope.claimNumbered("v")
                       : scope.claim(preferred, nullptr, /*madeUp=*/true);
  names[value.getAsOpaquePointer()] = name;
  return name;
}
