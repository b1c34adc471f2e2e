//===- Registration.h - The dialects of the SystemC tools -------*- C++ -*-===//
//
// What a host registers to read, verify, rewrite and emit every model that
// systemc-opt, systemc-translate and systemc-lsp-server take.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_REGISTRATION_H
#define TRELM_SYSTEMC_REGISTRATION_H

namespace mlir {
class DialectRegistry;
} // namespace mlir

namespace trelm {
namespace systemc {

/// Adds to `registry` the dialects that SystemC models are written in and
/// that the emitter takes: `systemc`, `hw`, `emitc`, `func`, `cf` and
/// `arith`, with the extensions that make MLIR's passes work on them (the
/// inlining of `func.call`). A context built with the registry loads each
/// dialect when the IR first names it; loading `systemc` loads no other.
void registerDialects(mlir::DialectRegistry &registry);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_REGISTRATION_H
