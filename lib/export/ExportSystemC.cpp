//===- ExportSystemC.cpp - What a host calls to emit SystemC C++ ---------===//

#include "EmissionDriver.h"
#include "EmissionOutput.h"
#include "FilePlan.h"

#include "systemc/CppNames.h"
#include "systemc/EmissionRules.h"
#include "systemc/ExportSystemC.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

// Turns a module into SystemC C++, either as text on one stream or as a set of named files. The
// overloads without a rule set fill one with the standard SystemC rules and pass it on; those that
// take one run the MLIR verifier and continue to the Verified variants, which drive the emission.
// Calling a Verified variant directly skips that check, so its caller must have verified the
// module already.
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

LogicalResult trelm::systemc::exportSplitSystemC(
    ModuleOp module, std::vector<SplitOutputFile> &files,
    const EmissionRuleSet &rules, const SplitOutputOptions &options,
    const ValueNames *valueNames) {
  // Emptied before the verifier runs, so a module that fails it leaves no files of an earlier call
  // behind. The Verified variant empties the list again for hosts that call it directly.
  files.clear();
  if (failed(verify(module)))
    return failure();
  return exportVerifiedSplitSystemC(module, files, rules, options, valueNames);
}

LogicalResult trelm::systemc::exportSplitSystemC(
    ModuleOp module, std::vector<SplitOutputFile> &files,
    const SplitOutputOptions &options, const ValueNames *valueNames) {
  EmissionRuleSet rules(module.getContext());
  populateSystemCEmissionRules(rules);
  return exportSplitSystemC(module, files, rules, options, valueNames);
}

LogicalResult trelm::systemc::exportVerifiedSplitSystemC(
    ModuleOp module, std::vector<SplitOutputFile> &files,
    const EmissionRuleSet &rules, const SplitOutputOptions &options,
    const ValueNames *valueNames) {
  files.clear();
  // The name is a file name, a CMake target's and make variables' prefix.
  StringRef name = options.name;
  // Checked before any emission, because the name goes unquoted into the build fragments:
  // `my-model` is refused here with an error at the module's location.
  if (!isCppIdentifier(name))
    return emitError(module.getLoc())
           << "split output cannot be named '" << name
           << "': its name is letters, digits and '_', starting with no digit";
  EmissionOutput output;
  output.setSplit();
  if (failed(runEmissionDriver(module, output, rules, valueNames)))
    return failure();
  std::string header;
  llvm::raw_string_ostream os(header);
  output.print(os, rules.getPreamble());
  // Assigned only once the driver has succeeded, so after any failure `files` is empty rather than
  // partly filled.
  files = planSplitFiles(header, getPlannedDefinitions(output), options);
  return success();
}
