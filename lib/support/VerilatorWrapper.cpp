//===- VerilatorWrapper.cpp - The C++ that owns a Verilator model ---------===//

#include "systemc/VerilatorWrapper.h"

#include "hw/HWTypes.h"

#include <algorithm>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

// Gathers what is needed to drive one Verilator model from C++: its header, its member names and,
// for each port, how the value is copied. `build` checks the instance first and only then hands
// each input and result to `describePort`, which relies on that check for its cast. An optional
// cache carries checked modules and port member names from one call to the next. `forEachWord`
// splits a port into the words to copy.
void VerilatorPort::forEachWord(
    llvm::function_ref<void(const VerilatorWord &)> fn) const {
  unsigned width = getWidth();
  for (unsigned word = 0, e = getVerilatorWordCount(width); word != e; ++word) {
    unsigned low = word * kVerilatorWordBits;
    // The last word may be partial: with 32-bit words, a 70-bit port gives bits 0 to 31, 32 to 63
    // and 64 to 69.
    fn({word, low, std::min(low + kVerilatorWordBits, width) - 1});
  }
}

/// The port named `name` whose value is `value`; `isOutput` for a result.
static VerilatorPort describePort(InteropVerilatedOp op, StringAttr name,
                                  Value value, bool isOutput,
                                  VerilatorWrapper::Cache *cache) {
  VerilatorPort port;
  port.name = name;
  if (!cache) {
    port.member = getVerilatorMemberName(name.getValue());
  } else {
    std::string &member = cache->members[name];
    // An empty entry is one that `members[name]` has just created, so the name is worked out on
    // first use and reused afterwards.
    if (member.empty())
      member = getVerilatorMemberName(name.getValue());
    port.member = member;
  }
  port.value = value;
  // The instance has been checked: every port is an integer.
  port.type = hw::type_cast<IntegerType>(value.getType());
  port.held = port.type;
  StringRef instance = op.getInstanceName();
  if (isVerilatorWidePort(port.getWidth())) {
    port.copy = VerilatorPortCopy::Words;
    port.wordsName = getModelWordsName(instance, name.getValue());
  } else {
    port.held = getVerilatorHeldType(port.type);
    port.copy = port.held == port.type ? VerilatorPortCopy::Plain
                                       : VerilatorPortCopy::Converted;
  }
  if (!isOutput)
    return port;
  if (isOutputReadInPlace(op, cast<OpResult>(value).getResultNumber())) {
    // Overrides the choice made from the width above. No copy is declared, so `copyName` stays
    // unset too.
    port.copy = VerilatorPortCopy::InPlace;
    port.wordsName.clear();
  } else {
    port.copyName = getModelOutputName(instance, name.getValue());
  }
  return port;
}

FailureOr<VerilatorWrapper>
VerilatorWrapper::build(InteropVerilatedOp op, SymbolTableCollection *symbols,
                        Cache *cache) {
  Attribute module = op.getModuleNameAttr();
  bool checked = cache && module && cache->checkedModules.contains(module);
  FailureOr<VerilatedInstanceSite> site =
      checkVerilatedInstance(op, symbols, /*checkModule=*/!checked);
  if (failed(site))
    return failure();
  // Recorded only after success, so a module that fails is checked again for its next instance.
  if (cache && !checked)
    cache->checkedModules.insert(module);
  VerilatorWrapper wrapper;
  wrapper.site = std::move(*site);
  wrapper.header = getVerilatorHeaderName(op.getModuleName());
  wrapper.instanceName = op.getInstanceName();
  wrapper.modelMember = getModelMemberName(wrapper.instanceName);
  for (auto [name, input] :
       llvm::zip(op.getInputNames().getAsRange<StringAttr>(), op.getInputs()))
    wrapper.inputs.push_back(
        describePort(op, name, input, /*isOutput=*/false, cache));
  for (auto [name, result] :
       llvm::zip(op.getResultNames().getAsRange<StringAttr>(), op.getResults()))
    wrapper.outputs.push_back(
        describePort(op, name, result, /*isOutput=*/true, cache));
  return wrapper;
}
