//===- TypeTextCache.cpp - Remembered type bodies and printed forms -------===//

#include "TypeTextCache.h"

#include "systemc/SystemCTypes.h"

#include "mlir/IR/BuiltinDialect.h"
#include "mlir/IR/BuiltinTypeInterfaces.h"
#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/raw_ostream.h"

#include <mutex>
#include <shared_mutex>

using namespace mlir;
using namespace trelm::systemc;
using namespace trelm::systemc::detail;

//===----------------------------------------------------------------------===//
// What may be remembered
//===----------------------------------------------------------------------===//

bool TypeTextCache::mayRemember(StringRef body) {
  for (size_t i = 0, e = body.size(); i < e; ++i) {
    char c = body[i];
    // `#name` is an attribute alias; a dialect attribute is no better, since
    // attributes nest what they like.
    if (c == '#')
      return false;
    if (c != '!')
      continue;
    // `!ns.name` is a dialect type; `!name` (and the `!ns<...>` and quoted
    // spellings, which are rare enough not to tell apart) may be an alias.
    size_t j = i + 1;
    while (j < e && (llvm::isAlnum(body[j]) || body[j] == '_' ||
                     body[j] == '$' || body[j] == '-'))
      ++j;
    if (j == i + 1 || j == e || body[j] != '.')
      return false;
    i = j;
  }
  return true;
}

/// Whether `type` is made of our types and of builtin types only, the
/// builtin opaque type (a type of an unregistered dialect) excepted, and
/// carries no attribute and no type of its own asm interface. Such a type
/// means the same in any file of the context and prints the same under any
/// printing flags.
static bool isSelfContained(Type type) {
  if (auto module = llvm::dyn_cast<ModuleType>(type))
    return llvm::all_of(module.getPorts(), [](const PortInfo &port) {
      return isSelfContained(port.type);
    });
  if (Type base = getSignalBaseType(type))
    return isSelfContained(base);
  // The value types and `logic` nest nothing.
  if (llvm::isa<SystemCDialect>(type.getDialect()))
    return true;
  if (!llvm::isa<BuiltinDialect>(type.getDialect()) ||
      llvm::isa<OpaqueType, OpAsmTypeInterface>(type))
    return false;
  bool selfContained = true;
  type.walkImmediateSubElements([&](Attribute) { selfContained = false; },
                                [&](Type nested) {
                                  selfContained =
                                      selfContained && isSelfContained(nested);
                                });
  return selfContained;
}

/// Calls `fn` on every type nested in `type` (not on `type` itself).
static void forEachNestedType(Type type, llvm::function_ref<void(Type)> fn) {
  auto visit = [&](Type nested) {
    fn(nested);
    forEachNestedType(nested, fn);
  };
  if (auto module = llvm::dyn_cast<ModuleType>(type)) {
    for (const PortInfo &port : module.getPorts())
      visit(port.type);
    return;
  }
  if (Type base = getSignalBaseType(type))
    return visit(base);
  type.walkImmediateSubElements([](Attribute) {}, visit);
}

//===----------------------------------------------------------------------===//
// Parsed bodies
//===----------------------------------------------------------------------===//

Type TypeTextCache::lookupParsed(StringRef body) {
  std::shared_lock<llvm::sys::SmartRWMutex<true>> lock(parsedMutex);
  auto it = parsed.find(body);
  return it == parsed.end() ? Type() : it->second;
}

void TypeTextCache::rememberParsed(StringRef body, Type type) {
  if (!mayRemember(body) || !isSelfContained(type))
    return;
  std::unique_lock<llvm::sys::SmartRWMutex<true>> lock(parsedMutex);
  parsed.try_emplace(body, type);
}

//===----------------------------------------------------------------------===//
// Printed forms
//===----------------------------------------------------------------------===//

/// Whether any dialect loaded in the context, or the type itself, names an
/// alias for a type nested in `type`; the printer would then print that
/// alias in its place wherever aliases are printed.
static bool mayPrintNestedAlias(Type type) {
  SmallVector<const OpAsmDialectInterface *> interfaces;
  for (Dialect *dialect : type.getContext()->getLoadedDialects())
    if (auto *asmInterface =
            dialect->getRegisteredInterface<OpAsmDialectInterface>())
      interfaces.push_back(asmInterface);
  bool alias = false;
  std::string name;
  forEachNestedType(type, [&](Type nested) {
    for (const OpAsmDialectInterface *asmInterface : interfaces) {
      if (alias)
        return;
      name.clear();
      llvm::raw_string_ostream os(name);
      alias = asmInterface->getAlias(nested, os) !=
              OpAsmDialectInterface::AliasResult::NoAlias;
    }
  });
  return alias;
}

StringRef TypeTextCache::printedAlone(Type type) {
  {
    std::shared_lock<llvm::sys::SmartRWMutex<true>> lock(printedMutex);
    auto it = nestedText.find(type);
    if (it != nestedText.end())
      return it->second;
  }
  // Printed outside the lock: a nested module type comes back here.
  std::string text;
  llvm::raw_string_ostream os(text);
  type.print(os);
  std::unique_lock<llvm::sys::SmartRWMutex<true>> lock(printedMutex);
  auto [it, inserted] = nestedText.try_emplace(type);
  if (inserted)
    it->second = saveText(text);
  return it->second;
}

StringRef TypeTextCache::saveText(StringRef text) {
  char *copy = printedText.Allocate<char>(text.size());
  llvm::copy(text, copy);
  return StringRef(copy, text.size());
}

std::optional<StringRef> TypeTextCache::printedForm(Type type) {
  MLIRContext *ctx = type.getContext();
  llvm::hash_code registryHash = ctx->getRegistryHash();
  {
    std::shared_lock<llvm::sys::SmartRWMutex<true>> lock(printedMutex);
    auto it = printed.find(type);
    if (it != printed.end() && it->second.registryHash == registryHash)
      return it->second.text;
  }

  std::string text;
  bool printsAlike = isSelfContained(type) && !mayPrintNestedAlias(type);
  if (printsAlike) {
    // What the dialect's printer writes through MLIR's printer when no
    // nested type has an alias: a nested type prints as it prints alone.
    llvm::raw_string_ostream os(text);
    if (auto module = llvm::dyn_cast<ModuleType>(type)) {
      os << ModuleType::getMnemonic() << '<'
         << module.getModuleName().getValue() << '(';
      llvm::interleave(
          module.getPorts(), os,
          [&](const PortInfo &port) {
            os << port.name.getValue() << ": " << printedAlone(port.type);
          },
          ", ");
      os << ")>";
    } else {
      os << llvm::TypeSwitch<Type, StringRef>(type)
                .Case<InputType, InOutType, OutputType, SignalType>(
                    [](auto port) { return port.getMnemonic(); })
         << '<' << printedAlone(getSignalBaseType(type)) << '>';
    }
  }

  std::unique_lock<llvm::sys::SmartRWMutex<true>> lock(printedMutex);
  auto [it, inserted] =
      printed.try_emplace(type, PrintedForm{registryHash, std::nullopt});
  // Another thread may have made the same entry meanwhile.
  if (!inserted && it->second.registryHash == registryHash)
    return it->second.text;
  it->second = PrintedForm{registryHash, std::nullopt};
  if (printsAlike)
    it->second.text = saveText(text);
  return it->second.text;
}
