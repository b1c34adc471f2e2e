//===- Registration.cpp - The dialects of the SystemC tools ---------------===//

#include "systemc/Registration.h"

#include "hw/HWDialect.h"
#include "systemc/SystemCDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"

void trelm::systemc::registerDialects(mlir::DialectRegistry &registry) {
  // emitc, func and cf are what MLIR's own C++ emitter takes; arith holds
  // the computations of the upstream designs that models are measured
  // against.
  registry.insert<SystemCDialect, hw::HWDialect, mlir::emitc::EmitCDialect,
                  mlir::func::FuncDialect, mlir::cf::ControlFlowDialect,
                  mlir::arith::ArithDialect>();
  mlir::func::registerInlinerExtension(registry);
}
