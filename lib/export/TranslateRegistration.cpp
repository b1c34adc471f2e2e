//===- TranslateRegistration.cpp - The --export-systemc translation -------===//
//
// The translation parses its input itself, as MLIR's translations from IR
// do, and reads the SSA names that the emitted locals are named after from
// the text at the locations the parser gave.
//
//===----------------------------------------------------------------------===//

#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/Registration.h"

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/SourceMgr.h"

#include <optional>

using namespace mlir;

/// The value of the driver's flag `name`, if it has one by that name. Both
/// flags read here are MLIR's `llvm::cl::opt<bool>`.
static std::optional<bool> getDriverFlag(StringRef name) {
  auto &options = llvm::cl::getRegisteredOptions();
  auto it = options.find(name);
  if (it == options.end())
    return std::nullopt;
  return static_cast<llvm::cl::opt<bool> *>(it->second)->getValue();
}

/// Whether the driver was asked not to wrap what it reads in a module.
static bool isImplicitModuleDisabled() {
  return getDriverFlag("no-implicit-module").value_or(false);
}

/// Parses the main buffer of `sourceMgr` as MLIR's translations do.
static OwningOpRef<Operation *> parseInput(const llvm::SourceMgr &sourceMgr,
                                           MLIRContext *context) {
  const llvm::MemoryBuffer *buffer =
      sourceMgr.getMemoryBuffer(sourceMgr.getMainFileID());
  Location fileLoc =
      FileLineColLoc::get(context, buffer->getBufferIdentifier(), 0, 0);
  ParserConfig config(context);
  Block block;
  LogicalResult parsed = isBytecode(*buffer)
                             ? readBytecodeFile(*buffer, &block, config)
                             : parseAsmSourceFile(sourceMgr, &block, config);
  if (failed(parsed))
    return nullptr;
  if (isImplicitModuleDisabled())
    return detail::constructContainerOpForParserIfNecessary<Operation *>(
        &block, context, fileLoc);
  OwningOpRef<ModuleOp> module =
      detail::constructContainerOpForParserIfNecessary<ModuleOp>(
          &block, context, fileLoc);
  return module ? OwningOpRef<Operation *>(module.release()) : nullptr;
}

/// What split output of the file `input` is named by default: its stem, as
/// an identifier.
static std::string getDefaultSplitName(StringRef input) {
  if (input.empty() || input == "<stdin>" || input == "-")
    return "model";
  std::string name = llvm::sys::path::stem(input).str();
  for (char &c : name)
    if (!llvm::isAlnum(c) && c != '_')
      c = '_';
  if (name.empty() || llvm::isDigit(name.front()))
    name.insert(name.begin(), '_');
  return name;
}

void trelm::systemc::registerToSystemCTranslation() {
  // As mlir-translate --mlir-to-cpp takes it.
  static llvm::cl::opt<std::string> fileId(
      "file-id", llvm::cl::desc("Emit emitc.file ops with matching id"),
      llvm::cl::init(""));
  static llvm::cl::opt<std::string> splitOutput(
      "split-output",
      llvm::cl::desc("Write a header of declarations and source files of "
                     "definitions into this directory, in place of one "
                     "header"),
      llvm::cl::value_desc("directory"), llvm::cl::init(""));
  static llvm::cl::opt<std::string> splitName(
      "split-name",
      llvm::cl::desc("What the files of --split-output are named after (by "
                     "default the input's name)"),
      llvm::cl::value_desc("name"), llvm::cl::init(""));
  static llvm::cl::opt<size_t> splitFileSize(
      "split-file-size",
      llvm::cl::desc("The size of a source file of --split-output, in bytes"),
      llvm::cl::init(SplitOutputOptions::kDefaultFileSize));
  static TranslateRegistration registration(
      "export-systemc", "Emit SystemC C++ from the systemc dialect",
      [](const std::shared_ptr<llvm::SourceMgr> &sourceMgr, raw_ostream &os,
         MLIRContext *context) -> LogicalResult {
        DialectRegistry registry;
        registerDialects(registry);
        context->appendDialectRegistry(registry);
        // MLIR's translate driver turns on the note that prints the
        // operation of a diagnostic, whatever `-mlir-print-op-on-diagnostic`
        // says; here the flag decides, except under `-verify-diagnostics`,
        // where the driver turned the note off.
        if (context->shouldPrintOpOnDiagnostic())
          context->printOpOnDiagnostic(
              getDriverFlag("mlir-print-op-on-diagnostic").value_or(true));

        OwningOpRef<Operation *> op = parseInput(*sourceMgr, context);
        if (!op)
          return failure();
        auto module = dyn_cast<ModuleOp>(*op);
        if (!module)
          return op->emitError("expected a builtin module");
        // Bytecode keeps no names, and its locations point at no text here.
        ValueNames names;
        if (!isBytecode(
                *sourceMgr->getMemoryBuffer(sourceMgr->getMainFileID())))
          collectValueNames(*op, *sourceMgr, names);
        // The parser verified what it read.
        EmissionRuleSet rules(context);
        populateSystemCEmissionRules(rules, {fileId.getValue()});
        if (splitOutput.empty())
          return exportVerifiedSystemC(module, os, rules, &names);
        SplitOutputOptions options;
        options.name =
            splitName.empty()
                ? getDefaultSplitName(
                      sourceMgr->getMemoryBuffer(sourceMgr->getMainFileID())
                          ->getBufferIdentifier())
                : splitName.getValue();
        options.fileSize = splitFileSize;
        std::vector<SplitOutputFile> files;
        if (failed(exportVerifiedSplitSystemC(module, files, rules, options,
                                              &names)))
          return failure();
        if (llvm::Error error = writeSplitOutput(files, splitOutput))
          return module.emitError(llvm::toString(std::move(error)));
        return success();
      });
}
