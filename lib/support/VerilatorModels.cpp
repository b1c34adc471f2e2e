//===- VerilatorModels.cpp - Verilator's C++ models of hardware -----------===//

#include "systemc/VerilatorModels.h"
#include "systemc/CppNames.h"

#include "hw/HWTypes.h"

#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Base64.h"
#include "llvm/Support/SHA256.h"

#include <array>

using namespace mlir;
using namespace trelm;
using namespace trelm::systemc;

//===----------------------------------------------------------------------===//
// Names
//===----------------------------------------------------------------------===//

std::string trelm::systemc::getVerilatorClassName(StringRef moduleName) {
  return ("V" + moduleName).str();
}

std::string trelm::systemc::getVerilatorHeaderName(StringRef moduleName) {
  return ("V" + moduleName + ".h").str();
}

/// `text` with every character that cannot stand in a C++ identifier written
/// as `_`, for readable names.
static std::string sanitize(StringRef text) {
  std::string out;
  for (char c : text)
    out += llvm::isAlnum(c) ? c : '_';
  if (!out.empty() && llvm::isDigit(out[0]))
    out.insert(out.begin(), '_');
  return out;
}

std::string trelm::systemc::getModelMemberName(StringRef instanceName) {
  std::string prefix = sanitize(instanceName);
  return prefix.empty() ? "model" : prefix + "_model";
}

std::string trelm::systemc::getModelOutputName(StringRef instanceName,
                                               StringRef portName) {
  std::string prefix = sanitize(instanceName);
  std::string port = sanitize(portName);
  return prefix.empty() ? port : prefix + "_" + port;
}

std::string trelm::systemc::getModelWordsName(StringRef instanceName,
                                              StringRef portName) {
  return getModelOutputName(instanceName, portName) + "_bits";
}

/// The words for which Verilator 5.006 gives a port member the prefix
/// `__SYM__` (its warning SYMRSVDWORD): C++'s keywords, but not all of them
/// (`final`, `reinterpret_cast`), and words it takes for C++'s and SystemC's
/// common ones (`uint8_t`, `vector`, `sc_signal`, `sensitive`).
static bool isVerilatorReservedWord(StringRef name) {
  static const llvm::StringSet<> words = {
#include "VerilatorReservedWords.inc"
  };
  return words.contains(name);
}

std::string trelm::systemc::getVerilatorMemberName(StringRef portName) {
  std::string out;
  for (size_t i = 0, e = portName.size(); i != e; ++i) {
    char c = portName[i];
    if (i == 0 ? llvm::isAlpha(c) : llvm::isAlnum(c)) {
      out += c;
    } else if (c == '_') {
      // Verilator keeps `__` for its own names: the second underscore of a
      // pair is written out.
      out += c;
      if (i + 1 != e && portName[i + 1] == '_') {
        out += "__05F";
        ++i;
      }
    } else {
      out += "__0";
      out += llvm::hexdigit((static_cast<unsigned char>(c) >> 4) & 0xF,
                            /*LowerCase=*/true);
      out += llvm::hexdigit(static_cast<unsigned char>(c) & 0xF,
                            /*LowerCase=*/true);
    }
  }
  if (isVerilatorReservedWord(out))
    return "__SYM__" + out;
  // Verilator shortens a name of 128 characters or more: its first 32, then
  // `__Vhsh` and the first 40 characters of the Base64 of its SHA-256, with
  // `A` for `+` and `B` for `/`.
  if (out.size() >= 128) {
    std::array<uint8_t, 32> digest = llvm::SHA256::hash(llvm::ArrayRef(
        reinterpret_cast<const uint8_t *>(out.data()), out.size()));
    std::string hash = llvm::encodeBase64(digest).substr(0, 40);
    for (char &c : hash)
      c = c == '+' ? 'A' : c == '/' ? 'B' : c;
    out = out.substr(0, 32) + "__Vhsh" + hash;
  }
  return out;
}

//===----------------------------------------------------------------------===//
// How a model holds a port
//===----------------------------------------------------------------------===//

std::string trelm::systemc::getVerilatorPortTypeName(unsigned width) {
  if (isVerilatorWidePort(width))
    return "VlWide<" + std::to_string(getVerilatorWordCount(width)) + ">";
  return width <= 8    ? "CData"
         : width <= 16 ? "SData"
         : width <= 32 ? "IData"
                       : "QData";
}

IntegerType trelm::systemc::getVerilatorHeldType(IntegerType type) {
  unsigned width = type.getWidth();
  if (type.isUnsigned() || (width == 1 && type.isSignless()) || width == 8 ||
      width == 16 || width == 32 || width == 64)
    return type;
  return IntegerType::get(type.getContext(), width, IntegerType::Unsigned);
}

bool trelm::systemc::isConvertedVerilatorPort(IntegerType type) {
  return isVerilatorWidePort(type.getWidth()) ||
         getVerilatorHeldType(type) != type;
}

//===----------------------------------------------------------------------===//
// Reading the outputs
//===----------------------------------------------------------------------===//

bool trelm::systemc::isOutputReadInPlace(InteropVerilatedOp op,
                                         unsigned index) {
  Value output = op->getResult(index);
  if (output.use_empty())
    return true;
  auto type = hw::type_dyn_cast<IntegerType>(output.getType());
  if (!type || isConvertedVerilatorPort(type) || !output.hasOneUse())
    return false;
  OpOperand &use = *output.use_begin();
  auto write = llvm::dyn_cast<SignalWriteOp>(use.getOwner());
  // The write comes after the operation in its block, or in an operation
  // that does (the value dominates its use), whose regions cannot run the
  // operation again.
  return write && use.get() == write.getSrc() &&
         op->getBlock()->findAncestorOpInBlock(*write);
}

//===----------------------------------------------------------------------===//
// Checking an instance
//===----------------------------------------------------------------------===//

/// Checks the port list of one direction: each port has a name and an
/// integer type that a model holds, with no alias to look through where the
/// value is converted.
static LogicalResult checkPorts(InteropVerilatedOp op, StringRef moduleName,
                                StringRef direction, ArrayAttr names,
                                TypeRange types) {
  if (!names || names.size() != types.size())
    return op.emitOpError() << "has " << (names ? names.size() : 0) << " "
                            << direction << " port names for " << types.size()
                            << " " << direction << " ports";

  for (auto [nameAttr, type] : llvm::zip(names, types)) {
    auto name = llvm::dyn_cast<StringAttr>(nameAttr);
    if (!name || name.getValue().empty())
      return op.emitOpError()
             << "has an " << direction << " port without a name";
    auto intType = hw::type_dyn_cast<IntegerType>(type);
    // The type as IR text, without the quotes a diagnostic would add.
    auto getTypeText = [type = type] {
      std::string text;
      llvm::raw_string_ostream(text) << type;
      return text;
    };
    if (!intType || intType.getWidth() == 0)
      return op.emitOpError()
             << "port '" << name.getValue() << "' of hardware module '"
             << moduleName << "' has type " << getTypeText()
             << ", which a Verilator model cannot hold: its ports are "
                "integers of one bit or more";
    if (type != intType && isConvertedVerilatorPort(intType))
      return op.emitOpError()
             << "port '" << name.getValue() << "' of hardware module '"
             << moduleName << "' has type " << getTypeText()
             << ", whose value passes to or from the model converted, which "
                "'systemc.convert' does not do through a type alias: give "
                "the port type "
             << intType << " itself";
    std::string member = getVerilatorMemberName(name.getValue());
    if (isVerilatorModelMacro(member))
      return op.emitOpError()
             << "port '" << name.getValue() << "' of hardware module '"
             << moduleName << "' is the member '" << member
             << "' of its Verilator model, which no C++ reaches: '" << member
             << "' is a macro of the headers the model's header sees; "
                "rename the port";
  }
  return success();
}

FailureOr<VerilatedInstanceSite> trelm::systemc::checkVerilatedInstance(
    InteropVerilatedOp op, SymbolTableCollection *symbols, bool checkModule) {
  StringAttr instanceNameAttr = op.getInstanceNameAttr();
  FlatSymbolRefAttr moduleNameAttr = op.getModuleNameAttr();
  if (!instanceNameAttr || !moduleNameAttr)
    return op.emitOpError("needs an instance name and a hardware module");
  StringRef moduleName = moduleNameAttr.getValue();

  // The owner is the nearest enclosing `systemc.module`, reached without
  // crossing an operation isolated from above (a `systemc.cpp.func`, say),
  // which could not reach the module's members.
  Operation *member = op;
  Operation *parent = op->getParentOp();
  while (parent && !llvm::isa<SCModuleOp>(parent) &&
         !parent->hasTrait<OpTrait::IsIsolatedFromAbove>()) {
    member = parent;
    parent = parent->getParentOp();
  }
  auto module = llvm::dyn_cast_or_null<SCModuleOp>(parent);
  if (!module) {
    InFlightDiagnostic diag =
        op.emitOpError()
        << "instance '" << instanceNameAttr.getValue()
        << "' of hardware module '" << moduleName
        << "' must be inside a 'systemc.module', which owns the generated "
           "model";
    if (parent && parent->getParentOfType<SCModuleOp>())
      diag.attachNote(parent->getLoc())
          << "'" << parent->getName()
          << "' is isolated from the module around it";
    return diag;
  }
  if (member == op.getOperation())
    return op.emitOpError()
           << "instance '" << instanceNameAttr.getValue()
           << "' of hardware module '" << moduleName
           << "' must be inside a constructor, destructor or member function "
              "of its 'systemc.module', where it is evaluated";

  if (!checkModule)
    return VerilatedInstanceSite{module, member,
                                 getVerilatorClassName(moduleName)};
  // The ports must be those of the hardware module. Verified IR has been
  // checked already; a caller may hand over IR that has not.
  if (symbols && failed(op.verifySymbolUses(*symbols)))
    return failure();
  if (!isCppIdentifier(moduleName))
    return op.emitOpError()
           << "hardware module name '" << moduleName
           << "' is no C++ identifier, so its Verilator model has no class "
              "name";

  if (failed(checkPorts(op, moduleName, "input", op.getInputNamesAttr(),
                        op.getInputs().getTypes())) ||
      failed(checkPorts(op, moduleName, "output", op.getResultNamesAttr(),
                        op.getResultTypes())))
    return failure();

  return VerilatedInstanceSite{module, member,
                               getVerilatorClassName(moduleName)};
}
