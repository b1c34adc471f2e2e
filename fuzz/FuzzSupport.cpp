//===- FuzzSupport.cpp - What the fuzz targets share ----------------------===//

#include "FuzzSupport.h"

#include "hw/HWDialect.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCOps.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Support/xxhash.h"

#include <cstdlib>

using namespace mlir;
using namespace trelm;

namespace {

/// The dialects of systemc-opt, so that every lit input reads.
const DialectRegistry &getRegistry() {
  static const DialectRegistry registry = [] {
    DialectRegistry dialects;
    dialects.insert<systemc::SystemCDialect, hw::HWDialect, emitc::EmitCDialect,
                    func::FuncDialect>();
    return dialects;
  }();
  return registry;
}

/// Stops the run on a broken invariant, with what it took to see it.
[[noreturn]] void fail(llvm::StringRef invariant, llvm::StringRef before,
                       llvm::StringRef after, llvm::StringRef diagnostics) {
  llvm::errs() << "broken invariant: " << invariant << "\n--- before\n"
               << before << "\n--- after\n"
               << after << "\n--- diagnostics\n"
               << diagnostics << "\n";
  llvm::errs().flush();
  std::abort();
}

std::string print(Operation *op, OpPrintingFlags flags) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os, flags);
  return text;
}

OpPrintingFlags genericFlags() {
  return OpPrintingFlags().printGenericOpForm().assumeVerified();
}

/// Reads text or bytecode, as systemc-opt does: the top-level operations end
/// up in one builtin module.
OwningOpRef<ModuleOp> read(MLIRContext &context, llvm::StringRef input,
                           bool verify) {
  // The lexer relies on the terminating NUL that a copy guarantees.
  auto sourceMgr = std::make_shared<llvm::SourceMgr>();
  sourceMgr->AddNewSourceBuffer(
      llvm::MemoryBuffer::getMemBufferCopy(input, "<fuzz input>"),
      llvm::SMLoc());
  return parseSourceFile<ModuleOp>(sourceMgr, ParserConfig(&context, verify));
}

/// Takes out what the custom form is allowed not to keep, so that the generic
/// forms of the IR before and after a trip through it can be compared:
/// parameter names of a function declaration (they print only with a body),
/// and argument or result attribute arrays that hold nothing but empty
/// dictionaries (they read back as absent).
void dropWhatTextNeedNotKeep(Operation *root) {
  auto isEmpty = [](Attribute attr) {
    auto array = llvm::dyn_cast_or_null<ArrayAttr>(attr);
    return array && llvm::all_of(array, [](Attribute entry) {
             auto dict = llvm::dyn_cast<DictionaryAttr>(entry);
             return dict && dict.empty();
           });
  };
  root->walk([&](Operation *op) {
    if (auto function = llvm::dyn_cast<systemc::FuncOp>(op))
      if (function.isDeclaration())
        function.setArgNamesAttr(Builder(op->getContext()).getArrayAttr({}));
    if (!llvm::isa<FunctionOpInterface>(op))
      return;
    for (llvm::StringRef name : {"arg_attrs", "res_attrs"})
      if (isEmpty(op->getAttr(name)))
        op->removeAttr(name);
  });
}

/// Valid IR keeps its meaning through every form the library offers.
void checkRoundTrips(MLIRContext &context, ModuleOp module,
                     const std::string &diagnostics) {
  std::string generic = print(module, genericFlags());
  std::string custom = print(module, OpPrintingFlags().assumeVerified());

  // Custom text: reads back, verifies and prints the same; and nothing but
  // what the form need not keep is lost.
  OwningOpRef<ModuleOp> fromCustom = read(context, custom, /*verify=*/true);
  if (!fromCustom)
    fail("valid IR in custom form reads back and verifies", generic, custom,
         diagnostics);
  std::string customAgain = print(*fromCustom, OpPrintingFlags());
  if (customAgain != custom)
    fail("the custom form prints the same after reading it back", custom,
         customAgain, diagnostics);
  {
    OwningOpRef<ModuleOp> original = module.clone();
    dropWhatTextNeedNotKeep(*original);
    dropWhatTextNeedNotKeep(*fromCustom);
    std::string expected = print(*original, genericFlags());
    std::string got = print(*fromCustom, genericFlags());
    if (got != expected)
      fail("the custom form keeps the IR", expected, got, diagnostics);
  }

  // Generic text and bytecode keep everything.
  OwningOpRef<ModuleOp> fromGeneric = read(context, generic, /*verify=*/true);
  if (!fromGeneric)
    fail("valid IR in generic form reads back and verifies", generic, "",
         diagnostics);
  if (std::string got = print(*fromGeneric, genericFlags()); got != generic)
    fail("the generic form keeps the IR", generic, got, diagnostics);

  std::string bytecode;
  llvm::raw_string_ostream os(bytecode);
  if (failed(writeBytecodeToFile(module, os)))
    fail("valid IR writes to bytecode", generic, "", diagnostics);
  OwningOpRef<ModuleOp> fromBytecode = read(context, bytecode, /*verify=*/true);
  if (!fromBytecode)
    fail("valid IR in bytecode reads back and verifies", generic, "",
         diagnostics);
  if (std::string got = print(*fromBytecode, genericFlags()); got != generic)
    fail("bytecode keeps the IR", generic, got, diagnostics);

  // Folding and canonicalisation keep valid IR valid (the pass manager
  // verifies after the pass).
  PassManager pm(&context);
  pm.addPass(createCanonicalizerPass());
  OwningOpRef<ModuleOp> canonical = module.clone();
  if (failed(pm.run(*canonical)))
    fail("canonicalisation keeps valid IR valid", generic,
         print(*canonical, genericFlags()), diagnostics);
}

/// Keeps a sample of the inputs that emit in the directory that
/// `SYSTEMC_FUZZ_EMITTED` names, if set, for scripts/fuzz.sh to emit again
/// and compile: one in eight, the same ones from run to run, and only those
/// whose C++ is the emitter's alone. The model's own C++ (verbatim code,
/// literals, opaque types and calls, included headers) may be anything once
/// mutated, so a header with some of it that does not compile proves
/// nothing.
void keepEmitted(ModuleOp module) {
  static const char *directory = std::getenv("SYSTEMC_FUZZ_EMITTED");
  static unsigned kept = 0;
  if (!directory || kept >= 4096)
    return;
  std::string text = print(module, OpPrintingFlags().assumeVerified());
  for (llvm::StringRef own :
       {"emitc.verbatim", "emitc.literal", "emitc.call_opaque", "emitc.include",
        "emitc.opaque"})
    if (llvm::StringRef(text).contains(own))
      return;
  uint64_t hash = llvm::xxh3_64bits(text);
  if (hash % 8)
    return;
  llvm::SmallString<128> path(directory);
  llvm::sys::path::append(path, llvm::utohexstr(hash) + ".mlir");
  if (llvm::sys::fs::exists(path))
    return;
  std::error_code error;
  llvm::raw_fd_ostream os(path, error);
  if (error)
    return;
  os << text;
  ++kept;
}

} // namespace

void fuzz::runOneInput(llvm::StringRef input, InputKind kind) {
  if (kind == InputKind::Bytecode &&
      !isBytecode(llvm::MemoryBufferRef(input, "<fuzz input>")))
    return;

  MLIRContext context(getRegistry(), MLIRContext::Threading::DISABLED);
  std::string diagnostics;
  unsigned errors = 0;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    errors += diag.getSeverity() == DiagnosticSeverity::Error;
    // Keep the last messages only: they are for the report of a failure.
    if (diagnostics.size() > 16384)
      diagnostics.clear();
    diagnostics += diag.str();
    diagnostics += '\n';
    return success();
  });

  OwningOpRef<ModuleOp> module = read(context, input, /*verify=*/false);
  if (!module)
    return;

  // A host prints what it has, valid or not; the printer verifies first and
  // falls back to the generic form on invalid IR.
  llvm::raw_null_ostream sink;
  module->print(sink);

  if (failed(verify(*module)))
    return;
  // MLIR 22 prints the header name of emitc.include without escapes, so a
  // name with a quote or a line break does not read back: such IR is not
  // ours to round-trip.
  bool printsUnescaped = false;
  module->walk([&](emitc::IncludeOp include) {
    printsUnescaped |=
        include.getInclude().find_first_of("\"\\\n\r") != StringRef::npos;
  });
  if (!printsUnescaped)
    checkRoundTrips(context, *module, diagnostics);

  // Valid IR emits, or the emitter says why not.
  unsigned errorsBefore = errors;
  if (succeeded(systemc::exportSystemC(*module, sink)))
    keepEmitted(*module);
  else if (errors == errorsBefore)
    fail("emission succeeds or reports an error",
         print(*module, genericFlags()), "", diagnostics);
}
