//===- CppSyntax.cpp - Pieces of C++ syntax that IR text becomes ----------===//

#include "systemc/CppSyntax.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"

using namespace trelm::systemc;
using llvm::StringRef;

bool trelm::systemc::isCppIdentifier(StringRef name) {
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(name,
                      [](char c) { return llvm::isAlnum(c) || c == '_'; });
}

void trelm::systemc::writeStringLiteral(llvm::raw_ostream &os,
                                        StringRef text) {
  // Most names need no escape.
  if (llvm::all_of(text, [](unsigned char c) {
        return llvm::isPrint(c) && c != '"' && c != '\\';
      })) {
    os << '"' << text << '"';
    return;
  }
  os << '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\')
      os << '\\' << c;
    else if (c == '\n')
      os << "\\n";
    else if (llvm::isPrint(c))
      os << c;
    else
      // Three octal digits end the escape whatever follows.
      os << '\\' << char('0' + (c >> 6)) << char('0' + ((c >> 3) & 7))
         << char('0' + (c & 7));
  }
  os << '"';
}
