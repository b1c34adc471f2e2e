//===- ChannelTypes.cpp - Events and FIFOs --------------------------------===//
//
// The dispatch of the project's own types (ChannelTypes.td) by mnemonic,
// after the dialect's first ones.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCTypes.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

// Parses and prints the event and FIFO types by mnemonic, and tells the caller when a type is
// neither. The parser reports this through `matched`, the printer by returning failure, so the
// caller can tell it from a handled type.
Type trelm::systemc::detail::parseOwnType(AsmParser &parser, StringRef mnemonic,
                                          bool &matched) {
  matched = true;
  if (mnemonic == EventType::getMnemonic())
    return EventType::get(parser.getContext());
  if (mnemonic == FifoType::getMnemonic())
    return FifoType::parse(parser);
  // A null type alone is ambiguous: with `matched` still true, it is `FifoType::parse` that
  // failed.
  matched = false;
  return {};
}

LogicalResult trelm::systemc::detail::printOwnType(Type type,
                                                   AsmPrinter &printer) {
  return llvm::TypeSwitch<Type, LogicalResult>(type)
      .Case<EventType>([&](EventType) {
        printer << EventType::getMnemonic();
        return success();
      })
      .Case<FifoType>([&](FifoType fifo) {
        printer << FifoType::getMnemonic();
        fifo.print(printer);
        return success();
      })
      .Default([](Type) { return failure(); });
}
