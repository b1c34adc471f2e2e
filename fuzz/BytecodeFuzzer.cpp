//===- BytecodeFuzzer.cpp - Fuzz target: MLIR bytecode --------------------===//

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

// Passes the fuzzer's bytes on as bytecode; the shared runner returns early on input that
// isBytecode rejects.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  trelm::fuzz::runOneInput(
      llvm::StringRef(reinterpret_cast<const char *>(data), size),
      trelm::fuzz::InputKind::Bytecode);
  return 0;
}
