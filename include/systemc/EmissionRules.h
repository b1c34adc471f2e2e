//===- EmissionRules.h - The rules of the SystemC emitter -------*- C++ -*-===//
//
// What an emission rule author implements, and what the emitter offers a
// rule. Every operation and every type comes out through a rule: one per
// operation name (`OpEmissionRule`, typed as `OpEmissionRuleBase<Op>`) and
// one per type class (`TypeEmissionRule`), gathered in an `EmissionRuleSet`,
// to which a host adds rules for its own operations and types, as it adds
// rewrite patterns to a pattern set.
//
// Emission runs in three steps, each with its hooks on the rules:
//  1. File scope: every top-level operation declares the symbols it defines
//     and names it takes (`declareSymbols`), then the top-level operations
//     it must follow (`collectDependencies`); the emitter names the symbols
//     and orders the operations.
//  2. Before a top-level operation is written, it and everything nested in
//     it are prepared (`prepare`), outer before inner: scopes are opened,
//     names asked for, parts added to an enclosing class, the includes and
//     preamble the header needs stated, uses of symbols defined later noted
//     (those get forward declarations first).
//  3. The operation is written (`emitStatement`, `emitExpression`), where
//     what it is (`getTraits`) decides which values fold into their users.
// The header's sections (its preamble, the includes, the body) are joined
// when everything is written; on any failure nothing is. In split output the
// definitions go apart, into source files that include the header
// (`EmissionPrinter::Definition`).
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_EMISSIONRULES_H
#define TRELM_SYSTEMC_EMISSIONRULES_H

#include "mlir/IR/Operation.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelm {
namespace systemc {

/// How tightly a C++ expression binds: a larger value binds tighter. An
/// operand whose expression binds less tightly than its context needs comes
/// out in parentheses.
enum class Precedence : unsigned {
  Lowest = 0,
  Comma = 1,
  Assignment = 2, // also the conditional operator; right to left
  LogicalOr = 3,
  LogicalAnd = 4,
  BitwiseOr = 5,
  BitwiseXor = 6,
  BitwiseAnd = 7,
  Equality = 8,
  Relational = 9,
  ThreeWay = 10,
  Shift = 11,
  Additive = 12,
  Multiplicative = 13,
  PointerToMember = 14,
  Unary = 15,   // prefix operators, casts, new and delete
  Postfix = 16, // calls, member access, subscripts
  Primary = 17, // names and literals
};

/// The next tighter precedence: what the right operand of a left-to-right
/// binary operator needs.
inline Precedence tighter(Precedence precedence) {
  return Precedence(static_cast<unsigned>(precedence) + 1);
}

class EmissionPrinter;
class EmissionPreparation;
class EmissionRuleSet;
class FileDeclarations;
class FileDependencies;

/// How the value of an operation's result reaches its uses.
enum class ResultKind {
  /// The operation is a statement; a result is a named local.
  Statement,
  /// The operation computes its results, held in named locals that its
  /// statement declares (an expression that must not be folded): unlike a
  /// statement it is left out where no written use takes a result, unless
  /// it has effects.
  Local,
  /// The result is an expression: folded into its one user when that is
  /// safe, a named local otherwise.
  Expression,
  /// The result denotes storage (a member, say): every use writes the
  /// expression again, and the operation itself writes no statement.
  Reference,
  /// The result is a constant (a number, a literal): every use writes it
  /// again, and the operation itself writes no statement; unlike a
  /// reference it denotes no storage, so nothing can change what it reads.
  /// An operation of operands whose result is known anyway (`x >= 0` on an
  /// unsigned `x`) may be one: none of its operands is then written.
  Constant,
};

/// What evaluating an operation may do to what other expressions read.
enum class Effects {
  /// Nothing: no value folds across it any less.
  None,
  /// Nothing, and what it reads no evaluation within the process can change
  /// until the process yields (the value of a SystemC channel, which a write
  /// changes at the next update): it may fold across evaluations that have
  /// effects but do not suspend the process.
  ReadsStableState,
  /// It may change what another expression reads (an assignment, a call
  /// that cannot wait), so that no value folds across it; it never suspends
  /// the process.
  Changes,
  /// It may change what another expression reads and may suspend the
  /// process (a `wait`, a call that may wait), so that the channels read
  /// across it may change too.
  MaySuspend,
};

/// What an operation is, as its rule says once for the emitter's walk.
struct OpTraits {
  ResultKind kind = ResultKind::Statement;
  Effects effects = Effects::None;

  /// Whether evaluating the operation where it stands may change what
  /// another expression reads, so that no value folds across it.
  bool isEvaluationBarrier() const {
    return effects == Effects::Changes || effects == Effects::MaySuspend;
  }
  /// Whether the operation is written where it stands even when no written
  /// use takes its results, so that what it uses is written too: an
  /// evaluation barrier or a statement (a declaration, say).
  bool isWrittenUnused() const {
    return isEvaluationBarrier() || kind == ResultKind::Statement;
  }
  /// Whether the operation's results are named locals where they are not
  /// written at their uses: a statement's, or a local's.
  bool isNamed() const {
    return kind == ResultKind::Statement || kind == ResultKind::Local;
  }
};

/// How an operation takes one of its operands.
enum class OperandUse {
  /// As a name or as a folded expression.
  Any,
  /// As a name or as a folded expression, evaluated before anything else the
  /// operation evaluates (an `if`'s condition, an assignment's source): an
  /// expression with effects of its own may fold there when nothing stands
  /// between the two.
  First,
  /// As a name only (an assignment's target, a value written once per word).
  Name,
};

/// The kinds of C++ scopes that an operation may open for the names declared
/// in it.
enum class ScopeKind {
  /// A class: the operations placed directly in it are its members, and
  /// operations nested in them may add parts to it (`ClassPart`).
  Class,
  /// A function or member body.
  Body,
};

/// What an operation nested in a class may add to it, beside itself.
enum class ClassPart {
  /// A member, declared before the member that holds the operation.
  Member,
  /// A statement at the start of the constructor's body.
  ConstructorStatement,
  /// A statement at the end of the destructor's body.
  DestructorStatement,
};

/// Per-emission state of a family of rules, in a slot the driver keeps for
/// the length of one emission (`getState`).
class EmissionState {
public:
  virtual ~EmissionState();
};

/// The emission rule of one kind of operation.
class OpEmissionRule {
public:
  OpEmissionRule(llvm::StringRef operationName, mlir::MLIRContext *context);
  virtual ~OpEmissionRule();

  mlir::OperationName getOperationName() const { return operationName; }

  //===--------------------------------------------------------------------===//
  // Before anything is written
  //===--------------------------------------------------------------------===//

  /// For an operation at the top level of the module: declares the symbols
  /// it defines and the file-scope names it takes.
  virtual mlir::LogicalResult declareSymbols(mlir::Operation *op,
                                             FileDeclarations &file) const {
    return mlir::success();
  }
  /// For an operation at the top level of the module, once every symbol is
  /// declared: states the top-level operations it must come after.
  virtual mlir::LogicalResult
  collectDependencies(mlir::Operation *op, FileDependencies &deps) const {
    return mlir::success();
  }
  /// Reports that `where` closes a cycle of dependencies: `cycle` holds
  /// top-level operations that each depend on the next, and the last, which
  /// holds `where` and whose rule is asked, depends on the first.
  virtual mlir::LogicalResult
  reportDependencyCycle(mlir::Operation *where,
                        llvm::ArrayRef<mlir::Operation *> cycle) const;
  /// For every operation, outer before inner, just before the top-level
  /// operation that holds it is written: opens its scope, asks for names,
  /// adds class parts and states what the header needs.
  virtual mlir::LogicalResult prepare(mlir::Operation *op,
                                      EmissionPreparation &prep) const {
    return mlir::success();
  }

  //===--------------------------------------------------------------------===//
  // What the operation is
  //===--------------------------------------------------------------------===//

  /// How the operation's results reach their uses and what evaluating it
  /// may change, asked once per operation. By default a statement, with the
  /// effects that MLIR's memory effects of the operation say (which may
  /// suspend the process).
  virtual OpTraits getTraits(mlir::Operation *op) const;
  /// What every operation of the rule's name is, for a rule whose answer
  /// does not depend on the operation: the driver then asks once per name,
  /// and `getTraits` answers the same. None by default.
  virtual std::optional<OpTraits> getTraitsOfName() const {
    return std::nullopt;
  }
  /// The effects that MLIR's memory effects of `op` say: none, or some that
  /// may suspend the process unless `maySuspend` is false.
  static Effects getMemoryEffects(mlir::Operation *op, bool maySuspend = true);
  /// The precedence of the expressions that `emitExpression` writes.
  virtual Precedence getPrecedence(mlir::Operation *op) const {
    return Precedence::Primary;
  }
  /// The same where what is written depends on where it stands
  /// (`EmissionPrinter::getConvertedType`); the driver asks this one. By
  /// default `getPrecedence(op)`.
  virtual Precedence getPrecedenceWhere(mlir::Operation *op,
                                        EmissionPrinter &p) const {
    return getPrecedence(op);
  }
  /// How the operation takes operand `index`.
  virtual OperandUse getOperandUse(mlir::Operation *op, unsigned index) const {
    return OperandUse::Any;
  }
  /// Whether the operation may stand directly in a class, as a member. By
  /// default the expressions without effects, which members' initialisers
  /// use.
  virtual bool isClassMember(mlir::Operation *op) const;

  //===--------------------------------------------------------------------===//
  // Writing
  //===--------------------------------------------------------------------===//

  /// Writes the expression of an `Expression`, `Reference` or `Constant`
  /// operation.
  virtual mlir::LogicalResult emitExpression(mlir::Operation *op,
                                             EmissionPrinter &printer) const;
  /// Writes the operation where it stands: a statement in a body, a member
  /// in a class, a declaration at file scope. The default, for expressions
  /// that are not folded, declares a local initialised with the expression.
  virtual mlir::LogicalResult emitStatement(mlir::Operation *op,
                                            EmissionPrinter &printer) const;
  /// Writes a part that the operation adds to its enclosing class, as it
  /// asked in `prepare`.
  virtual mlir::LogicalResult emitClassPart(mlir::Operation *op, ClassPart part,
                                            EmissionPrinter &printer) const;
  /// For a top-level operation used before its place in the header (noted
  /// with `EmissionPreparation::noteSymbolUse`): writes a declaration of it
  /// (a function's prototype, say). By default nothing.
  virtual mlir::LogicalResult
  emitForwardDeclaration(mlir::Operation *op, EmissionPrinter &printer) const {
    return mlir::success();
  }

private:
  mlir::OperationName operationName;
};

/// A rule for operations of class `OpTy`: the same hooks, on `OpTy`.
template <typename OpTy> class OpEmissionRuleBase : public OpEmissionRule {
public:
  explicit OpEmissionRuleBase(mlir::MLIRContext *context)
      : OpEmissionRule(OpTy::getOperationName(), context) {}

  using Base = OpEmissionRule;
  virtual mlir::LogicalResult declareSymbols(OpTy op,
                                             FileDeclarations &file) const {
    return Base::declareSymbols(op, file);
  }
  virtual mlir::LogicalResult
  collectDependencies(OpTy op, FileDependencies &deps) const {
    return Base::collectDependencies(op, deps);
  }
  virtual mlir::LogicalResult
  reportDependencyCycle(OpTy op, mlir::Operation *where,
                        llvm::ArrayRef<mlir::Operation *> cycle) const {
    return Base::reportDependencyCycle(where, cycle);
  }
  virtual mlir::LogicalResult prepare(OpTy op,
                                      EmissionPreparation &prep) const {
    return Base::prepare(op, prep);
  }
  virtual OpTraits getTraits(OpTy op) const { return Base::getTraits(op); }
  virtual Precedence getPrecedence(OpTy op) const {
    return Base::getPrecedence(op);
  }
  virtual Precedence getPrecedenceWhere(OpTy op, EmissionPrinter &p) const {
    return getPrecedence(op);
  }
  virtual OperandUse getOperandUse(OpTy op, unsigned index) const {
    return Base::getOperandUse(op, index);
  }
  virtual bool isClassMember(OpTy op) const { return Base::isClassMember(op); }
  virtual mlir::LogicalResult emitExpression(OpTy op,
                                             EmissionPrinter &printer) const {
    return Base::emitExpression(op, printer);
  }
  virtual mlir::LogicalResult emitStatement(OpTy op,
                                            EmissionPrinter &printer) const {
    return Base::emitStatement(op, printer);
  }
  virtual mlir::LogicalResult emitClassPart(OpTy op, ClassPart part,
                                            EmissionPrinter &printer) const {
    return Base::emitClassPart(op, part, printer);
  }
  virtual mlir::LogicalResult
  emitForwardDeclaration(OpTy op, EmissionPrinter &printer) const {
    return Base::emitForwardDeclaration(op, printer);
  }

private:
  static OpTy get(mlir::Operation *op) { return llvm::cast<OpTy>(op); }
  mlir::LogicalResult declareSymbols(mlir::Operation *op,
                                     FileDeclarations &file) const final {
    return declareSymbols(get(op), file);
  }
  mlir::LogicalResult collectDependencies(mlir::Operation *op,
                                          FileDependencies &deps) const final {
    return collectDependencies(get(op), deps);
  }
  mlir::LogicalResult
  reportDependencyCycle(mlir::Operation *where,
                        llvm::ArrayRef<mlir::Operation *> cycle) const final {
    return reportDependencyCycle(get(cycle.back()), where, cycle);
  }
  mlir::LogicalResult prepare(mlir::Operation *op,
                              EmissionPreparation &prep) const final {
    return prepare(get(op), prep);
  }
  OpTraits getTraits(mlir::Operation *op) const final {
    return getTraits(get(op));
  }
  Precedence getPrecedence(mlir::Operation *op) const final {
    return getPrecedence(get(op));
  }
  Precedence getPrecedenceWhere(mlir::Operation *op,
                                EmissionPrinter &p) const final {
    return getPrecedenceWhere(get(op), p);
  }
  OperandUse getOperandUse(mlir::Operation *op, unsigned index) const final {
    return getOperandUse(get(op), index);
  }
  bool isClassMember(mlir::Operation *op) const final {
    return isClassMember(get(op));
  }
  mlir::LogicalResult emitExpression(mlir::Operation *op,
                                     EmissionPrinter &printer) const final {
    return emitExpression(get(op), printer);
  }
  mlir::LogicalResult emitStatement(mlir::Operation *op,
                                    EmissionPrinter &printer) const final {
    return emitStatement(get(op), printer);
  }
  mlir::LogicalResult emitClassPart(mlir::Operation *op, ClassPart part,
                                    EmissionPrinter &printer) const final {
    return emitClassPart(get(op), part, printer);
  }
  mlir::LogicalResult
  emitForwardDeclaration(mlir::Operation *op,
                         EmissionPrinter &printer) const final {
    return emitForwardDeclaration(get(op), printer);
  }
};

/// The emission rule of one class of types.
class TypeEmissionRule {
public:
  explicit TypeEmissionRule(mlir::TypeID typeID) : typeID(typeID) {}
  virtual ~TypeEmissionRule();

  mlir::TypeID getTypeID() const { return typeID; }

  /// Writes the C++ spelling of `type`; on failure, reports an error at
  /// `loc`.
  virtual mlir::LogicalResult emitType(mlir::Type type, mlir::Location loc,
                                       EmissionPrinter &printer) const = 0;
  /// Adds the file-scope symbols whose C++ names the spelling of `type`
  /// (not of the types it nests) writes: where a type is used before the
  /// definition of such a symbol, the symbol's forward declaration comes
  /// first.
  virtual void
  collectSymbolUses(mlir::Type type,
                    llvm::SmallVectorImpl<llvm::StringRef> &symbols) const {}
  /// Adds the C++ text of the model's own that the spelling of `type` (not
  /// of the types it nests) writes as it stands (an opaque type's): no name
  /// the emitter makes up where the type is used captures what it looks up.
  virtual void
  collectOpaqueText(mlir::Type type,
                    llvm::SmallVectorImpl<llvm::StringRef> &texts) const {}
  /// Writes the declaration of `name` as of type `type`: by default the
  /// type's spelling and the name (`T name`); a type whose declarator wraps
  /// the name (an array's, `T name[4]`) says so here.
  virtual mlir::LogicalResult emitDeclaration(mlir::Type type,
                                              llvm::StringRef name,
                                              mlir::Location loc,
                                              EmissionPrinter &printer) const;

private:
  mlir::TypeID typeID;
};

/// A rule for types of class `TypeTy`.
template <typename TypeTy>
class TypeEmissionRuleBase : public TypeEmissionRule {
public:
  TypeEmissionRuleBase() : TypeEmissionRule(mlir::TypeID::get<TypeTy>()) {}

  virtual mlir::LogicalResult emitType(TypeTy type, mlir::Location loc,
                                       EmissionPrinter &printer) const = 0;
  virtual mlir::LogicalResult emitDeclaration(TypeTy type, llvm::StringRef name,
                                              mlir::Location loc,
                                              EmissionPrinter &printer) const {
    return TypeEmissionRule::emitDeclaration(type, name, loc, printer);
  }

  virtual void
  collectSymbolUses(TypeTy type,
                    llvm::SmallVectorImpl<llvm::StringRef> &symbols) const {}
  virtual void
  collectOpaqueText(TypeTy type,
                    llvm::SmallVectorImpl<llvm::StringRef> &texts) const {}

private:
  mlir::LogicalResult emitType(mlir::Type type, mlir::Location loc,
                               EmissionPrinter &printer) const final {
    return emitType(llvm::cast<TypeTy>(type), loc, printer);
  }
  void collectSymbolUses(
      mlir::Type type,
      llvm::SmallVectorImpl<llvm::StringRef> &symbols) const final {
    collectSymbolUses(llvm::cast<TypeTy>(type), symbols);
  }
  void
  collectOpaqueText(mlir::Type type,
                    llvm::SmallVectorImpl<llvm::StringRef> &texts) const final {
    collectOpaqueText(llvm::cast<TypeTy>(type), texts);
  }
  mlir::LogicalResult emitDeclaration(mlir::Type type, llvm::StringRef name,
                                      mlir::Location loc,
                                      EmissionPrinter &printer) const final {
    return emitDeclaration(llvm::cast<TypeTy>(type), name, loc, printer);
  }
};

/// The emission rules in use: one per operation name and one per type class.
/// A rule added later for the same operation or type class replaces the
/// earlier one, so that a host can change how one of ours comes out.
class EmissionRuleSet {
public:
  explicit EmissionRuleSet(mlir::MLIRContext *context) : context(context) {}

  mlir::MLIRContext *getContext() const { return context; }

  template <typename... Rules> EmissionRuleSet &add() {
    (addOpOrTypeRule(std::make_unique<Rules>(context)), ...);
    return *this;
  }
  EmissionRuleSet &addOpRule(std::unique_ptr<OpEmissionRule> rule);
  EmissionRuleSet &addTypeRule(std::unique_ptr<TypeEmissionRule> rule);
  /// Text that every header starts with, after its guard (`#include
  /// <systemc>`); each text once, in the order added.
  EmissionRuleSet &addPreamble(llvm::StringRef text);

  /// Rules are found by the operation's name as it is spelled, so that a
  /// rule made before its dialect was loaded still applies.
  const OpEmissionRule *lookup(mlir::OperationName name) const {
    return opRules.lookup(name.getStringRef());
  }
  const TypeEmissionRule *lookup(mlir::TypeID typeID) const {
    return typeRules.lookup(typeID);
  }
  llvm::ArrayRef<std::string> getPreamble() const { return preamble; }

private:
  void addOpOrTypeRule(std::unique_ptr<OpEmissionRule> rule) {
    addOpRule(std::move(rule));
  }
  void addOpOrTypeRule(std::unique_ptr<TypeEmissionRule> rule) {
    addTypeRule(std::move(rule));
  }

  mlir::MLIRContext *context;
  std::vector<std::unique_ptr<OpEmissionRule>> ownedOpRules;
  std::vector<std::unique_ptr<TypeEmissionRule>> ownedTypeRules;
  llvm::StringMap<const OpEmissionRule *> opRules;
  llvm::DenseMap<mlir::TypeID, const TypeEmissionRule *> typeRules;
  std::vector<std::string> preamble;
};

/// What every step of an emission offers its rules: the rules, the header's
/// sections, the C++ names of file-scope symbols and the rules' own state.
class EmissionSession {
public:
  virtual ~EmissionSession();

  /// The rules in use.
  virtual const EmissionRuleSet &getRules() const = 0;
  /// The rule of `op`; null when there is none.
  virtual const OpEmissionRule *getRule(mlir::Operation *op) = 0;

  /// The state of type `State` (an `EmissionState` that can be made with no
  /// arguments) of this emission; made on first use.
  template <typename State> State &getState() {
    return static_cast<State &>(getStateSlot(
        mlir::TypeID::get<State>(), [] { return std::make_unique<State>(); }));
  }

  /// Adds `text` to the header's preamble, which follows the rule set's own
  /// preamble and precedes the includes; the same text once.
  virtual void requirePreamble(llvm::StringRef text) = 0;
  /// Adds `text` ahead of the rule set's preamble, for what the headers that
  /// it includes read (`<systemc>` reads `SC_INCLUDE_FX`); the same text
  /// once. It may be asked for while writing, as types are spelled.
  virtual void requirePrologue(llvm::StringRef text) = 0;
  /// Adds `#include "header"` to the header's includes, which follow its
  /// preamble; each header once, in the order first asked for.
  virtual void requireInclude(llvm::StringRef header) = 0;

  /// The C++ name of file-scope symbol `symbol` as it is declared; empty when
  /// no top-level operation declared it.
  virtual llvm::StringRef getDeclaredSymbolName(llvm::StringRef symbol) = 0;

protected:
  virtual EmissionState &
  getStateSlot(mlir::TypeID id,
               llvm::function_ref<std::unique_ptr<EmissionState>()> make) = 0;
};

/// What a top-level operation declares at file scope (`declareSymbols`).
class FileDeclarations : public EmissionSession {
public:
  /// Takes `name` at file scope for something the header includes declares
  /// (a generated model's class).
  virtual void reserveName(llvm::StringRef name) = 0;
  /// Makes the names that `taken` says taken in every scope, as keywords are
  /// (the macros of a header the emitted one includes).
  virtual void reserveNamesEverywhere(bool (*taken)(llvm::StringRef)) = 0;
  /// Makes the names that `taken` says taken at file scope (what a header
  /// the emitted one includes declares there): a member or local may still
  /// take one, and a reference to the file-scope name from where it does is
  /// qualified (`EmissionPrinter::getFileScopeReference`).
  virtual void reserveFileScopeNames(bool (*taken)(llvm::StringRef)) = 0;
  /// Declares `op` as the definition of `symbol`. Once every top-level
  /// operation has declared its symbols, each gets a C++ name made from it,
  /// legal and unique, the ones that can stand as they are first; none that
  /// `alsoTaken` (if not null) says is taken for it (a class's own name
  /// must not hide a member of its base class inside it, say).
  virtual void declareSymbol(mlir::StringAttr symbol, mlir::Operation *op,
                             bool (*alsoTaken)(llvm::StringRef) = nullptr) = 0;
  /// Declares `op` as the definition of `symbol`, whose C++ name must be
  /// `symbol` itself (a name the linker looks for, such as SystemC's entry
  /// point `sc_main`, which the headers declare for the model to define).
  /// Should the name be taken when the names are handed out, the error
  /// `takenMessage` is reported at `op` and the emission fails.
  virtual void declareExactSymbol(mlir::StringAttr symbol, mlir::Operation *op,
                                  llvm::StringRef takenMessage) = 0;
  /// States that the output defines the program's entry point (`sc_main`):
  /// it is a source file that is compiled once rather than a header, so it
  /// gets no include guard, of which compilers warn in the file they
  /// compile.
  virtual void declareProgram() = 0;
};

/// What a top-level operation depends on (`collectDependencies`).
class FileDependencies : public EmissionSession {
public:
  /// The top-level operation that declared `symbol`; null if none did.
  virtual mlir::Operation *lookupSymbol(llvm::StringRef symbol) = 0;
  /// States that the operation being asked must come after top-level
  /// operation `dependency`, because of `where`, nested in it.
  virtual void addDependency(mlir::Operation *dependency,
                             mlir::Operation *where) = 0;
};

/// What an operation arranges before it is written (`prepare`).
class EmissionPreparation : public EmissionSession {
public:
  /// Opens a scope of C++ names for the operation being prepared, nested in
  /// the scope it stands in. Besides the reserved names, `taken` names (if
  /// not null) are not free in the scope nor in any scope nested in it;
  /// null keeps those of the enclosing scope.
  virtual void openScope(ScopeKind kind,
                         bool (*taken)(llvm::StringRef) = nullptr) = 0;
  /// Takes `name` in the operation's own scope (the one it opened, or the
  /// one it stands in) whatever it is; `what`, if given, says what holds it
  /// where a member that wanted the name is told why it got another ("the
  /// class's own name").
  virtual void reserveName(llvm::StringRef name, llvm::StringRef what = {}) = 0;
  /// Asks for a C++ name made from `irName` for `value`, in the scope the
  /// operation stands in. Once the top-level operation is prepared, every
  /// scope hands out its names in the order asked, the ones that can stand
  /// as they are first. A member of a class (a name asked in a class scope)
  /// is the class's interface, which code outside reaches by name: where
  /// C++ makes it another name, the emitter warns at `value`, naming both.
  virtual void declareName(mlir::Value value, llvm::StringRef irName) = 0;
  /// The same in the scope that the operation opened (for its arguments);
  /// `what` says what such a block argument is in a warning ("port").
  virtual void declareInnerName(mlir::Value value, llvm::StringRef irName,
                                llvm::StringRef what = {}) = 0;
  /// Asks for a name that the emitter makes up (for what the IR leaves
  /// unnamed), made from `base`, in the scope the operation stands in. Made-up
  /// names give way to the IR's: before it is claimed like any other, such a
  /// name is made to differ from every name that the IR gives in the same
  /// top-level operation, and from the made-up names asked for before it.
  virtual void declareMadeUpName(mlir::Value value, llvm::StringRef base) = 0;
  /// Asks for a made-up name of a member of the enclosing class, for what
  /// `key` stands for; it is placed before the member that holds the
  /// operation. Fails, with an error at the operation, outside any class.
  virtual mlir::LogicalResult
  declareClassMemberName(const void *key, llvm::StringRef irName) = 0;
  /// Adds `part` to the enclosing class: the class calls the operation's
  /// `emitClassPart` where it writes that part. Fails, with an error at the
  /// operation, outside any class.
  virtual mlir::LogicalResult addClassPart(ClassPart part) = 0;
  /// The operation that opened the nearest enclosing class and the member of
  /// it that holds the operation being prepared; null outside any class.
  virtual mlir::Operation *getEnclosingClass() = 0;
  virtual mlir::Operation *getEnclosingMember() = 0;
  /// Notes that the operation refers to file-scope symbol `symbol`: if the
  /// top-level operation that defines it comes later in the header, its
  /// forward declaration (`emitForwardDeclaration`) comes first.
  virtual void noteSymbolUse(llvm::StringRef symbol) = 0;
  /// Notes that the operation writes `text`, C++ of the model's own (a
  /// literal, an opaque callee, a verbatim statement), as it stands where it
  /// is: the identifiers it looks up there are no name that the emitter
  /// makes up in that scope or around it, so that none captures what the
  /// text means. The names the IR gives are the text's to mean.
  virtual void noteOpaqueText(llvm::StringRef text) = 0;
  /// The name the IR's text gave `value` (`%taps` as `taps`); empty when it
  /// gave none or the emission has no names of the text.
  virtual llvm::StringRef getValueName(mlir::Value value) = 0;
};

/// What an emission rule writes with: the output, the C++ names of values
/// and symbols, and the emission of nested types, values and regions.
class EmissionPrinter : public EmissionSession {
public:
  /// The output. Every line starts indented as the current nesting asks.
  virtual llvm::raw_ostream &stream() = 0;

  /// Indents the lines written while it lives by two more blanks.
  class Indent {
  public:
    explicit Indent(EmissionPrinter &printer) : printer(printer) {
      printer.changeIndent(+1);
    }
    ~Indent() { printer.changeIndent(-1); }
    Indent(const Indent &) = delete;
    Indent &operator=(const Indent &) = delete;

  private:
    EmissionPrinter &printer;
  };

  /// Enters, while it lives, the scope of C++ names that `op` opened when it
  /// was prepared (names declared while in it are claimed there), or stays
  /// in the current one if `op` opened none. With a null `op`, enters a new
  /// body scope nested in the current one.
  class Scope {
  public:
    Scope(EmissionPrinter &printer, mlir::Operation *op) : printer(printer) {
      printer.enterScope(op);
    }
    ~Scope() { printer.leaveScope(); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

  private:
    EmissionPrinter &printer;
  };

  /// Whether definitions go apart from the declarations (split output,
  /// `exportSplitSystemC`): the header declares, and source files that
  /// include it define. A rule then declares a function where it stands (a
  /// member function in its class, a prototype at file scope) and writes its
  /// definition in a `Definition`; in the one header it writes the
  /// definition where it stands, `inline` at file scope, so that any number
  /// of files may include the header.
  virtual bool splitsDefinitions() = 0;

  /// While it lives, in split output, what is written is one definition, at
  /// file scope: it goes into the source file that holds the definitions of
  /// the top-level operation being written, and the header gets none of it.
  /// `key` names it, unique in the model and the same from run to run (the
  /// qualified C++ name of what it defines: `counter::update`), so that it
  /// stays in its file when other definitions come and go. The program's
  /// entry point (`entryPoint`) goes into a file of its own, beside the
  /// model's library. One within another is part of it. In the one header
  /// the text stays where it stands.
  class Definition {
  public:
    Definition(EmissionPrinter &printer, llvm::StringRef key,
               bool entryPoint = false)
        : printer(printer) {
      printer.enterDefinition(key, entryPoint);
    }
    ~Definition() { printer.leaveDefinition(); }
    Definition(const Definition &) = delete;
    Definition &operator=(const Definition &) = delete;

  private:
    EmissionPrinter &printer;
  };

  /// Writes the C++ type of `type`; reports an error at `loc` when it has
  /// none.
  virtual mlir::LogicalResult emitType(mlir::Type type, mlir::Location loc) = 0;
  /// Writes the declaration of `name` as of type `type` (`T name`, or
  /// `T name[4]` for an array), through the type's rule; reports an error at
  /// `loc` when the type has no C++ form.
  virtual mlir::LogicalResult emitDeclaration(mlir::Type type,
                                              llvm::StringRef name,
                                              mlir::Location loc) = 0;
  /// Writes `value` as an operand of an expression of precedence `context`:
  /// its name, or its folded expression, in parentheses when that binds
  /// less tightly than `context`. `convertedTo` is the type that C++
  /// converts what is written to where it stands, if there is one: an
  /// assignment's source becomes the target's type, an argument the
  /// parameter's, an operand of an arithmetic operator the type the
  /// operands have in common. The rule of a folded value sees it in
  /// `getConvertedType`.
  virtual mlir::LogicalResult emitValue(mlir::Value value, Precedence context,
                                        mlir::Type convertedTo) = 0;
  mlir::LogicalResult emitValue(mlir::Value value, Precedence context) {
    return emitValue(value, context, mlir::Type());
  }
  /// While the expression of a folded value, a constant or the initial
  /// value of a declared result is written: the type C++ converts it to
  /// where it stands (null when nothing does). A constant written where C++
  /// converts it to its own type needs no suffix; an 8- or 16-bit result,
  /// which C++ computes as an int, needs its conversion back unless it is
  /// converted to as few bits anyway.
  virtual mlir::Type getConvertedType() = 0;
  /// How tightly what `emitValue(value, context, convertedTo)` writes binds
  /// (before any parentheses of its own): a name as a primary expression, a
  /// folded value as its rule says where it stands.
  virtual Precedence getPrecedence(mlir::Value value,
                                   mlir::Type convertedTo) = 0;
  /// Writes `values` separated by ", "; `convertedToTheirTypes` when C++
  /// converts each to its own type there (the arguments of a function whose
  /// parameters have their types).
  mlir::LogicalResult emitValueList(mlir::ValueRange values,
                                    bool convertedToTheirTypes = false);
  /// The C++ name of a value that is written as a name.
  virtual llvm::StringRef getName(mlir::Value value) = 0;
  /// The C++ name asked for `key` with `declareClassMemberName`.
  virtual llvm::StringRef getName(const void *key) = 0;
  /// Whether `value` is folded into its user rather than named.
  virtual bool isFolded(mlir::Value value) = 0;
  /// Whether the header writes use `use`: its operation is written, or is a
  /// pure expression or a reference that some written use takes in turn. A
  /// pure expression that no written use takes is left out, with the uses
  /// it makes (so that g++ sees no unused local or parameter).
  virtual bool isWrittenUse(mlir::OpOperand &use) = 0;
  /// Whether some use of `value` is written (`isWrittenUse`).
  bool hasWrittenUse(mlir::Value value);

  /// A reference to file-scope symbol `symbol`: its C++ name, qualified
  /// where a nearer name hides it; empty when no top-level operation
  /// declared it.
  virtual std::string getSymbolName(llvm::StringRef symbol) = 0;
  /// A reference to `name`, which something of file scope that no rule
  /// declares holds (a type or function of the included headers or of the
  /// model's own C++: `int32_t`, `sleep`): `::name` where a member or local
  /// of the emitter's hides it, or with `byBase` a member that the class
  /// inherits; `name` otherwise. `name` must outlive the emission.
  virtual std::string getFileScopeReference(llvm::StringRef name,
                                            bool byBase = true) = 0;

  /// Makes `block` one C++ expression, as the body of an operation that
  /// stands for one: every value defined in it is written in its user (each
  /// must have one use, or be named with `declareName` before it is written
  /// again), and its arguments are written as `arguments`, the values they
  /// stand for. Fails, with an error at the operation, for an operation that
  /// has no expression form.
  virtual mlir::LogicalResult foldBlock(mlir::Block &block,
                                        mlir::ValueRange arguments) = 0;
  /// Writes each operation of `block` as a statement, one a line, leaving
  /// out the folded ones. In a class, the members that operations nested in
  /// a member add come before that member.
  virtual mlir::LogicalResult emitBlock(mlir::Block &block) = 0;
  /// Writes `{`, the statements of a region's single block and `}`.
  virtual mlir::LogicalResult emitBracedRegion(mlir::Region &region) = 0;
  /// Writes the statement form of `op` through its rule.
  virtual mlir::LogicalResult emitOperation(mlir::Operation *op) = 0;
  /// Declares a local for each result of `op` and writes `T name = `, to be
  /// followed by the initialising expression; writes nothing for an op
  /// without results. Fails for more than one result. With `type`, the local
  /// has that type rather than the result's (the int that C++ computes a sum
  /// of two `uint8_t` in, say).
  virtual mlir::LogicalResult emitResultDeclaration(mlir::Operation *op,
                                                    mlir::Type type = {}) = 0;

  /// Whether operations nested in class `classOp` added parts of kind
  /// `part` to it. (Added members come out by themselves, before the member
  /// that holds their operation, when `emitBlock` writes the class's block.)
  virtual bool hasClassParts(mlir::Operation *classOp, ClassPart part) = 0;
  /// Writes the parts of kind `part` that operations nested in class
  /// `classOp` added, through their rules, in the order they were added.
  virtual mlir::LogicalResult emitClassParts(mlir::Operation *classOp,
                                             ClassPart part) = 0;

  /// Claims a local name for `value` (a loop's induction variable, say) in
  /// the current scope, made from the name the IR printer gives it.
  virtual llvm::StringRef declareName(mlir::Value value) = 0;
  /// Claims a fresh local name in the current scope: `prefix` and the next
  /// free number (`v0`, `v1`, ...).
  virtual llvm::StringRef claimNumberedName(llvm::StringRef prefix) = 0;
  /// Makes `value` written as `text` wherever it is used from now on, as a
  /// name is: the storage that the statement just written leaves a result
  /// in, where nothing changes it before the use (a model's member).
  virtual void writeAs(mlir::Value value, llvm::StringRef text) = 0;

protected:
  virtual void changeIndent(int levels) = 0;
  virtual void enterScope(mlir::Operation *op) = 0;
  virtual void leaveScope() = 0;
  virtual void enterDefinition(llvm::StringRef key, bool entryPoint) = 0;
  virtual void leaveDefinition() = 0;
};

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_EMISSIONRULES_H
