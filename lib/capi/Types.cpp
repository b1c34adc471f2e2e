//===- Types.cpp - C API of the SystemC dialect's types -------------------===//
//
// A type is one line of the lists below, by the family its constructor and
// accessors belong to, and its declarations in systemc-c/SystemC.h; a type
// of a family of its own writes its constructor and accessors out, as the
// module type does.
//
//===----------------------------------------------------------------------===//

#include "systemc-c/SystemC.h"
#include "systemc/SystemCDialect.h"
#include "systemc/SystemCTypes.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Registration.h"
#include "mlir/CAPI/Support.h"
#include "llvm/ADT/SmallVector.h"

using namespace mlir;
using namespace trelm::systemc;

// Gives C callers plain functions over the dialect's types: tests, TypeIDs, registered names,
// constructors and accessors. Family macros stamp out most of them, and all build on
// SYSTEMC_CAPI_TYPE, which the module type uses too. Constructors pass their context through
// loaded() before they ask for a type. Accessors use cast, so a caller has to know the class of a
// handle, for example from its mlirTypeIsA test, before it reads a parameter.
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(SystemC, systemc, SystemCDialect)

/// The context of a new type, with the dialect loaded: a C host that builds
/// a type before it parses anything need not load it by hand.
static MLIRContext *loaded(MLIRContext *context) {
  // MLIR registers a dialect's types when the dialect is loaded, and get() on an unregistered type
  // is a fatal error. A dialect that is already loaded is only looked up. The first load changes
  // the context, so it must not happen while that context runs work on several threads.
  context->getOrLoadDialect<SystemCDialect>();
  return context;
}

/// The test, the TypeID and the registered name of type class `Name`Type.
#define SYSTEMC_CAPI_TYPE(Name)                                                \
  bool mlirTypeIsASystemC##Name##Type(MlirType type) {                         \
    return isa<Name##Type>(unwrap(type));                                      \
  }                                                                            \
  MlirTypeID mlirSystemC##Name##TypeGetTypeID() {                              \
    return wrap(TypeID::get<Name##Type>());                                    \
  }                                                                            \
  MlirStringRef mlirSystemC##Name##TypeGetName() {                             \
    return wrap(Name##Type::name);                                             \
  }

/// A port or channel type carrying a base type.
#define SYSTEMC_CAPI_CHANNEL_TYPE(Name)                                        \
  SYSTEMC_CAPI_TYPE(Name)                                                      \
  MlirType mlirSystemC##Name##TypeGet(MlirType baseType) {                     \
    Type base = unwrap(baseType);                                              \
    return wrap(Name##Type::get(loaded(base.getContext()), base));             \
  }                                                                            \
  MlirType mlirSystemC##Name##TypeGetBaseType(MlirType type) {                 \
    return wrap(cast<Name##Type>(unwrap(type)).getBaseType());                 \
  }

/// A value type of a fixed width.
#define SYSTEMC_CAPI_WIDTH_TYPE(Name)                                          \
  SYSTEMC_CAPI_TYPE(Name)                                                      \
  MlirType mlirSystemC##Name##TypeGet(MlirContext ctx, unsigned width) {       \
    return wrap(Name##Type::get(loaded(unwrap(ctx)), width));                  \
  }                                                                            \
  unsigned mlirSystemC##Name##TypeGetWidth(MlirType type) {                    \
    return cast<Name##Type>(unwrap(type)).getWidth();                          \
  }

/// A type without parameters.
#define SYSTEMC_CAPI_SINGLETON_TYPE(Name)                                      \
  SYSTEMC_CAPI_TYPE(Name)                                                      \
  MlirType mlirSystemC##Name##TypeGet(MlirContext ctx) {                       \
    return wrap(Name##Type::get(loaded(unwrap(ctx))));                         \
  }

// Each line expands to five functions; Input, for instance, yields its test, TypeID, name,
// mlirSystemCInputTypeGet and mlirSystemCInputTypeGetBaseType. The constructor takes no context
// because it uses that of the base type, which therefore must not be null.
SYSTEMC_CAPI_CHANNEL_TYPE(Input)
SYSTEMC_CAPI_CHANNEL_TYPE(Output)
SYSTEMC_CAPI_CHANNEL_TYPE(InOut)
SYSTEMC_CAPI_CHANNEL_TYPE(Signal)
SYSTEMC_CAPI_CHANNEL_TYPE(Fifo)

SYSTEMC_CAPI_WIDTH_TYPE(Int)
SYSTEMC_CAPI_WIDTH_TYPE(UInt)
SYSTEMC_CAPI_WIDTH_TYPE(BigInt)
SYSTEMC_CAPI_WIDTH_TYPE(BigUInt)
SYSTEMC_CAPI_WIDTH_TYPE(BitVector)
SYSTEMC_CAPI_WIDTH_TYPE(LogicVector)

/// A fixed-point type: its modes are SystemC's, in SystemC's order, in C as
/// in the dialect.
#define SYSTEMC_CAPI_FIXED_TYPE(Name)                                          \
  SYSTEMC_CAPI_TYPE(Name)                                                      \
  MlirType mlirSystemC##Name##TypeGet(                                         \
      MlirContext ctx, unsigned width, int integerWidth,                       \
      MlirSystemCQuantization quantization, MlirSystemCOverflow overflow,      \
      unsigned saturatedBits) {                                                \
    return wrap(Name##Type::get(loaded(unwrap(ctx)), width, integerWidth,      \
                                FixedQuantization(quantization),               \
                                FixedOverflow(overflow), saturatedBits));      \
  }                                                                            \
  MlirType mlirSystemC##Name##TypeGetChecked(                                  \
      MlirLocation loc, unsigned width, int integerWidth,                      \
      MlirSystemCQuantization quantization, MlirSystemCOverflow overflow,      \
      unsigned saturatedBits) {                                                \
    Location location = unwrap(loc);                                           \
    loaded(location.getContext());                                             \
    return wrap(Name##Type::getChecked(                                        \
        [&] { return emitError(location); }, location.getContext(), width,     \
        integerWidth, FixedQuantization(quantization),                         \
        FixedOverflow(overflow), saturatedBits));                              \
  }                                                                            \
  unsigned mlirSystemC##Name##TypeGetWidth(MlirType type) {                    \
    return cast<Name##Type>(unwrap(type)).getWidth();                          \
  }                                                                            \
  int mlirSystemC##Name##TypeGetIntegerWidth(MlirType type) {                  \
    return cast<Name##Type>(unwrap(type)).getIntegerWidth();                   \
  }                                                                            \
  MlirSystemCQuantization mlirSystemC##Name##TypeGetQuantization(              \
      MlirType type) {                                                         \
    return MlirSystemCQuantization(                                            \
        cast<Name##Type>(unwrap(type)).getQuantization());                     \
  }                                                                            \
  MlirSystemCOverflow mlirSystemC##Name##TypeGetOverflow(MlirType type) {      \
    return MlirSystemCOverflow(cast<Name##Type>(unwrap(type)).getOverflow());  \
  }                                                                            \
  unsigned mlirSystemC##Name##TypeGetSaturatedBits(MlirType type) {            \
    return cast<Name##Type>(unwrap(type)).getSaturatedBits();                  \
  }

// The C enumerations are the dialect's, value for value.
static_assert(unsigned(FixedQuantization::rnd) == MlirSystemCQuantizationRnd &&
                  unsigned(FixedQuantization::trn_zero) ==
                      MlirSystemCQuantizationTrnZero,
              "the C quantisation modes are the dialect's");
// The fixed-point functions convert modes with bare casts, so a shifted enumerator would silently
// select another mode. Both assertions compare two modes of each enumeration; the order of the
// others has to be kept in step by hand when either side is edited.
static_assert(unsigned(FixedOverflow::sat) == MlirSystemCOverflowSat &&
                  unsigned(FixedOverflow::wrap_sm) == MlirSystemCOverflowWrapSm,
              "the C overflow modes are the dialect's");

// No parameters means one instance per context, so repeated calls with the same context return
// equal handles. The base class tests can also accept width types, as printType in the dialect
// relies on; a host that needs the exact class should compare TypeIDs.
SYSTEMC_CAPI_SINGLETON_TYPE(IntBase)
SYSTEMC_CAPI_SINGLETON_TYPE(UIntBase)
SYSTEMC_CAPI_SINGLETON_TYPE(Signed)
SYSTEMC_CAPI_SINGLETON_TYPE(Unsigned)
SYSTEMC_CAPI_SINGLETON_TYPE(BitVectorBase)
SYSTEMC_CAPI_SINGLETON_TYPE(LogicVectorBase)
SYSTEMC_CAPI_SINGLETON_TYPE(Logic)
SYSTEMC_CAPI_SINGLETON_TYPE(Event)

SYSTEMC_CAPI_FIXED_TYPE(Fixed)
SYSTEMC_CAPI_FIXED_TYPE(UFixed)

bool mlirTypeIsASystemCValueBaseType(MlirType type) {
  // Tests for membership of a whole family rather than for one concrete class, so no TypeID, name
  // or constructor goes with it here.
  return isa<ValueBaseType>(unwrap(type));
}

// Supplies the test, TypeID and name only; the constructor below takes a list of ports, which none
// of the family macros can express.
SYSTEMC_CAPI_TYPE(Module)

MlirType mlirSystemCModuleTypeGet(MlirContext ctx, MlirStringRef moduleName,
                                  intptr_t numPorts,
                                  const MlirStringRef *portNames,
                                  const MlirType *portTypes) {
  MLIRContext *context = loaded(unwrap(ctx));
  // Spelled out in full because both namespaces opened above have a nested detail, which would
  // make the short form ambiguous.
  llvm::SmallVector<trelm::systemc::detail::PortInfo> ports;
  // numPorts must not be negative: reserve takes an unsigned size, so -1 would become an enormous
  // request.
  ports.reserve(numPorts);
  // The two arrays run in parallel, and entry i of each makes port i: names a, b with types T0, T1
  // give (a, T0), (b, T1). With numPorts 0 neither array is read, so both may be null. StringAttr
  // copies the characters into the context, so the caller may free its strings after the call.
  for (intptr_t i = 0; i < numPorts; ++i)
    ports.push_back(
        {StringAttr::get(context, unwrap(portNames[i])), unwrap(portTypes[i])});
  // Types are uniqued, so the same name and the same ports in the same order give an equal handle
  // within one context.
  return wrap(ModuleType::get(
      context, StringAttr::get(context, unwrap(moduleName)), ports));
}

// The result points at characters owned by the context: the caller must not free it, and it stays
// valid while the context lives.
MlirStringRef mlirSystemCModuleTypeGetModuleName(MlirType type) {
  return wrap(cast<ModuleType>(unwrap(type)).getModuleName().getValue());
}

// This count is the exclusive upper bound for pos in the two functions below; a module without
// ports gives 0.
intptr_t mlirSystemCModuleTypeGetNumPorts(MlirType type) {
  return cast<ModuleType>(unwrap(type)).getPorts().size();
}

// pos is used as an index without a check here, so it must lie from 0 to the port count minus one:
// with three ports, 0, 1 or 2. The string belongs to the context.
MlirStringRef mlirSystemCModuleTypeGetPortName(MlirType type, intptr_t pos) {
  return wrap(cast<ModuleType>(unwrap(type)).getPorts()[pos].name.getValue());
}

// Uses the same index as the name accessor, so one pos gives the matching name and type; the same
// bounds apply.
MlirType mlirSystemCModuleTypeGetPortType(MlirType type, intptr_t pos) {
  return wrap(cast<ModuleType>(unwrap(type)).getPorts()[pos].type);
}
