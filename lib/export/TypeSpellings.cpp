//===- TypeSpellings.cpp - The spellings of types, kept -------------------===//

#include "TypeSpellings.h"

#include "llvm/ADT/STLExtras.h"

using namespace trelm;
using namespace trelm::systemc;

void TypeSpellings::keep(mlir::Type type, std::string text,
                         const Frame &frame) {
  Spelling &spelling = spellings[type];
  spelling.text = std::move(text);
  for (llvm::StringRef name :
       llvm::ArrayRef<llvm::StringRef>(names).drop_front(frame.firstName))
    if (!llvm::is_contained(spelling.names, name))
      spelling.names.push_back(name);
}
