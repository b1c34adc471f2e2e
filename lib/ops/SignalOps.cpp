//===- SignalOps.cpp - Signals and sensitivity ----------------------------===//

#include "systemc/SystemCOps.h"

using namespace mlir;
using namespace trelm::systemc;

LogicalResult
SignalReadOp::inferReturnTypes(MLIRContext *, std::optional<Location> location,
                               ValueRange operands, DictionaryAttr,
                               OpaqueProperties, RegionRange,
                               SmallVectorImpl<Type> &inferredReturnTypes) {
  if (operands.empty())
    return emitOptionalError(location, "'", getOperationName(),
                             "' op requires one operand");
  // An operand that is no readable channel has no carried type; fall back to
  // its own type so that the operation stays well formed and the verifier
  // rejects the operand with its usual message.
  Type operandType = operands.front().getType();
  Type baseType = getSignalBaseType(operandType);
  inferredReturnTypes.push_back(baseType ? baseType : operandType);
  return success();
}
