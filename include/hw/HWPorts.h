//===- HWPorts.h - Port records of hardware modules -------------*- C++ -*-===//

#ifndef TRELM_HW_HWPORTS_H
#define TRELM_HW_HWPORTS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/Hashing.h"
#include "llvm/ADT/SmallVector.h"

namespace trelm {
namespace hw {

/// A port of a module: its name, type and direction.
struct ModulePort {
  enum Direction { Input = 0, Output = 1, InOut = 2 };

  mlir::StringAttr name;
  mlir::Type type;
  Direction dir = Input;
};

inline bool operator==(const ModulePort &lhs, const ModulePort &rhs) {
  return lhs.name == rhs.name && lhs.type == rhs.type && lhs.dir == rhs.dir;
}

inline llvm::hash_code hash_value(const ModulePort &port) {
  return llvm::hash_combine(port.name, port.type, port.dir);
}

/// A port record as module-like operations report it. Fields beyond the
/// name, type and direction stay at their defaults unless a module sets them.
struct PortInfo : public ModulePort {
  /// The port's position among the module's arguments or results.
  size_t argNum = ~size_t(0);
  /// The port's attributes.
  mlir::DictionaryAttr attrs;
  /// Where the port was declared.
  mlir::LocationAttr loc;

  llvm::StringRef getName() const {
    return name ? name.getValue() : llvm::StringRef();
  }
  bool isInput() const { return dir == Input; }
  bool isOutput() const { return dir == Output; }
  bool isInOut() const { return dir == InOut; }
};

/// The ports of a module, in their stored order.
class ModulePortInfo {
public:
  using iterator = llvm::SmallVectorImpl<PortInfo>::iterator;
  using const_iterator = llvm::SmallVectorImpl<PortInfo>::const_iterator;

  ModulePortInfo() = default;
  explicit ModulePortInfo(llvm::ArrayRef<PortInfo> ports)
      : ports(ports.begin(), ports.end()) {}

  iterator begin() { return ports.begin(); }
  iterator end() { return ports.end(); }
  const_iterator begin() const { return ports.begin(); }
  const_iterator end() const { return ports.end(); }
  size_t size() const { return ports.size(); }
  bool empty() const { return ports.empty(); }
  const PortInfo &at(size_t index) const { return ports[index]; }
  llvm::ArrayRef<PortInfo> getPorts() const { return ports; }

private:
  llvm::SmallVector<PortInfo> ports;
};

} // namespace hw
} // namespace trelm

#endif // TRELM_HW_HWPORTS_H
