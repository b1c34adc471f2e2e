//===- TypeDefs.cpp - ODS-generated SystemC type classes ------------------===//
//
// The type classes, their storage and their parameter parsers and printers
// as ODS generates them. The dialect dispatches on mnemonics by hand, so the
// generated mnemonic dispatchers stay unused.
//
//===----------------------------------------------------------------------===//

#include "systemc/SystemCTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelm::systemc;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define GET_TYPEDEF_CLASSES
#include "systemc/SystemCTypes.cpp.inc"
#pragma GCC diagnostic pop

void SystemCDialect::registerTypes() {
  addTypes<LogicType, InputType, InOutType, OutputType, SignalType,
           ModuleType>();
  addTypes<UIntType, IntType, BigIntType, BigUIntType, UIntBaseType,
           IntBaseType, SignedType, UnsignedType, BitVectorBaseType,
           BitVectorType, LogicVectorBaseType, LogicVectorType>();
  addTypes<FixedType, UFixedType>();
  // The project's own types.
  addTypes<EventType, FifoType>();
}
