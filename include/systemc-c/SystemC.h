//===- SystemC.h - C API of the SystemC dialect -------------------*- C -*-===//
//
// The dialect handle and the dialect's types, in the style of MLIR's C API
// for its own dialects. Each type has a test (`mlirTypeIsASystemC<T>Type`),
// its TypeID and registered name, a constructor (`mlirSystemC<T>TypeGet`)
// and accessors of its parameters. Constructors load the dialect into the
// context if it is not loaded yet. An accessor takes only a type that its
// test accepts.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_C_SYSTEMC_H
#define TRELM_SYSTEMC_C_SYSTEMC_H

#include "mlir-c/IR.h"
#include "mlir-c/Support.h"

#ifdef __cplusplus
extern "C" {
#endif

MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(SystemC, systemc);

//===----------------------------------------------------------------------===//
// Port and channel types: !systemc.in<T>, out<T>, inout<T>, signal<T>
//===----------------------------------------------------------------------===//

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCInputType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCInputTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCInputTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCInputTypeGet(MlirType baseType);
MLIR_CAPI_EXPORTED MlirType mlirSystemCInputTypeGetBaseType(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCOutputType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCOutputTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCOutputTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCOutputTypeGet(MlirType baseType);
MLIR_CAPI_EXPORTED MlirType mlirSystemCOutputTypeGetBaseType(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCInOutType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCInOutTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCInOutTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCInOutTypeGet(MlirType baseType);
MLIR_CAPI_EXPORTED MlirType mlirSystemCInOutTypeGetBaseType(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCSignalType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCSignalTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCSignalTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCSignalTypeGet(MlirType baseType);
MLIR_CAPI_EXPORTED MlirType mlirSystemCSignalTypeGetBaseType(MlirType type);

//===----------------------------------------------------------------------===//
// Value types of a fixed width: !systemc.int<W>, uint<W>, bigint<W>,
// biguint<W>, bv<W>, lv<W>
//===----------------------------------------------------------------------===//

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCIntType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCIntTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCIntTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCIntTypeGet(MlirContext ctx,
                                                  unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCIntTypeGetWidth(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCUIntType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCUIntTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCUIntTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCUIntTypeGet(MlirContext ctx,
                                                   unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCUIntTypeGetWidth(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCBigIntType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCBigIntTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCBigIntTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCBigIntTypeGet(MlirContext ctx,
                                                     unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCBigIntTypeGetWidth(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCBigUIntType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCBigUIntTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCBigUIntTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCBigUIntTypeGet(MlirContext ctx,
                                                      unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCBigUIntTypeGetWidth(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCBitVectorType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCBitVectorTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCBitVectorTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCBitVectorTypeGet(MlirContext ctx,
                                                        unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCBitVectorTypeGetWidth(MlirType type);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCLogicVectorType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCLogicVectorTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCLogicVectorTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCLogicVectorTypeGet(MlirContext ctx,
                                                          unsigned width);
MLIR_CAPI_EXPORTED unsigned mlirSystemCLogicVectorTypeGetWidth(MlirType type);

//===----------------------------------------------------------------------===//
// Value types without parameters: !systemc.int_base, uint_base, signed,
// unsigned, bv_base, lv_base, logic
//
// As in C++, the test of a base class also holds for the types of a fixed
// width derived from it: mlirTypeIsASystemCIntBaseType holds for
// !systemc.int<W>, mlirTypeIsASystemCBitVectorBaseType for !systemc.bv<W>.
//===----------------------------------------------------------------------===//

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCIntBaseType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCIntBaseTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCIntBaseTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCIntBaseTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCUIntBaseType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCUIntBaseTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCUIntBaseTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCUIntBaseTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCSignedType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCSignedTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCSignedTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCSignedTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCUnsignedType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCUnsignedTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCUnsignedTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCUnsignedTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCBitVectorBaseType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCBitVectorBaseTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCBitVectorBaseTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCBitVectorBaseTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCLogicVectorBaseType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCLogicVectorBaseTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCLogicVectorBaseTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCLogicVectorBaseTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCLogicType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCLogicTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCLogicTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCLogicTypeGet(MlirContext ctx);

/// Whether `type` is one of the eight integer classes of SystemC's
/// sc_value_base family (int_base, uint_base, signed, unsigned and the four
/// of a fixed width derived from them). The family has no type of its own.
MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCValueBaseType(MlirType type);

//===----------------------------------------------------------------------===//
// Module type: !systemc.module<name(port: T, ...)>
//===----------------------------------------------------------------------===//

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCModuleType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCModuleTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCModuleTypeGetName(void);
/// The type of an instance of module `moduleName` with `numPorts` ports,
/// port `i` named `portNames[i]` of type `portTypes[i]`.
MLIR_CAPI_EXPORTED MlirType mlirSystemCModuleTypeGet(
    MlirContext ctx, MlirStringRef moduleName, intptr_t numPorts,
    const MlirStringRef *portNames, const MlirType *portTypes);
MLIR_CAPI_EXPORTED MlirStringRef
mlirSystemCModuleTypeGetModuleName(MlirType type);
MLIR_CAPI_EXPORTED intptr_t mlirSystemCModuleTypeGetNumPorts(MlirType type);
/// The name of port `pos` (below the number of ports).
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCModuleTypeGetPortName(MlirType type,
                                                                  intptr_t pos);
/// The type of port `pos` (below the number of ports).
MLIR_CAPI_EXPORTED MlirType mlirSystemCModuleTypeGetPortType(MlirType type,
                                                             intptr_t pos);

//===----------------------------------------------------------------------===//
// Events and FIFO channels: !systemc.event, !systemc.fifo<T>
//===----------------------------------------------------------------------===//

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCEventType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCEventTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCEventTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCEventTypeGet(MlirContext ctx);

MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCFifoType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCFifoTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCFifoTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType mlirSystemCFifoTypeGet(MlirType baseType);
MLIR_CAPI_EXPORTED MlirType mlirSystemCFifoTypeGetBaseType(MlirType type);

//===----------------------------------------------------------------------===//
// Fixed-point types: !systemc.fixed<W, I, Q, O, N>, ufixed<W, I, Q, O, N>
//===----------------------------------------------------------------------===//

/// SystemC's quantisation modes, SC_RND to SC_TRN_ZERO in SystemC's order.
enum MlirSystemCQuantization {
  MlirSystemCQuantizationRnd,
  MlirSystemCQuantizationRndZero,
  MlirSystemCQuantizationRndMinInf,
  MlirSystemCQuantizationRndInf,
  MlirSystemCQuantizationRndConv,
  MlirSystemCQuantizationTrn,
  MlirSystemCQuantizationTrnZero
};
typedef enum MlirSystemCQuantization MlirSystemCQuantization;

/// SystemC's overflow modes, SC_SAT to SC_WRAP_SM in SystemC's order.
enum MlirSystemCOverflow {
  MlirSystemCOverflowSat,
  MlirSystemCOverflowSatZero,
  MlirSystemCOverflowSatSym,
  MlirSystemCOverflowWrap,
  MlirSystemCOverflowWrapSm
};
typedef enum MlirSystemCOverflow MlirSystemCOverflow;

/// The fixed-point type of `width` bits, `integerWidth` of them before the
/// binary point, with the given modes and number of saturated bits (SystemC
/// writes `sc_fixed<16, 4>` for SC_TRN, SC_WRAP and 0). The parameters must
/// make a type; mlirSystemCFixedTypeGetChecked reports those that do not
/// (a width of 0, SC_WRAP_SM on an sc_ufixed) at `loc` and returns a null
/// type.
MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCFixedType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCFixedTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCFixedTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType
mlirSystemCFixedTypeGet(MlirContext ctx, unsigned width, int integerWidth,
                        MlirSystemCQuantization quantization,
                        MlirSystemCOverflow overflow, unsigned saturatedBits);
MLIR_CAPI_EXPORTED MlirType mlirSystemCFixedTypeGetChecked(
    MlirLocation loc, unsigned width, int integerWidth,
    MlirSystemCQuantization quantization, MlirSystemCOverflow overflow,
    unsigned saturatedBits);
MLIR_CAPI_EXPORTED unsigned mlirSystemCFixedTypeGetWidth(MlirType type);
MLIR_CAPI_EXPORTED int mlirSystemCFixedTypeGetIntegerWidth(MlirType type);
MLIR_CAPI_EXPORTED MlirSystemCQuantization
mlirSystemCFixedTypeGetQuantization(MlirType type);
MLIR_CAPI_EXPORTED MlirSystemCOverflow
mlirSystemCFixedTypeGetOverflow(MlirType type);
MLIR_CAPI_EXPORTED unsigned mlirSystemCFixedTypeGetSaturatedBits(MlirType type);

/// As the fixed-point type above, unsigned: `sc_ufixed`.
MLIR_CAPI_EXPORTED bool mlirTypeIsASystemCUFixedType(MlirType type);
MLIR_CAPI_EXPORTED MlirTypeID mlirSystemCUFixedTypeGetTypeID(void);
MLIR_CAPI_EXPORTED MlirStringRef mlirSystemCUFixedTypeGetName(void);
MLIR_CAPI_EXPORTED MlirType
mlirSystemCUFixedTypeGet(MlirContext ctx, unsigned width, int integerWidth,
                         MlirSystemCQuantization quantization,
                         MlirSystemCOverflow overflow, unsigned saturatedBits);
MLIR_CAPI_EXPORTED MlirType mlirSystemCUFixedTypeGetChecked(
    MlirLocation loc, unsigned width, int integerWidth,
    MlirSystemCQuantization quantization, MlirSystemCOverflow overflow,
    unsigned saturatedBits);
MLIR_CAPI_EXPORTED unsigned mlirSystemCUFixedTypeGetWidth(MlirType type);
MLIR_CAPI_EXPORTED int mlirSystemCUFixedTypeGetIntegerWidth(MlirType type);
MLIR_CAPI_EXPORTED MlirSystemCQuantization
mlirSystemCUFixedTypeGetQuantization(MlirType type);
MLIR_CAPI_EXPORTED MlirSystemCOverflow
mlirSystemCUFixedTypeGetOverflow(MlirType type);
MLIR_CAPI_EXPORTED unsigned
mlirSystemCUFixedTypeGetSaturatedBits(MlirType type);

#ifdef __cplusplus
}
#endif

#endif // TRELM_SYSTEMC_C_SYSTEMC_H
