//===- ExportSystemC.cpp - What a host calls to emit SystemC C++ ---------===//

#include "EmissionDriver.h"

#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os,
                                            const EmissionRuleSet &rules,
                                            const ValueNames *valueNames) {
  if (failed(verify(module)))
    return failure();
  return exportVerifiedSystemC(module, os, rules, valueNames);
}

LogicalResult
trelm::systemc::exportVerifiedSystemC(ModuleOp module, raw_ostream &os,
                                      const EmissionRuleSet &rules,
                                      const ValueNames *valueNames) {
  return runEmissionDriver(module, os, rules, valueNames);
}

LogicalResult trelm::systemc::exportSystemC(ModuleOp module, raw_ostream &os,
                                            const ValueNames *valueNames) {
  EmissionRuleSet rules(module.getContext());
  populateSystemCEmissionRules(rules);
  return exportSystemC(module, os, rules, valueNames);
}
