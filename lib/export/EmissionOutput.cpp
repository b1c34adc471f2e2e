//===- EmissionOutput.cpp - The header's text and its sections ------------===//

#include "EmissionOutput.h"

#include <cstring>

using namespace trelm;
using namespace trelm::systemc;
using llvm::StringRef;

//===----------------------------------------------------------------------===//
// The body
//===----------------------------------------------------------------------===//

BodyStream::Position BodyStream::beginText() {
  // Text still held in the stream's buffer has not passed through write_impl, so `chunks`,
  // `written` and `atLineStart` lag behind until it is flushed.
  flush();
  // At a line start the indentation is written now instead of with the line's first characters, so
  // the position returned lies after it and textSince() gives text without leading blanks.
  // Clearing `atLineStart` keeps write_impl from indenting the same line again.
  if (atLineStart) {
    for (; nextChange != changes.size() && changes[nextChange].first <= written;
         ++nextChange)
      indentation = 2 * changes[nextChange].second;
    appendSpaces(indentation);
    atLineStart = false;
  }
  return end();
}

// A position counts the chunks up to and including the one it lies in: with three chunks, the last
// holding 10 characters, it is {3, 10}, and with none {0, 0}.
BodyStream::Position BodyStream::end() {
  flush();
  return {chunks.size(), chunks.empty() ? 0 : chunks.back().size};
}

std::string BodyStream::textSince(Position start) {
  std::string text;
  llvm::raw_string_ostream os(text);
  print(os, start, end());
  return text;
}

void BodyStream::print(llvm::raw_ostream &os, Position start, Position end) {
  flush();
  // A position names the chunk it ends (1-based), or the start of the text.
  for (size_t i = start.chunk ? start.chunk - 1 : 0; i < end.chunk; ++i) {
    StringRef chunk(chunks[i].data.get(), chunks[i].size);
    // Both offsets count from the chunk's start, so the tail is cut before the head. From {2, 5}
    // to {2, 9}, chunk 2 is cut to 9 characters and then loses 5, which leaves 4.
    if (i + 1 == end.chunk)
      chunk = chunk.take_front(end.offset);
    if (i + 1 == start.chunk)
      chunk = chunk.drop_front(start.offset);
    os << chunk;
  }
}

// Takes up to `size` characters of the last chunk, opening a new one if that is full, and lowers
// `size` to what fitted. They count as used at once, so the caller must fill them all and call
// again for the rest.
char *BodyStream::reserve(size_t &size) {
  if (chunks.empty() || chunks.back().size == kChunkSize)
    // Not cleared: every character is written before it is read.
    chunks.push_back({std::unique_ptr<char[]>(new char[kChunkSize]), 0});
  Chunk &chunk = chunks.back();
  size = std::min(size, kChunkSize - chunk.size);
  char *out = chunk.data.get() + chunk.size;
  chunk.size += size;
  return out;
}

void BodyStream::append(const char *ptr, size_t size) {
  while (size) {
    size_t length = size;
    char *out = reserve(length);
    memcpy(out, ptr, length);
    ptr += length;
    size -= length;
  }
}

void BodyStream::appendSpaces(unsigned count) {
  while (count) {
    size_t length = count;
    char *out = reserve(length);
    memset(out, ' ', length);
    count -= length;
  }
}

void BodyStream::write_impl(const char *ptr, size_t size) {
  const char *end = ptr + size;
  // Offsets count the text as it was given, without the indentation added here; the offsets in
  // `changes` are compared on that count.
  uint64_t offset = written;
  written += size;
  while (ptr != end) {
    unsigned spaces = 0;
    if (atLineStart) {
      // The last change at or before the line's start wins: a level of 2 gives 4 blanks. A change
      // in the middle of a line takes effect on the next one.
      for (;
           nextChange != changes.size() && changes[nextChange].first <= offset;
           ++nextChange)
        indentation = 2 * changes[nextChange].second;
      // An empty line gets no trailing blanks.
      if (*ptr != '\n')
        spaces = indentation;
    }
    const char *newline =
        static_cast<const char *>(memchr(ptr, '\n', end - ptr));
    const char *stop = newline ? newline + 1 : end;
    size_t length = stop - ptr;
    // Most lines fit in the last chunk, indentation and all. The blanks go
    // eight at a time, the last eight perhaps in part: the line's text
    // writes over what is too many.
    if (!chunks.empty() &&
        kChunkSize - chunks.back().size >= spaces + length + 8) {
      Chunk &chunk = chunks.back();
      char *out = chunk.data.get() + chunk.size;
      // For 10 blanks this writes 16; the text then starts at `out + 10`. The 8 spare characters
      // asked for above keep the surplus inside the chunk, and what the text does not cover lies
      // past the used size.
      for (unsigned i = 0; i < spaces; i += 8)
        memcpy(out + i, "        ", 8);
      memcpy(out + spaces, ptr, length);
      chunk.size += spaces + length;
    } else {
      // The line may straddle chunks, or there is no chunk yet.
      appendSpaces(spaces);
      append(ptr, length);
    }
    offset += length;
    ptr = stop;
    // Kept between calls, so a line that arrives in several pieces is indented once.
    atLineStart = newline != nullptr;
  }
  // What is behind is needed no more.
  if (nextChange > 1024) {
    // `nextChange` is an index into `changes`, so it must go back to 0 together with the erasure.
    changes.erase(changes.begin(), changes.begin() + nextChange);
    nextChange = 0;
  }
}

//===----------------------------------------------------------------------===//
// The sections
//===----------------------------------------------------------------------===//

void EmissionOutput::requirePreamble(StringRef text) {
  // A repeated text is dropped; the others keep the order in which they were first required.
  if (preambleSeen.insert(text).second)
    preamble.push_back(text.str());
}

void EmissionOutput::requirePrologue(StringRef text) {
  if (prologueSeen.insert(text).second)
    prologue.push_back(text.str());
}

void EmissionOutput::requireInclude(StringRef header) {
  // The list refers to the set's own copy of the key, so `header` need not outlive the call.
  auto [it, inserted] = includeSeen.insert(header);
  if (inserted)
    includes.push_back(it->getKey());
}

void EmissionOutput::beginTopLevel(mlir::Operation *op) {
  starts.push_back({op, body.end()});
}

void EmissionOutput::beginDefinition(StringRef key, bool entryPoint) {
  // Only the outermost definition opens an entry; a nested one just raises the depth and its text
  // joins the outer one. Without `split` the depth is not touched, here or in endDefinition(), so
  // the calls must pair up.
  if (!split || definitionDepth++)
    return;
  std::string unique = key.str();
  // A key seen before gets a number: the second `f` becomes `f#2`, and the third finds that taken
  // too and becomes `f#3`.
  for (unsigned n = 2; !definitionKeys.insert(unique).second; ++n)
    unique = (key + "#" + llvm::Twine(n)).str();
  // The definition belongs to the top-level operation begun last, or to none. Its end stays empty
  // until endDefinition() sets it.
  definitions.push_back({starts.empty() ? nullptr : starts.back().first,
                         std::move(unique),
                         entryPoint,
                         definitionText.end(),
                         {}});
  current = &definitionText;
}

void EmissionOutput::endDefinition() {
  if (!split || --definitionDepth)
    return;
  definitions.back().end = definitionText.end();
  current = &body;
}

// Each part runs to the start of the next, and the last to the end of the body. Text written
// before the first beginTopLevel() is in no part.
llvm::SmallVector<EmissionOutput::Part> EmissionOutput::getParts() {
  llvm::SmallVector<Part> parts;
  BodyStream::Position last = body.end();
  for (size_t i = 0, e = starts.size(); i != e; ++i)
    parts.push_back({starts[i].first, starts[i].second,
                     i + 1 == e ? last : starts[i + 1].second});
  return parts;
}

void EmissionOutput::print(llvm::raw_ostream &os,
                           llvm::ArrayRef<std::string> rulePreamble) {
  os << kFirstLine;
  // Only a program written as a single text goes without the guard.
  if (!program || split)
    os << "#pragma once\n";
  os << '\n';
  for (const std::string &text : prologue)
    os << text;
  for (const std::string &text : rulePreamble)
    os << text;
  for (const std::string &text : preamble)
    os << text;
  for (StringRef header : includes)
    os << "#include \"" << header << "\"\n";
  // Definitions that were diverted to `definitionText` are not printed here.
  body.print(os, {0, 0}, body.end());
}
