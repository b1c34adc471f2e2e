//===- FuzzSupport.h - What the fuzz targets share --------------*- C++ -*-===//
//
// Both targets read IR that nobody vetted (text or bytecode), verify it and
// print it, the way a host does. IR that verifies must then keep its meaning
// through every form the library offers: the custom and generic text forms,
// bytecode, and canonicalisation; and it must emit as SystemC C++ or fail
// with an error that says why. A broken invariant aborts, so that libFuzzer
// keeps the input. A sample of the inputs that emit is kept in the directory
// `SYSTEMC_FUZZ_EMITTED` names, for scripts/fuzz.sh to compile what they
// emit.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_FUZZ_FUZZSUPPORT_H
#define TRELM_SYSTEMC_FUZZ_FUZZSUPPORT_H

#include "llvm/ADT/StringRef.h"

namespace trelm::fuzz {

/// How the input is to be read.
enum class InputKind { Text, Bytecode };

/// Reads `input` in a fresh context with the dialects of systemc-opt, prints
/// it, verifies it and, when it verifies, checks the round-trip invariants
/// and emits it.
void runOneInput(llvm::StringRef input, InputKind kind);

} // namespace trelm::fuzz

#endif // TRELM_SYSTEMC_FUZZ_FUZZSUPPORT_H
