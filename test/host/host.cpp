//===- host.cpp - A host program using the installed SystemC dialect ------===//
//
// Loads the dialect into a fresh context, parses a model, builds another
// through the builders, verifies, prints, writes and reads bytecode, and
// emits it as SystemC C++, and lowers an instance of a Verilator model.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"
#include "systemc/Passes.h"
#include "systemc/SystemC.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/MemoryBufferRef.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>

using namespace mlir;
using namespace trelm::systemc;

#define CHECK(cond)                                                            \
  do {                                                                         \
    if (!(cond)) {                                                             \
      llvm::errs() << "check failed: " #cond " at line " << __LINE__ << "\n";  \
      std::exit(1);                                                            \
    }                                                                          \
  } while (false)

static std::string print(Operation *op) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  // A detached operation ends in a newline, one in a block does not.
  return StringRef(text).rtrim().str();
}

int main(int argc, char **argv) {
  CHECK(argc == 2);
  MLIRContext context;
  context.loadDialect<SystemCDialect>();

  // Parse the example model.
  OwningOpRef<ModuleOp> parsed = parseSourceFile<ModuleOp>(argv[1], &context);
  CHECK(parsed);
  CHECK(succeeded(verify(*parsed)));
  auto counter = *parsed->getOps<SCModuleOp>().begin();
  CHECK(counter.getModuleName() == "counter");
  CHECK(counter.getPortList().size() == 2);

  // Build a module with a signal, a constructor and a member function.
  OpBuilder builder(&context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> built = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(built->getBody());
  Type i1 = builder.getI1Type();
  auto module = SCModuleOp::create(builder, loc, builder.getStringAttr("blink"),
                                   builder.getStrArrayAttr({"clk", "led"}),
                                   {InputType::get(i1), OutputType::get(i1)});
  BlockArgument clk = module.getBody().getArgument(0);
  BlockArgument led = module.getBody().getArgument(1);
  builder.setInsertionPointToEnd(&module.getBody().front());
  auto state = SignalOp::create(builder, loc, SignalType::get(i1), "state",
                                /*named=*/false);
  auto toggle = SCFuncOp::create(builder, loc, builder.getStringAttr("toggle"));
  {
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(&toggle.getBody().front());
    Value current = SignalReadOp::create(builder, loc, state.getSignal());
    SignalWriteOp::create(builder, loc, led, current);
  }
  CtorOp ctor = module.getOrCreateCtor(builder);
  builder.setInsertionPointToEnd(&ctor.getBody().front());
  MethodOp::create(builder, loc, toggle.getHandle());
  SensitiveOp::create(builder, loc, ValueRange{clk});
  CHECK(succeeded(verify(*built)));

  std::string text = print(*built);
  CHECK(text.find("%state = systemc.signal : !systemc.signal<i1>") !=
        std::string::npos);
  CHECK(text.find("systemc.module @blink (%clk: !systemc.in<i1>, %led: "
                  "!systemc.out<i1>)") != std::string::npos);

  // The printed text parses back to the same text.
  OwningOpRef<ModuleOp> reparsed = parseSourceString<ModuleOp>(text, &context);
  CHECK(reparsed && print(*reparsed) == text);

  // And so does bytecode.
  std::string bytes;
  llvm::raw_string_ostream bytesOs(bytes);
  CHECK(succeeded(writeBytecodeToFile(*built, bytesOs)));
  Block block;
  CHECK(succeeded(readBytecodeFile(llvm::MemoryBufferRef(bytes, "bytecode"),
                                   &block, ParserConfig(&context))));
  CHECK(succeeded(verify(&block.front())));
  CHECK(print(&block.front()) == text);

  // And it emits as SystemC C++.
  std::string header;
  llvm::raw_string_ostream headerOs(header);
  CHECK(succeeded(exportSystemC(*built, headerOs)));
  CHECK(header.find("class blink : public sc_core::sc_module {") !=
        std::string::npos);
  CHECK(header.find("    SC_METHOD(toggle);") != std::string::npos);

  // The passes' library lowers an instance of a Verilator model.
  context.loadDialect<trelm::hw::HWDialect>();
  OwningOpRef<ModuleOp> cosim = parseSourceString<ModuleOp>(R"mlir(
    hw.module.extern @Core(in d: i8, out q: i8)
    systemc.module @top () {
      %f = systemc.func {
        %v = systemc.cpp.variable : i8
        %q = systemc.interop.verilated "core" @Core (d: %v: i8) -> (q: i8)
      }
    }
  )mlir",
                                                            &context);
  CHECK(cosim);
  CHECK(succeeded(lowerInteropVerilated(*cosim)));
  CHECK(succeeded(verify(*cosim)));
  CHECK(print(*cosim).find("emitc.include \"VCore.h\"") != std::string::npos);

  llvm::outs() << "host: ok\n";
  return 0;
}
