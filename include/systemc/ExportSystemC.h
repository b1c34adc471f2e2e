//===- ExportSystemC.h - Emission of SystemC C++ from the dialect -*- C++
//-*-===//
//
// Turns a builtin module holding `systemc` IR into one self-contained C++
// header of SystemC classes and helper functions. Every operation and every
// type comes out through an emission rule; the rules are gathered in an
// `EmissionRuleSet`, to which a host compiler adds rules for its own
// operations and types, as it adds rewrite patterns to a pattern set.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_EXPORTSYSTEMC_H
#define TRELM_SYSTEMC_EXPORTSYSTEMC_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Operation.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"

#include <memory>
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

class EmissionPrinter;

/// How the value of an operation's result reaches its uses.
enum class ResultKind {
  /// The operation is a statement; a result is a named local.
  Statement,
  /// The result is an expression: folded into its one user when that is
  /// safe, a named local otherwise.
  Expression,
  /// The result denotes storage (a member, say): every use writes the
  /// expression again, and the operation itself writes no statement.
  Reference,
};

/// The emission rule of one kind of operation.
class OpEmissionRule {
public:
  OpEmissionRule(llvm::StringRef operationName, mlir::MLIRContext *context);
  virtual ~OpEmissionRule();

  mlir::OperationName getOperationName() const { return operationName; }

  /// How the operation's results reach their uses.
  virtual ResultKind getResultKind(mlir::Operation *op) const {
    return ResultKind::Statement;
  }
  /// The precedence of the expression that `emitExpression` writes.
  virtual Precedence getPrecedence(mlir::Operation *op) const {
    return Precedence::Primary;
  }
  /// Whether operand `index` may be written as a folded expression rather
  /// than a name (an assignment's target must be a name, say).
  virtual bool acceptsFoldedOperand(mlir::Operation *op, unsigned index) const {
    return true;
  }
  /// Writes the expression of an `Expression` or `Reference` operation.
  virtual mlir::LogicalResult emitExpression(mlir::Operation *op,
                                             EmissionPrinter &printer) const;
  /// Writes the operation where it stands: a statement in a body, a member
  /// in a class, a declaration at file scope. The default, for expressions
  /// that are not folded, declares a local initialised with the expression.
  virtual mlir::LogicalResult emitStatement(mlir::Operation *op,
                                            EmissionPrinter &printer) const;

private:
  mlir::OperationName operationName;
};

/// A rule for operations of class `OpTy`.
template <typename OpTy> class OpEmissionRuleBase : public OpEmissionRule {
public:
  explicit OpEmissionRuleBase(mlir::MLIRContext *context)
      : OpEmissionRule(OpTy::getOperationName(), context) {}

  virtual ResultKind getResultKind(OpTy op) const {
    return OpEmissionRule::getResultKind(op);
  }
  virtual Precedence getPrecedence(OpTy op) const {
    return OpEmissionRule::getPrecedence(op);
  }
  virtual bool acceptsFoldedOperand(OpTy op, unsigned index) const {
    return OpEmissionRule::acceptsFoldedOperand(op, index);
  }
  virtual mlir::LogicalResult emitExpression(OpTy op,
                                             EmissionPrinter &printer) const {
    return OpEmissionRule::emitExpression(op, printer);
  }
  virtual mlir::LogicalResult emitStatement(OpTy op,
                                            EmissionPrinter &printer) const {
    return OpEmissionRule::emitStatement(op, printer);
  }

private:
  ResultKind getResultKind(mlir::Operation *op) const final {
    return getResultKind(llvm::cast<OpTy>(op));
  }
  Precedence getPrecedence(mlir::Operation *op) const final {
    return getPrecedence(llvm::cast<OpTy>(op));
  }
  bool acceptsFoldedOperand(mlir::Operation *op, unsigned index) const final {
    return acceptsFoldedOperand(llvm::cast<OpTy>(op), index);
  }
  mlir::LogicalResult emitExpression(mlir::Operation *op,
                                     EmissionPrinter &printer) const final {
    return emitExpression(llvm::cast<OpTy>(op), printer);
  }
  mlir::LogicalResult emitStatement(mlir::Operation *op,
                                    EmissionPrinter &printer) const final {
    return emitStatement(llvm::cast<OpTy>(op), printer);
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

private:
  mlir::LogicalResult emitType(mlir::Type type, mlir::Location loc,
                               EmissionPrinter &printer) const final {
    return emitType(llvm::cast<TypeTy>(type), loc, printer);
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

  /// Rules are found by the operation's name as it is spelled, so that a
  /// rule made before its dialect was loaded still applies.
  const OpEmissionRule *lookup(mlir::OperationName name) const {
    return opRules.lookup(name.getStringRef());
  }
  const TypeEmissionRule *lookup(mlir::TypeID typeID) const {
    return typeRules.lookup(typeID);
  }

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
};

/// What an emission rule writes with: the output, the C++ names of values
/// and symbols, and the emission of nested types, values and regions.
class EmissionPrinter {
public:
  virtual ~EmissionPrinter();

  /// The output. Every line starts indented as the current nesting asks.
  virtual llvm::raw_ostream &stream() = 0;
  /// Indents the lines that follow by two more blanks.
  virtual void indent() = 0;
  /// Takes back the last `indent`.
  virtual void unindent() = 0;

  /// Writes the C++ type of `type`; reports an error at `loc` when it has
  /// none.
  virtual mlir::LogicalResult emitType(mlir::Type type, mlir::Location loc) = 0;
  /// Writes `value` as an operand of an expression of precedence `context`:
  /// its name, or its folded expression, in parentheses when that binds
  /// less tightly than `context`.
  virtual mlir::LogicalResult emitValue(mlir::Value value,
                                        Precedence context) = 0;
  /// Writes `values` separated by ", ".
  mlir::LogicalResult emitValueList(mlir::ValueRange values);
  /// The C++ name of a value that is written as a name.
  virtual llvm::StringRef getName(mlir::Value value) = 0;
  /// Whether `value` is folded into its user rather than named.
  virtual bool isFolded(mlir::Value value) = 0;

  /// The C++ name of the class of `systemc.module` `symbol`, or of the free
  /// function `symbol`, qualified where a nearer name hides it; empty when
  /// there is no such module or function.
  virtual std::string getSymbolName(llvm::StringRef symbol) = 0;
  /// The unqualified C++ name of the class of `systemc.module` `moduleName`
  /// (for its constructor and destructor).
  virtual llvm::StringRef getClassName(llvm::StringRef moduleName) = 0;
  /// The C++ name of port `index` of module `moduleName`, as a member.
  virtual llvm::StringRef getPortName(llvm::StringRef moduleName,
                                      unsigned index) = 0;
  /// The SystemC object name for an IR name: blanks and dots become `_`.
  static std::string getObjectName(llvm::StringRef name);

  /// Writes each operation of `block` as a statement, one a line, leaving
  /// out the folded ones.
  virtual mlir::LogicalResult emitBlock(mlir::Block &block) = 0;
  /// Writes `{`, the statements of a region's single block and `}`.
  virtual mlir::LogicalResult emitBracedRegion(mlir::Region &region) = 0;
  /// Writes the statement form of `op` through its rule.
  virtual mlir::LogicalResult emitOperation(mlir::Operation *op) = 0;
  /// Declares a local for each result of `op` and writes `T name = `, to be
  /// followed by the initialising expression; writes nothing for an op
  /// without results. Fails for more than one result.
  virtual mlir::LogicalResult emitResultDeclaration(mlir::Operation *op) = 0;

  /// Enters the C++ name scope of `op`: the class of a `systemc.module`, or
  /// the body of a member or a function. Names of results declared while in
  /// it are claimed there.
  virtual void pushScope(mlir::Operation *op) = 0;
  /// Leaves the scope entered last.
  virtual void popScope() = 0;

  /// Claims a local name for `value` (a loop's induction variable, say) in
  /// the current scope, made from the name the IR printer gives it.
  virtual llvm::StringRef declareName(mlir::Value value) = 0;

  /// The rules in use.
  virtual const EmissionRuleSet &getRules() const = 0;
};

/// Adds the rules of the `systemc` dialect and of the `emitc`, `hw` and
/// builtin operations and types that a model uses.
void populateSystemCEmissionRules(EmissionRuleSet &rules);

/// Writes the C++ header of `module` to `os` with the rules `rules`.
/// Verifies the module first; on any failure, reports the diagnostics and
/// writes nothing.
mlir::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                                  const EmissionRuleSet &rules);
/// The same with the dialect's own rules.
mlir::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os);
/// Writes the C++ header of `module` as `exportSystemC` does, without
/// verifying it again: for a caller that just did (MLIR's parsers verify what
/// they read). `module` must verify.
mlir::LogicalResult exportVerifiedSystemC(mlir::ModuleOp module,
                                          llvm::raw_ostream &os,
                                          const EmissionRuleSet &rules);

/// Registers `--export-systemc` with MLIR's translation registry.
void registerToSystemCTranslation();

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_EXPORTSYSTEMC_H
