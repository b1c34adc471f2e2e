//===- TypeSpellings.cpp - The spellings of types, kept -------------------===//

#include "TypeSpellings.h"

#include "llvm/ADT/STLExtras.h"

using namespace trelm;
using namespace trelm::systemc;

// Stores a finished type spelling with the distinct names noted since its frame began, those of
// nested spellings included.
void TypeSpellings::keep(mlir::Type type, std::string text,
                         const Frame &frame) {
  // The size is the index of the slot appended next; a type already present keeps its slot, so
  // pointers to it stay valid.
  auto [it, inserted] = index.try_emplace(type, spellings.size());
  if (inserted)
    spellings.emplace_back();
  Spelling &spelling = spellings[it->second];
  spelling.text = std::move(text);
  for (llvm::CachedHashStringRef name :
       llvm::ArrayRef<llvm::CachedHashStringRef>(names).drop_front(
           frame.firstName))
    if (llvm::none_of(spelling.names, [&](llvm::CachedHashStringRef kept) {
          return kept.val() == name.val();
        }))
      spelling.names.push_back(name);
}
