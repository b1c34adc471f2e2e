//===- Driver.h - The C++ emitter's driver, inside --------------*- C++ -*-===//
//
// The driver's state and its faces to the rules, shared by the file that
// prepares a top-level operation (DriverPreparation.cpp) and the file that
// writes it and drives the whole (EmissionDriver.cpp). Nothing else
// includes it.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_LIB_EXPORT_DRIVER_H
#define TRELM_SYSTEMC_LIB_EXPORT_DRIVER_H

#include "ClassParts.h"
#include "EmissionOutput.h"
#include "FileScopeOrder.h"
#include "FoldingAnalysis.h"
#include "NamingPlan.h"
#include "RecentTable.h"
#include "RuleTable.h"
#include "TypeSpellings.h"

#include "systemc/EmissionRules.h"
#include "systemc/ValueNames.h"

#include "mlir/IR/BuiltinOps.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SetVector.h"

#include <deque>

namespace trelm::systemc::driver {
using namespace mlir;
using llvm::StringRef;

class Driver {
public:
  Driver(ModuleOp module, EmissionOutput &output, const EmissionRuleSet &rules,
         const ValueNames *valueNames)
      : module(module), ruleSet(rules), rules(rules), valueNames(valueNames),
        output(output), folding(this->rules), declarations(*this),
        dependencies(*this), preparation(*this), printer(*this) {}

  LogicalResult run();

private:
  /// The driver's face in each step of the emission; the state lives in the
  /// driver.
  template <typename Base> class Session : public Base {
  public:
    explicit Session(Driver &driver) : driver(driver) {}

    const EmissionRuleSet &getRules() const override { return driver.ruleSet; }
    const OpEmissionRule *getRule(Operation *op) override {
      return driver.rules.getRule(op);
    }
    void requirePreamble(StringRef text) override {
      driver.output.requirePreamble(text);
    }
    void requirePrologue(StringRef text) override {
      driver.output.requirePrologue(text);
    }
    void requireInclude(StringRef header) override {
      driver.output.requireInclude(header);
    }
    StringRef getDeclaredSymbolName(StringRef symbol) override {
      return driver.plan.getSymbolName(symbol);
    }

  protected:
    EmissionState &getStateSlot(
        TypeID id,
        llvm::function_ref<std::unique_ptr<EmissionState>()> make) override {
      // Rules ask for the same state again and again.
      if (driver.lastState && id == driver.lastStateId)
        return *driver.lastState;
      std::unique_ptr<EmissionState> &slot = driver.states[id];
      if (!slot)
        slot = make();
      driver.lastStateId = id;
      driver.lastState = slot.get();
      return *slot;
    }

    Driver &driver;
  };

  class Declarations final : public Session<FileDeclarations> {
  public:
    using Session::Session;
    void reserveName(StringRef name) override {
      driver.plan.reserveFileScopeName(name);
    }
    void reserveNamesEverywhere(bool (*taken)(StringRef)) override {
      driver.plan.reserveEverywhere(taken);
    }
    void reserveFileScopeNames(bool (*taken)(StringRef)) override {
      driver.plan.reserveAtFileScope(taken);
    }
    void declareSymbol(StringAttr symbol, Operation *op,
                       bool (*alsoTaken)(StringRef)) override {
      driver.plan.declareSymbol(symbol, op, alsoTaken);
    }
    void declareExactSymbol(StringAttr symbol, Operation *op,
                            StringRef takenMessage) override {
      driver.plan.declareExactSymbol(symbol, op, takenMessage);
    }
    void declareProgram() override { driver.output.setProgram(); }
  };

  class Dependencies final : public Session<FileDependencies> {
  public:
    using Session::Session;
    Operation *lookupSymbol(StringRef symbol) override {
      return driver.plan.lookupSymbol(symbol);
    }
    void addDependency(Operation *dependency, Operation *where) override {
      current->push_back({dependency, where});
    }

    SmallVectorImpl<FileScopeDependency> *current = nullptr;
  };

  class Preparation final : public Session<EmissionPreparation> {
  public:
    using Session::Session;
    void openScope(ScopeKind kind, bool (*taken)(StringRef)) override;
    void reserveName(StringRef name, StringRef what) override;
    void declareName(Value value, StringRef irName) override;
    void declareInnerName(Value value, StringRef irName,
                          StringRef what) override;
    void declareMadeUpName(Value value, StringRef base) override;
    LogicalResult declareClassMemberName(const void *key,
                                         StringRef irName) override;
    LogicalResult addClassPart(ClassPart part) override;
    Operation *getEnclosingClass() override;
    Operation *getEnclosingMember() override;
    void noteSymbolUse(StringRef symbol) override;
    void noteOpaqueText(StringRef text) override;
    StringRef getValueName(Value value) override {
      return driver.getValueName(value);
    }
  };

  class Printer final : public Session<EmissionPrinter> {
  public:
    using Session::Session;
    raw_ostream &stream() override { return driver.output.getBody(); }
    LogicalResult emitType(Type type, Location loc) override;
    LogicalResult emitDeclaration(Type type, StringRef name,
                                  Location loc) override;
    using EmissionPrinter::emitValue;
    LogicalResult emitValue(Value value, Precedence context,
                            Type convertedTo) override;
    Type getConvertedType() override { return driver.convertedType; }
    Precedence getPrecedence(Value value, Type convertedTo) override;
    LogicalResult foldBlock(Block &block, ValueRange arguments) override;
    StringRef getName(Value value) override {
      return driver.plan.getName(value);
    }
    StringRef getName(const void *key) override {
      return driver.plan.getName(key);
    }
    bool isFolded(Value value) override {
      return driver.folding.isFolded(value);
    }
    bool isWrittenUse(OpOperand &use) override {
      return driver.folding.isWrittenUse(use);
    }
    std::string getSymbolName(StringRef symbol) override;
    std::string getFileScopeReference(StringRef name, bool byBase) override;
    LogicalResult emitBlock(Block &block) override;
    LogicalResult emitBracedRegion(Region &region) override;
    LogicalResult emitOperation(Operation *op) override;
    LogicalResult emitResultDeclaration(Operation *op, Type type) override;
    bool hasClassParts(Operation *classOp, ClassPart part) override;
    LogicalResult emitClassParts(Operation *classOp, ClassPart part) override;
    StringRef declareName(Value value) override;
    StringRef claimNumberedName(StringRef prefix) override {
      return driver.currentScope().claimNumbered(prefix);
    }
    void writeAs(Value value, StringRef text) override {
      driver.plan.setName(value, driver.plan.save(text));
    }
    bool splitsDefinitions() override { return driver.output.isSplit(); }

  protected:
    void changeIndent(int levels) override {
      driver.output.getBody().changeIndent(levels);
    }
    void enterScope(Operation *op) override;
    void leaveScope() override { driver.scopes.pop_back(); }
    void enterDefinition(StringRef key, bool entryPoint) override {
      driver.output.beginDefinition(key, entryPoint);
    }
    void leaveDefinition() override { driver.output.endDefinition(); }
  };

  /// The rule of `op`; null, with an error at `op`, when there is none.
  const OpEmissionRule *requireRule(Operation *op);
  /// The name the IR's text gave `value`; empty for none.
  StringRef getValueName(Value value) const {
    return valueNames ? valueNames->lookup(value) : StringRef();
  }
  /// The name that the operation defining `value` suggests for it, as the IR
  /// printer would print it; empty when there is none.
  StringRef getSuggestedName(Value value);

  LogicalResult declareFileScope();
  LogicalResult emitTopLevel(Operation *op);
  LogicalResult prepareTopLevel(Operation *op);
  void visitForPreparation(Operation *op);
  void leaveAfterPreparation(Operation *op);
  /// The scope that the operation being prepared opened, else the one it
  /// stands in.
  NameScope &preparedScope() { return opened ? *opened : *prepScopes.back(); }
  void noteTypeUses(Type type, NameScope &scope);
  /// Takes the identifiers that `text` looks up for the names made up in
  /// `scope` and the scopes around it.
  void takeTextNames(StringRef text, NameScope &scope);
  /// The same for one identifier that text looks up.
  void takeTextName(StringRef name, NameScope &scope);
  CppNameScope &currentScope() { return *scopes.back(); }
  /// How a reference to `name` of file scope is written here.
  std::string getFileScopeReference(llvm::CachedHashStringRef name,
                                    bool byBase);

  ModuleOp module;
  const EmissionRuleSet &ruleSet;
  RuleTable rules;
  /// The names the IR's text gave its values; null when there are none.
  const ValueNames *valueNames;
  NamingPlan plan;
  EmissionOutput &output;
  FoldingAnalysis folding;
  /// What C++ converts the expression being written to (see
  /// `EmissionPrinter::getConvertedType`).
  Type convertedType;
  llvm::DenseMap<TypeID, std::unique_ptr<EmissionState>> states;
  /// The state asked for last (kept in `states`).
  TypeID lastStateId;
  EmissionState *lastState = nullptr;
  /// Top-level operations written or declared ahead.
  llvm::DenseSet<Operation *> declared;

  // The top-level operation being prepared and written; cleared after it.
  llvm::DenseMap<Operation *, NameScope *> scopeOf;
  ClassParts classParts;
  /// Block arguments written as the values they stand for (`foldBlock`).
  llvm::DenseMap<Value, Value> boundArguments;
  llvm::SetVector<Operation *> forwardDeclarations;
  bool preparationFailed = false;

  // While preparing: the operation being prepared, the scope it opened, the
  // scopes it stands in, and the classes around it with their current
  // member.
  Operation *preparing = nullptr;
  NameScope *opened = nullptr;
  SmallVector<NameScope *> prepScopes;
  /// The operations that opened the scopes in `prepScopes` but the file's.
  SmallVector<Operation *> scopeOwners;
  struct ClassFrame {
    Operation *op;
    NameScope *scope;
    Operation *member;
    /// Where names asked for members before `member` go in `scope`.
    unsigned anchor;
  };
  SmallVector<ClassFrame> classStack;

  // While writing: the scopes entered.
  SmallVector<CppNameScope *> scopes;
  /// What the spellings of types refer to: the definitions of the file-scope
  /// symbols they name, and the identifiers that the text of the model's
  /// own they write looks up.
  struct TypeUses {
    SmallVector<Operation *, 1> definitions;
    SmallVector<StringRef, 1> names;
  };
  /// Kept where they are: `recentTypeUses` points into them.
  std::deque<TypeUses> typeUses;
  llvm::DenseMap<Type, unsigned> typeUseIndex;
  RecentTable<TypeUses *> recentTypeUses;
  TypeUses &getTypeUses(Type type);
  TypeSpellings spellings;

  Declarations declarations;
  Dependencies dependencies;
  Preparation preparation;
  Printer printer;
};
} // namespace trelm::systemc::driver

#endif // TRELM_SYSTEMC_LIB_EXPORT_DRIVER_H
