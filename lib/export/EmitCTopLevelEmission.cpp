//===- EmitCTopLevelEmission.cpp - EmitC and func at file scope -----------===//
//
// What MLIR's C++ emitter writes at file scope, written by it, beside the
// SystemC classes: `emitc.func` and `func.func` with what they hold (their
// `cf` branches too), `emitc.declare_func`, `emitc.global`, `emitc.class`
// with its fields and methods, `emitc.file`, `emitc.include` and
// `emitc.verbatim`. The names they declare are written as they stand, so
// they are taken at file scope before any name of ours is handed out; one
// that a model uses before its place (a call from a process, a global read)
// is declared first.
//
// Where MLIR's emitter writes what does not compile or means something
// else, the rules write the sound form or report the input: a `func.func`
// declaration is a prototype (MLIR writes an empty definition without
// parameters), and a reference that the names MLIR gives a function's
// locals would hide is an error.
//
//===----------------------------------------------------------------------===//

#include "EmitCEmission.h"
#include "RuleFamilies.h"

#include "systemc/CppNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Target/Cpp/CppEmitter.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Symbols and prototypes
//===----------------------------------------------------------------------===//

LogicalResult trelm::systemc::checkInBody(Operation *op) {
  if (!isa<ModuleOp>(op->getParentOp()))
    return success();
  return op->emitError() << '\'' << op->getName()
                         << "' is a statement: its place is a body, not the "
                            "file scope";
}

void trelm::systemc::noteTopLevelSymbolUse(Operation *user, StringAttr symbol,
                                           EmissionPreparation &prep) {
  // A symbol of a nested table (an `emitc.class`, an `emitc.file`) is no
  // name of the file scope, whatever a top-level symbol of the same name is.
  Operation *table = SymbolTable::getNearestSymbolTable(user);
  if (table && isa<ModuleOp>(table) && !table->getParentOp())
    prep.noteSymbolUse(symbol.getValue());
}

LogicalResult trelm::systemc::emitPrototype(ArrayRef<StringRef> specifiers,
                                            StringRef name, FunctionType type,
                                            Location loc, EmissionPrinter &p) {
  if (llvm::any_of(type.getResults(), llvm::IsaPred<emitc::ArrayType>))
    return emitError(loc) << "function '" << name
                          << "' has no C++ form: a C++ function returns no "
                             "array";
  auto &os = p.stream();
  for (StringRef specifier : specifiers)
    os << specifier << ' ';
  if (type.getNumResults() == 0) {
    os << "void";
  } else if (type.getNumResults() == 1) {
    if (failed(p.emitType(type.getResult(0), loc)))
      return failure();
  } else {
    os << "std::tuple<";
    for (auto [index, result] : llvm::enumerate(type.getResults())) {
      if (index)
        os << ", ";
      if (failed(p.emitType(result, loc)))
        return failure();
    }
    os << '>';
  }
  os << ' ' << name << '(';
  for (auto [index, input] : llvm::enumerate(type.getInputs())) {
    if (index)
      os << ", ";
    if (failed(p.emitType(input, loc)))
      return failure();
  }
  os << ");\n";
  return success();
}

namespace {
/// The type of `op` where it is a function of SystemC's entry point's
/// signature, `i8` counting as `char`; null otherwise.
FunctionType getEntryPointType(Operation *op) {
  auto func = dyn_cast<FunctionOpInterface>(op);
  auto type = func ? dyn_cast<FunctionType>(func.getFunctionType()) : nullptr;
  return type && isEntryPointSignature(type, /*i8IsChar=*/true) ? type
                                                                : nullptr;
}

/// Declares SystemC's entry point, a function `op` that MLIR's emitter
/// writes. With `char` strings, what MLIR writes (`int32_t sc_main(int32_t
/// v1, char** v2)`) is the function SystemC's headers declare; with `i8`
/// ones (`int8_t** v2`) it is an overload of it, which the entry point
/// written after it calls (`emitEntryPointAfter`). Either must be defined
/// where the library finds it (neither `static` nor `inline`).
LogicalResult declareEntryPoint(Operation *op, FileDeclarations &file) {
  if (!getEntryPointType(op))
    return op->emitError()
           << '\'' << op->getName()
           << "' @sc_main is SystemC's entry point, int sc_main(int argc, "
              "char *argv[]), so it must be a function of type "
           << kEntryPointSignatures;
  if (auto specifiers = op->getAttrOfType<ArrayAttr>("specifiers"))
    for (Attribute specifier : specifiers)
      if (auto text = dyn_cast<StringAttr>(specifier);
          text && (text.getValue() == "static" || text.getValue() == "inline"))
        return op->emitError()
               << '\'' << op->getName() << "' @sc_main is SystemC's entry "
               << "point, which its library calls: it cannot be "
               << text.getValue();
  file.declareExactSymbol(
      SymbolTable::getSymbolName(op), op,
      ("'" + op->getName().getStringRef() +
       "' @sc_main is SystemC's entry point, which a program defines once, "
       "and another operation of the module defines it too")
          .str());
  return success();
}

/// The error at `op`, whose symbol MLIR's emitter writes as it stands, when
/// the name may not stand at file scope.
static LogicalResult emitNameAsItStandsError(Operation *op, StringAttr symbol) {
  return op->emitError() << '\'' << op->getName() << "' "
                         << FlatSymbolRefAttr::get(symbol)
                         << ": MLIR's C++ emitter writes the name as it "
                            "stands, so it must be a C++ identifier that no "
                            "keyword, macro or name of SystemC takes";
}

/// Declares the file-scope symbol `op` defines, whose name MLIR's emitter
/// writes as it stands: it must be a C++ identifier that nothing of the
/// header's includes takes.
LogicalResult declareVerbatimSymbol(Operation *op, FileDeclarations &file) {
  StringAttr symbol = SymbolTable::getSymbolName(op);
  StringRef name = symbol.getValue();
  if (isCppEntryPointName(name))
    return declareEntryPoint(op, file);
  if (!isFreeFileScopeName(name))
    return emitNameAsItStandsError(op, symbol);
  std::string taken;
  llvm::raw_string_ostream os(taken);
  os << '\'' << op->getName() << "' " << FlatSymbolRefAttr::get(symbol)
     << ": the name is taken at file scope";
  file.declareExactSymbol(symbol, op, taken);
  return success();
}

/// Whether MLIR's emitter may give one of a function's locals the name
/// `name`: it names values `v1`, `v2`, ... and loop variables `i1`, `j2`, ...
bool isMLIRLocalName(StringRef name) {
  return name.size() > 1 && llvm::isLower(name.front()) &&
         llvm::all_of(name.drop_front(), llvm::isDigit);
}

/// Checks what MLIR's emitter writes inside `op`: a reference to a symbol
/// is written as its bare name, which a local that it names so would hide.
/// Also states that `std::tuple` is needed where several values come back.
LogicalResult prepareWrittenByMLIR(Operation *op, EmissionPreparation &prep) {
  bool needsTuple = false;
  WalkResult walk = op->walk([&](Operation *nested) {
    needsTuple |= nested->getNumResults() > 1;
    if (auto func = dyn_cast<FunctionOpInterface>(nested))
      needsTuple |= func.getResultTypes().size() > 1;
    // MLIR spells bf16 `__bf16`, which g++ 12 does not know.
    auto isBFloat16 = [](Type type) {
      return type.walk([](BFloat16Type) { return WalkResult::interrupt(); })
          .wasInterrupted();
    };
    auto blockArgTypes = [&] {
      SmallVector<Type> types;
      for (Region &region : nested->getRegions())
        for (Block &block : region)
          llvm::append_range(types, block.getArgumentTypes());
      return types;
    };
    auto typeAttrs = [&] {
      SmallVector<Type> types;
      for (NamedAttribute attr : nested->getAttrs())
        if (auto type = dyn_cast<TypeAttr>(attr.getValue()))
          types.push_back(type.getValue());
      return types;
    };
    if (llvm::any_of(nested->getResultTypes(), isBFloat16) ||
        llvm::any_of(blockArgTypes(), isBFloat16) ||
        llvm::any_of(typeAttrs(), isBFloat16)) {
      nested->emitError() << "type bf16 has no C++ form: MLIR's C++ emitter "
                             "spells it __bf16, which g++ 12 does not know";
      return WalkResult::interrupt();
    }
    // MLIR writes an f16 number with the suffix `f16`, which C++17 lacks.
    auto isHalfNumber = [](NamedAttribute attr) {
      Attribute value = attr.getValue();
      if (auto real = dyn_cast<FloatAttr>(value))
        return real.getType().isF16();
      if (auto elements = dyn_cast<DenseFPElementsAttr>(value))
        return elements.getElementType().isF16();
      return false;
    };
    if (llvm::any_of(nested->getAttrs(), isHalfNumber)) {
      nested->emitError() << '\'' << nested->getName()
                          << "' of an f16 number has no C++17 form as MLIR's "
                             "C++ emitter writes it: g++ knows no suffix f16";
      return WalkResult::interrupt();
    }
    if (auto switchOp = dyn_cast<emitc::SwitchOp>(nested);
        switchOp && failed(checkSwitchCases(switchOp)))
      return WalkResult::interrupt();
    if (auto cmp = dyn_cast<emitc::CmpOp>(nested);
        cmp && cmp.getPredicate() == emitc::CmpPredicate::three_way) {
      cmp.emitError() << "'" << cmp->getName()
                      << "' three_way has no C++17 form: '<=>' is C++20's";
      return WalkResult::interrupt();
    }
    StringRef referenced;
    if (auto call = dyn_cast<emitc::CallOp>(nested))
      referenced = call.getCallee();
    else if (auto call = dyn_cast<func::CallOp>(nested))
      referenced = call.getCallee();
    else if (auto global = dyn_cast<emitc::GetGlobalOp>(nested))
      referenced = global.getName();
    else if (auto field = dyn_cast<emitc::GetFieldOp>(nested))
      referenced = field.getFieldName();
    else
      return WalkResult::advance();
    if (!isMLIRLocalName(referenced))
      return WalkResult::advance();
    nested->emitError() << '\'' << nested->getName() << "' refers to @"
                        << referenced << ", which MLIR's C++ emitter writes "
                        << "where it may name a local '" << referenced
                        << "' that hides it";
    return WalkResult::interrupt();
  });
  if (needsTuple)
    prep.requirePreamble(kTuplePreamble);
  return failure(walk.wasInterrupted());
}

bool isTopLevel(Operation *op) { return isa<ModuleOp>(op->getParentOp()); }

/// After a definition of `sc_main` whose strings are `i8` (which MLIR's
/// emitter writes as `int8_t`, no `char`): SystemC's entry point, which
/// hands them on.
void emitEntryPointAfter(Operation *op, EmissionPrinter &p) {
  FunctionType type = getEntryPointType(op);
  if (type && isCppEntryPointName(SymbolTable::getSymbolName(op)) &&
      !isEntryPointSignature(type, /*i8IsChar=*/false))
    emitEntryPointOverI8(p);
}

/// The specifiers of an `emitc.func`, in the order MLIR writes them.
SmallVector<StringRef> getSpecifiers(emitc::FuncOp op) {
  SmallVector<StringRef> specifiers;
  if (std::optional<ArrayAttr> attr = op.getSpecifiers())
    for (Attribute specifier : *attr)
      specifiers.push_back(cast<StringAttr>(specifier).getValue());
  return specifiers;
}

/// How a function or global that MLIR's emitter writes at file scope comes
/// out, so that the files that include the header link.
enum class DefinitionForm {
  /// As MLIR writes it: nothing that another file that includes it defines
  /// again (a declaration, an `inline` or `constexpr` function, a `const`
  /// or `extern` global, SystemC's entry point, which a program defines
  /// once), or, in the one header, what is `static` (each file has its own,
  /// as MLIR means).
  AsWritten,
  /// In the one header, MLIR's text after `inline`: one function or global
  /// of the program, however many files include the header, as MLIR means.
  Inline,
  /// In split output, declared in the header and defined in one source
  /// file, without `static`: the model's files together are the one file
  /// of the IR, whose `static` function or global is one, and what the
  /// header declares is defined where some file includes it.
  Apart,
};

DefinitionForm getDefinitionForm(Operation *op, EmissionPrinter &p) {
  bool split = p.splitsDefinitions();
  if (auto func = dyn_cast<FunctionOpInterface>(op)) {
    if (func.isExternal())
      return DefinitionForm::AsWritten;
    if (isCppEntryPointName(SymbolTable::getSymbolName(op)))
      return split ? DefinitionForm::Apart : DefinitionForm::AsWritten;
    if (auto emitcFunc = dyn_cast<emitc::FuncOp>(op)) {
      SmallVector<StringRef> specifiers = getSpecifiers(emitcFunc);
      if (llvm::any_of(specifiers, [](StringRef specifier) {
            return specifier == "inline" || specifier == "constexpr";
          }))
        return DefinitionForm::AsWritten;
      if (!split && llvm::is_contained(specifiers, "static"))
        return DefinitionForm::AsWritten;
    }
    return split ? DefinitionForm::Apart : DefinitionForm::Inline;
  }
  auto global = cast<emitc::GlobalOp>(op);
  if (global.getExternSpecifier() || global.getConstSpecifier())
    return DefinitionForm::AsWritten;
  if (split)
    return DefinitionForm::Apart;
  return global.getStaticSpecifier() ? DefinitionForm::AsWritten
                                     : DefinitionForm::Inline;
}

/// The specifiers of a function or global in the form `form`, given those
/// MLIR writes.
SmallVector<StringRef> getSpecifiersIn(DefinitionForm form,
                                       ArrayRef<StringRef> written) {
  SmallVector<StringRef> specifiers;
  if (form == DefinitionForm::Inline)
    specifiers.push_back("inline");
  for (StringRef specifier : written)
    if (form != DefinitionForm::Apart || specifier != "static")
      specifiers.push_back(specifier);
  return specifiers;
}

/// Writes MLIR's text of `op`, which begins with the specifiers `written`
/// (MLIR writes each followed by a blank), with those of `form` instead.
LogicalResult writeWithMLIRIn(DefinitionForm form, Operation *op,
                              ArrayRef<StringRef> written, EmissionPrinter &p,
                              bool declareAtTop) {
  if (form == DefinitionForm::AsWritten)
    return emitc::translateToCpp(op, p.stream(), declareAtTop);
  std::string text;
  llvm::raw_string_ostream os(text);
  if (failed(emitc::translateToCpp(op, os, declareAtTop)))
    return failure();
  StringRef rest = text;
  for (StringRef specifier : written)
    if (!rest.consume_front(specifier) || !rest.consume_front(" "))
      return op->emitError() << '\'' << op->getName()
                             << "' has no C++ form beside SystemC's: MLIR's "
                                "C++ emitter writes it otherwise than "
                                "expected";
  for (StringRef specifier : getSpecifiersIn(form, written))
    p.stream() << specifier << ' ';
  p.stream() << rest;
  return success();
}

/// The specifiers MLIR writes before a global: `extern`, or `static`, and
/// `const`.
SmallVector<StringRef> getSpecifiers(emitc::GlobalOp op) {
  SmallVector<StringRef> specifiers;
  if (op.getExternSpecifier())
    specifiers.push_back("extern");
  else if (op.getStaticSpecifier())
    specifiers.push_back("static");
  if (op.getConstSpecifier())
    specifiers.push_back("const");
  return specifiers;
}

/// Writes the prototype of a function that MLIR's emitter writes, as it
/// writes prototypes, for its definition in `form`.
LogicalResult emitFunctionPrototype(Operation *op, DefinitionForm form,
                                    EmissionPrinter &p) {
  SmallVector<StringRef> written;
  if (auto func = dyn_cast<emitc::FuncOp>(op))
    written = getSpecifiers(func);
  auto func = cast<FunctionOpInterface>(op);
  return emitPrototype(
      getSpecifiersIn(form, written), SymbolTable::getSymbolName(op).getValue(),
      cast<FunctionType>(func.getFunctionType()), op->getLoc(), p);
}

/// Writes `extern T name;`, the declaration of a global in `form` that its
/// definition (there, or in another file) may follow.
LogicalResult emitGlobalDeclaration(emitc::GlobalOp op, EmissionPrinter &p) {
  p.stream() << "extern ";
  if (op.getConstSpecifier())
    p.stream() << "const ";
  if (failed(p.emitDeclaration(op.getType(), op.getSymName(), op.getLoc())))
    return failure();
  p.stream() << ";\n";
  return success();
}

/// Writes a function definition or a global that MLIR's emitter writes at
/// file scope, in the form the output needs (`DefinitionForm`); at the top
/// level a function after a blank line, as every function and class of ours
/// (in an `emitc.file`, as MLIR lays out a file, none); after the definition
/// of `sc_main`, the entry point it needs.
LogicalResult writeDefinitionWithMLIR(Operation *op, EmissionPrinter &p,
                                      bool declareAtTop, bool inFile = false) {
  DefinitionForm form = getDefinitionForm(op, p);
  bool function = isa<FunctionOpInterface>(op);
  StringRef blankLine = function && !inFile ? "\n" : "";
  StringRef name = SymbolTable::getSymbolName(op).getValue();
  bool entryPoint = isCppEntryPointName(name);
  SmallVector<StringRef> written;
  if (auto func = dyn_cast<emitc::FuncOp>(op))
    written = getSpecifiers(func);
  else if (auto global = dyn_cast<emitc::GlobalOp>(op))
    written = getSpecifiers(global);
  if (form == DefinitionForm::Apart && !entryPoint) {
    p.stream() << blankLine;
    LogicalResult declared =
        function ? emitFunctionPrototype(op, form, p)
                 : emitGlobalDeclaration(cast<emitc::GlobalOp>(op), p);
    if (failed(declared))
      return failure();
  }
  std::optional<EmissionPrinter::Definition> definition;
  if (form == DefinitionForm::Apart)
    definition.emplace(p, name, entryPoint);
  p.stream() << blankLine;
  if (failed(writeWithMLIRIn(form, op, written, p, declareAtTop)))
    return failure();
  emitEntryPointAfter(op, p);
  return success();
}

/// Whether MLIR's emitter writes `op`, a function, declaring its locals at
/// its top: it has only that form for a function of several blocks.
bool declaresAtTop(Operation *op) {
  auto func = dyn_cast<FunctionOpInterface>(op);
  return func && func.getFunctionBody().getBlocks().size() > 1;
}

/// A rule for what MLIR's emitter writes at file scope and that defines a
/// symbol there.
template <typename OpTy> struct WrittenByMLIRRule : OpEmissionRuleBase<OpTy> {
  using OpEmissionRuleBase<OpTy>::OpEmissionRuleBase;
  OpTraits getTraits(OpTy) const override {
    return {ResultKind::Statement, Effects::MaySuspend};
  }
  bool isClassMember(OpTy) const override { return false; }
  LogicalResult declareSymbols(OpTy op, FileDeclarations &file) const override {
    return declareVerbatimSymbol(op, file);
  }
  /// Nested in another (a method of a class), it is checked with it.
  LogicalResult prepare(OpTy op, EmissionPreparation &prep) const override {
    if (!isTopLevel(op))
      return success();
    prep.openScope(ScopeKind::Body);
    return prepareWrittenByMLIR(op, prep);
  }
  LogicalResult emitStatement(OpTy op, EmissionPrinter &p) const override {
    if (!isTopLevel(op))
      return op.emitError()
             << '\'' << op->getName() << "' has a C++ form at file scope only";
    return emitc::translateToCpp(op, p.stream(), declaresAtTop(op));
  }
};

struct EmitCFuncRule : WrittenByMLIRRule<emitc::FuncOp> {
  using WrittenByMLIRRule::WrittenByMLIRRule;
  LogicalResult emitStatement(emitc::FuncOp op,
                              EmissionPrinter &p) const override {
    if (!isTopLevel(op) || op.isExternal())
      return WrittenByMLIRRule::emitStatement(op, p);
    return writeDefinitionWithMLIR(op, p, declaresAtTop(op));
  }
  LogicalResult emitForwardDeclaration(emitc::FuncOp op,
                                       EmissionPrinter &p) const override {
    p.stream() << '\n';
    return emitFunctionPrototype(op, getDefinitionForm(op, p), p);
  }
};

/// MLIR's emitter writes a `func.func` declaration as an empty definition
/// without parameters, which no call compiles against: it is a prototype
/// here.
struct FuncFuncRule : WrittenByMLIRRule<func::FuncOp> {
  using WrittenByMLIRRule::WrittenByMLIRRule;
  LogicalResult emitStatement(func::FuncOp op,
                              EmissionPrinter &p) const override {
    if (op.isDeclaration())
      return emitForwardDeclaration(op, p);
    return writeDefinitionWithMLIR(op, p, declaresAtTop(op));
  }
  LogicalResult emitForwardDeclaration(func::FuncOp op,
                                       EmissionPrinter &p) const override {
    p.stream() << '\n';
    return emitFunctionPrototype(op, getDefinitionForm(op, p), p);
  }
};

/// A global read or written by a model before its place is declared
/// `extern` first; C++ cannot declare a `static` one ahead (in split output
/// it is `static` no more).
struct GlobalRule : WrittenByMLIRRule<emitc::GlobalOp> {
  using WrittenByMLIRRule::WrittenByMLIRRule;
  LogicalResult emitStatement(emitc::GlobalOp op,
                              EmissionPrinter &p) const override {
    if (!isTopLevel(op))
      return WrittenByMLIRRule::emitStatement(op, p);
    return writeDefinitionWithMLIR(op, p, /*declareAtTop=*/false);
  }
  LogicalResult emitForwardDeclaration(emitc::GlobalOp op,
                                       EmissionPrinter &p) const override {
    if (op.getStaticSpecifier() &&
        getDefinitionForm(op, p) != DefinitionForm::Apart)
      return op.emitError()
             << '\'' << op->getName() << "' "
             << FlatSymbolRefAttr::get(op.getSymNameAttr())
             << " is used before its place in the header, and C++ cannot "
                "declare a static variable ahead of its definition";
    p.stream() << '\n';
    return emitGlobalDeclaration(op, p);
  }
};

struct ClassRule : WrittenByMLIRRule<emitc::ClassOp> {
  using WrittenByMLIRRule::WrittenByMLIRRule;
  LogicalResult emitStatement(emitc::ClassOp op,
                              EmissionPrinter &p) const override {
    if (!isTopLevel(op))
      return WrittenByMLIRRule::emitStatement(op, p);
    p.stream() << '\n';
    return emitc::translateToCpp(op, p.stream());
  }
};

/// The prototype of an `emitc.func`, where the IR asks for it; a
/// declaration in a body is one at block scope. Of a function defined
/// apart, it has the specifiers of that definition.
struct DeclareFuncRule : OpEmissionRuleBase<emitc::DeclareFuncOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isClassMember(emitc::DeclareFuncOp) const override { return false; }
  LogicalResult emitStatement(emitc::DeclareFuncOp op,
                              EmissionPrinter &p) const override {
    auto func = SymbolTable::lookupNearestSymbolFrom<emitc::FuncOp>(
        op, op.getSymNameAttr());
    if (!func || !isTopLevel(op))
      return emitc::translateToCpp(op, p.stream());
    return writeWithMLIRIn(getDefinitionForm(func, p) == DefinitionForm::Apart
                               ? DefinitionForm::Apart
                               : DefinitionForm::AsWritten,
                           op, getSpecifiers(func), p, /*declareAtTop=*/false);
  }
};

/// The names an `emitc.file` written into the header defines at its file
/// scope.
struct FileNames : EmissionState {
  llvm::StringSet<> taken;
};

/// An `emitc.file` is a C++ file of its own: MLIR's emitter writes its body
/// only where its id is the one asked for (`--file-id`), and here then at
/// its place, its names taken at file scope as those beside it are, and its
/// functions and globals in the forms the output needs, as those beside it.
struct FileRule : OpEmissionRuleBase<emitc::FileOp> {
  FileRule(MLIRContext *context, StringRef fileId)
      : OpEmissionRuleBase(context), fileId(fileId.str()) {}
  bool isWritten(emitc::FileOp op) const {
    return !fileId.empty() && op.getId() == fileId;
  }
  bool isClassMember(emitc::FileOp) const override { return false; }
  LogicalResult declareSymbols(emitc::FileOp op,
                               FileDeclarations &file) const override {
    if (!isWritten(op))
      return success();
    auto &names = file.getState<FileNames>().taken;
    for (Operation &nested : op.getBodyRegion().front()) {
      auto symbol =
          nested.getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
      if (!symbol)
        continue;
      StringRef name = symbol.getValue();
      if (!isFreeFileScopeName(name))
        return emitNameAsItStandsError(&nested, symbol);
      if (!names.insert(name).second)
        return nested.emitError()
               << '\'' << nested.getName() << "' "
               << FlatSymbolRefAttr::get(symbol)
               << ": another 'emitc.file' written into the header defines the "
                  "name at file scope";
      file.reserveName(name);
    }
    return success();
  }
  LogicalResult prepare(emitc::FileOp op,
                        EmissionPreparation &prep) const override {
    if (!isTopLevel(op) || !isWritten(op))
      return success();
    prep.openScope(ScopeKind::Body);
    return prepareWrittenByMLIR(op, prep);
  }
  LogicalResult emitStatement(emitc::FileOp op,
                              EmissionPrinter &p) const override {
    if (!isTopLevel(op))
      return op.emitError() << '\'' << op->getName()
                            << "' is a file of its own: it has a place at "
                               "file scope only";
    if (!isWritten(op))
      return success();
    // As for a function alone: a function of several blocks declares its
    // locals at its top, and then so do the others of the file.
    bool declareAtTop = false;
    op.walk([&](FunctionOpInterface func) {
      declareAtTop |= func.getFunctionBody().getBlocks().size() > 1;
    });
    p.stream() << '\n';
    // What MLIR writes for the file is what it writes for each operation in
    // it, then a blank line.
    for (Operation &nested : op.getBodyRegion().front()) {
      bool definition = isa<emitc::GlobalOp>(nested) ||
                        (isa<emitc::FuncOp, func::FuncOp>(nested) &&
                         !cast<FunctionOpInterface>(nested).isExternal());
      LogicalResult written =
          definition ? writeDefinitionWithMLIR(&nested, p, declareAtTop,
                                               /*inFile=*/true)
                     : emitc::translateToCpp(&nested, p.stream(), declareAtTop);
      if (failed(written))
        return failure();
    }
    p.stream() << '\n';
    return success();
  }
  std::string fileId;
};

struct IncludeRule : OpEmissionRuleBase<emitc::IncludeOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  bool isClassMember(emitc::IncludeOp) const override { return false; }
  LogicalResult emitStatement(emitc::IncludeOp op,
                              EmissionPrinter &p) const override {
    // In a body, as where MLIR's emitter writes it: a file of statements.
    // A quote, bracket or line break would end the directive early.
    if (op.getInclude().find_first_of("\"<>\n\r") != StringRef::npos)
      return op.emitError()
             << "include " << op.getIncludeAttr() << " is no header name";
    return emitc::translateToCpp(op, p.stream());
  }
};

struct VerbatimRule : OpEmissionRuleBase<emitc::VerbatimOp> {
  using OpEmissionRuleBase::OpEmissionRuleBase;
  /// In a body, the text may name what stands around it.
  LogicalResult prepare(emitc::VerbatimOp op,
                        EmissionPreparation &prep) const override {
    if (!isTopLevel(op))
      prep.noteOpaqueText(op.getValue());
    return success();
  }
  // Where an operand stands in the text is unknown: only names go there.
  OperandUse getOperandUse(emitc::VerbatimOp, unsigned) const override {
    return OperandUse::Name;
  }
  LogicalResult emitStatement(emitc::VerbatimOp op,
                              EmissionPrinter &p) const override {
    if (isTopLevel(op))
      return emitc::translateToCpp(op, p.stream());
    FailureOr<SmallVector<emitc::ReplacementItem>> items =
        op.parseFormatString();
    if (failed(items))
      return op.emitError() << "malformed format string";
    auto args = op.getFmtArgs().begin();
    for (emitc::ReplacementItem &item : *items) {
      if (auto *text = std::get_if<StringRef>(&item)) {
        p.stream() << *text;
      } else if (failed(p.emitValue(*args++, Precedence::Lowest))) {
        return failure();
      }
    }
    p.stream() << '\n';
    return success();
  }
};
} // namespace

void trelm::systemc::populateEmitCTopLevelRules(
    EmissionRuleSet &rules, const SystemCEmissionOptions &options) {
  rules.add<EmitCFuncRule, FuncFuncRule, GlobalRule, ClassRule, DeclareFuncRule,
            IncludeRule, VerbatimRule>();
  rules.addOpRule(
      std::make_unique<FileRule>(rules.getContext(), options.fileId));
}
