//===- PortTypes.cpp - Port and channel types -----------------------------===//

#include "systemc/SystemCTypes.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

// Looks up the type that a port or signal carries. Other types give a null `Type`, so test the
// result before using it.
Type trelm::systemc::getSignalBaseType(Type type) {
  return llvm::TypeSwitch<Type, Type>(type)
      .Case<InputType, OutputType, InOutType, SignalType>(
          [](auto port) { return port.getBaseType(); })
      .Default([](Type) { return Type(); });
}
