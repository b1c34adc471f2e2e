//===- TextFuzzer.cpp - Fuzz target: textual IR ---------------------------===//

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

// Passes libFuzzer's bytes, uncopied and not necessarily null-terminated, to the shared checks as
// textual IR.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  trelm::fuzz::runOneInput(
      llvm::StringRef(reinterpret_cast<const char *>(data), size),
      trelm::fuzz::InputKind::Text);
  // Zero even for rejected IR, so libFuzzer may still keep the input in its corpus.
  return 0;
}
