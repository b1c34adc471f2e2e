//===- SystemCDialect.h - SystemC dialect declaration -----------*- C++ -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCDIALECT_H
#define TRELM_SYSTEMC_SYSTEMCDIALECT_H

#include "mlir/IR/Dialect.h"

#include <memory>

namespace trelm {
namespace systemc {
namespace detail {
class TypeTextCache;
} // namespace detail
} // namespace systemc
} // namespace trelm

#include "systemc/SystemCDialect.h.inc"

#endif // TRELM_SYSTEMC_SYSTEMCDIALECT_H
