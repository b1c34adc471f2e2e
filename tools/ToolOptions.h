//===- ToolOptions.h - The command line of the SystemC tools ----*- C++ -*-===//

#ifndef TRELM_SYSTEMC_TOOLS_TOOLOPTIONS_H
#define TRELM_SYSTEMC_TOOLS_TOOLOPTIONS_H

namespace trelm {
namespace systemc {

/// Prepares the command line of a tool, before MLIR's driver registers its
/// options and parses the arguments:
///  - LLVM's own options, which its shared library registers for its code
///    generators and optimisers (hundreds, from `--amdgpu-*` to
///    `--x86-*`), leave `--help` and `--help-hidden`, except `--help`,
///    `--version` and `--color`; they still work.
///  - A diagnostic at an operation no longer ends in a note that prints the
///    operation (`note: see current operation: ...`): the location already
///    shows it in the source. `-mlir-print-op-on-diagnostic` brings the
///    note back.
void prepareToolOptions();

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_TOOLS_TOOLOPTIONS_H
