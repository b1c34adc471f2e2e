//===- CppSyntax.h - Pieces of C++ syntax that IR text becomes --*- C++ -*-===//
//
// What the C++ emitter and the lowering passes both need when they turn
// names and text of the IR into C++: whether a name can stand as an
// identifier, and a string literal that holds any text.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_CPPSYNTAX_H
#define TRELM_SYSTEMC_CPPSYNTAX_H

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

namespace trelm {
namespace systemc {

/// Whether `name` is a C++ identifier: a letter or `_`, then letters,
/// digits and `_`.
bool isCppIdentifier(llvm::StringRef name);

/// Writes `text` as a C++ string literal, escaped.
void writeStringLiteral(llvm::raw_ostream &os, llvm::StringRef text);

} // namespace systemc
} // namespace trelm

#endif // TRELM_SYSTEMC_CPPSYNTAX_H
