//===- capi.c - The C API of the SystemC dialect, from C ------------------===//
//
// Compiled as C. Builds every type of the dialect, parses, verifies, lowers
// and emits models, and reports what it could not emit.
//
//===----------------------------------------------------------------------===//

// RUN: systemc-capi-test 2>&1 | FileCheck %s

// mkdtemp, which C alone lacks.
#define _POSIX_C_SOURCE 200809L

#include "systemc-c/ExportSystemC.h"
#include "systemc-c/Passes.h"
#include "systemc-c/Registration.h"
#include "systemc-c/SystemC.h"

#include "mlir-c/BuiltinTypes.h"
#include "mlir-c/Diagnostics.h"
#include "mlir-c/IR.h"
#include "mlir-c/Pass.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Failed checks are counted rather than ending the run, so one run reports them all; main turns a
// count above zero into exit status 1.
static int failures = 0;

// Evaluates the condition exactly once, which matters because some conditions do the work
// themselves, such as running the pass manager or creating a directory. The do-while makes it a
// single statement, so it can be the body of a loop without braces.
#define EXPECT(cond)                                                           \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #cond);      \
      ++failures;                                                              \
    }                                                                          \
  } while (0)

/// Text gathered from callbacks.
typedef struct {
  // Holds at most 8191 characters, as the last byte is kept for the terminator.
  char text[8192];
  size_t size;
  // Counts every callback, even one whose text no longer fits, so that testExport can tell an
  // export that wrote nothing from one that wrote something.
  int calls;
} Buffer;

// A string callback that collects into the Buffer passed as user data. Text beyond the capacity is
// dropped without an error, so a search in a long output sees only its beginning.
static void append(MlirStringRef piece, void *userData) {
  Buffer *buffer = (Buffer *)userData;
  ++buffer->calls;
  // The size never exceeds 8191, so this cannot wrap below zero. With 8190 characters stored the
  // room is 1, and a piece of 5 is cut to 1; after that each piece adds nothing.
  size_t room = sizeof(buffer->text) - 1 - buffer->size;
  size_t length = piece.length < room ? piece.length : room;
  memcpy(buffer->text + buffer->size, piece.data, length);
  buffer->size += length;
  // Pieces come with a length and need not end in a null, yet the readers use strcmp and strstr,
  // so the terminator is renewed after each piece.
  buffer->text[buffer->size] = '\0';
}

// Writes by length, since the piece need not be null-terminated as a `%s` would require.
static void printToStdout(MlirStringRef piece, void *userData) {
  (void)userData;
  fwrite(piece.data, 1, piece.length, stdout);
}

// The result points into `buffer`, so it holds only until the buffer is used again; a caller that
// needs two texts at once needs two buffers. The call count is not reset.
static const char *typeText(MlirType type, Buffer *buffer) {
  buffer->size = 0;
  buffer->text[0] = '\0';
  mlirTypePrint(type, append, buffer);
  return buffer->text;
}

// The reference borrows `text` without copying it, so the string must outlive each use of the
// result.
static MlirStringRef ref(const char *text) {
  return mlirStringRefCreateFromCString(text);
}

// Lengths are compared first, so that a mere prefix does not pass and strncmp never reads past the
// end of `text`, which may lack a terminator.
static int equals(MlirStringRef text, const char *expected) {
  return text.length == strlen(expected) &&
         strncmp(text.data, expected, text.length) == 0;
}

// Returning success marks the diagnostic as handled, so it is not passed on to another handler. It
// goes to stdout, like the tests' other expected output, because FileCheck matches the order of
// the two and stderr is buffered differently.
static MlirLogicalResult printDiagnostic(MlirDiagnostic diagnostic,
                                         void *userData) {
  (void)userData;
  printf("diagnostic: ");
  mlirDiagnosticPrint(diagnostic, printToStdout, NULL);
  printf("\n");
  return mlirLogicalResultSuccess();
}

/// A context with the tools' dialects registered and none loaded.
static MlirContext createContext(void) {
  MlirContext ctx = mlirContextCreate();
  // Appending copies the registry's entries into the context, which is why the registry can be
  // destroyed at once. The context itself belongs to the caller.
  MlirDialectRegistry registry = mlirDialectRegistryCreate();
  mlirRegisterSystemCDialects(registry);
  mlirContextAppendDialectRegistry(ctx, registry);
  mlirDialectRegistryDestroy(registry);
  return ctx;
}

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

typedef bool (*TypeTest)(MlirType);

/// The tests of the classes, in the order of the cases below; the last one
/// is the sc_value_base family, which has no type of its own.
static const TypeTest tests[] = {
    mlirTypeIsASystemCInputType,         mlirTypeIsASystemCOutputType,
    mlirTypeIsASystemCInOutType,         mlirTypeIsASystemCSignalType,
    mlirTypeIsASystemCIntType,           mlirTypeIsASystemCUIntType,
    mlirTypeIsASystemCBigIntType,        mlirTypeIsASystemCBigUIntType,
    mlirTypeIsASystemCBitVectorType,     mlirTypeIsASystemCLogicVectorType,
    mlirTypeIsASystemCIntBaseType,       mlirTypeIsASystemCUIntBaseType,
    mlirTypeIsASystemCSignedType,        mlirTypeIsASystemCUnsignedType,
    mlirTypeIsASystemCBitVectorBaseType, mlirTypeIsASystemCLogicVectorBaseType,
    mlirTypeIsASystemCLogicType,         mlirTypeIsASystemCModuleType,
    mlirTypeIsASystemCEventType,         mlirTypeIsASystemCFifoType,
    mlirTypeIsASystemCFixedType,         mlirTypeIsASystemCUFixedType,
    mlirTypeIsASystemCValueBaseType};
// An enum, because in C a `const int` is not a constant expression. There are 23 tests, so
// kValueBase below is index 22.
enum { kNumTests = sizeof(tests) / sizeof(tests[0]) };
enum { kValueBase = kNumTests - 1 };

// One row of the table in testTypes. A row's position is also the index of its own test in
// `tests`, so the two lists must be kept in the same order.
typedef struct {
  MlirType type;
  // Used in both directions: the type must print as this text, and the text must parse to the
  // type.
  const char *text;
  MlirTypeID typeID;
  MlirStringRef name;
  /// The tests that hold besides the case's own (indices into `tests`): a
  /// base class holds for the fixed-width types derived from it.
  int alsoA[2];
} TypeCase;

/// Each of SystemC's modes in C is the dialect's mode of the same name, and
/// the checked constructors reject what makes no type.
static void testFixedPointModes(MlirContext ctx) {
  // Both lists are indexed by the value of the C enum, so they must keep its order; a mode added
  // to the enum needs its name at the same place here.
  static const char *const quantizations[] = {
      "rnd",      "rnd_zero", "rnd_min_inf", "rnd_inf",
      "rnd_conv", "trn",      "trn_zero"};
  static const char *const overflows[] = {"sat", "sat_zero", "sat_sym", "wrap",
                                          "wrap_sm"};
  Buffer buffer = {{0}, 0, 0};
  char expected[64];
  for (int q = MlirSystemCQuantizationRnd; q <= MlirSystemCQuantizationTrnZero;
       ++q)
    for (int o = MlirSystemCOverflowSat; o <= MlirSystemCOverflowWrapSm; ++o) {
      // One saturated bit makes the printer write both modes even when they are the defaults `trn`
      // and `wrap`, which it would otherwise leave out. The type is the signed one because
      // `wrap_sm` is refused for the unsigned one.
      MlirType type = mlirSystemCFixedTypeGet(
          ctx, 12, 3, (MlirSystemCQuantization)q, (MlirSystemCOverflow)o, 1);
      snprintf(expected, sizeof(expected), "!systemc.fixed<12, 3, %s, %s, 1>",
               quantizations[q], overflows[o]);
      const char *printed = typeText(type, &buffer);
      if (strcmp(printed, expected) != 0) {
        fprintf(stderr, "modes %d, %d print as %s, expected %s\n", q, o,
                printed, expected);
        ++failures;
      }
    }

  MlirLocation loc = mlirLocationUnknownGet(ctx);
  // The text names no modes, so this also checks that the parser's defaults are `trn`, `wrap` and
  // 0. Types are unique within a context, so equal parameters give the same type.
  EXPECT(mlirTypeEqual(
      mlirSystemCUFixedTypeGetChecked(loc, 8, 4, MlirSystemCQuantizationTrn,
                                      MlirSystemCOverflowWrap, 0),
      mlirTypeParseGet(ctx, ref("!systemc.ufixed<8, 4>"))));
  // CHECK: diagnostic: {{.*}}no overflow mode wrap_sm
  // CHECK: diagnostic: {{.*}}at least one bit
  // CHECK: diagnostic: SystemC has no quantisation mode 7
  MlirDiagnosticHandlerID handler =
      mlirContextAttachDiagnosticHandler(ctx, printDiagnostic, NULL, NULL);
  // The three rejected calls must stay in the order of the CHECK lines above, as each prints one
  // diagnostic. This one fails only for being unsigned: the same arguments make a valid signed
  // type.
  EXPECT(mlirTypeIsNull(mlirSystemCUFixedTypeGetChecked(
      loc, 8, 4, MlirSystemCQuantizationTrn, MlirSystemCOverflowWrapSm, 0)));
  EXPECT(mlirTypeIsNull(mlirSystemCFixedTypeGetChecked(
      loc, 0, 0, MlirSystemCQuantizationTrn, MlirSystemCOverflowWrap, 0)));
  // One past the last mode is 7, a number that no mode has; the cast is needed because the enum
  // has no name for it.
  EXPECT(mlirTypeIsNull(mlirSystemCFixedTypeGetChecked(
      loc, 8, 0, (MlirSystemCQuantization)(MlirSystemCQuantizationTrnZero + 1),
      MlirSystemCOverflowWrap, 0)));
  // The context belongs to the caller, so the handler is taken off again and covers only the
  // failures expected here.
  mlirContextDetachDiagnosticHandler(ctx, handler);
}

static void testTypes(void) {
  // A bare context, with no dialect registry: parsing the texts below works only because
  // constructors have run before it.
  MlirContext ctx = mlirContextCreate();
  // The constructors load the dialect.
  MlirType i1 = mlirIntegerTypeGet(ctx, 1);
  MlirType u8 = mlirSystemCUIntTypeGet(ctx, 8);
  // Names and types are parallel arrays; entry i of both describes port i, and the count of 2
  // passed below must match their lengths.
  MlirStringRef portNames[] = {ref("clk"), ref("value")};
  MlirType portTypes[] = {mlirSystemCInputTypeGet(i1),
                          mlirSystemCOutputTypeGet(u8)};
  MlirType module =
      mlirSystemCModuleTypeGet(ctx, ref("counter"), 2, portNames, portTypes);

// `Name` is pasted into the names of the two C functions that give the class's type ID and its
// name. The braced index pair comes last and through `__VA_ARGS__`, since the preprocessor would
// split it at its comma.
#define CASE(Name, type, text, ...)                                            \
  {type, text, mlirSystemC##Name##TypeGetTypeID(),                             \
   mlirSystemC##Name##TypeGetName(), __VA_ARGS__}
  // The rows follow the order of `tests`, and the accessor checks further down pick them by
  // number, so a new row must not shift the others unnoticed. For example, Int is row 4 and also
  // passes test 10, its base class, and test 22, the value base; -1 stands for no further test.
  TypeCase cases[] = {
      CASE(Input, mlirSystemCInputTypeGet(i1), "!systemc.in<i1>", {-1, -1}),
      CASE(Output, mlirSystemCOutputTypeGet(u8),
           "!systemc.out<!systemc.uint<8>>", {-1, -1}),
      CASE(InOut,
           mlirSystemCInOutTypeGet(mlirSystemCLogicVectorTypeGet(ctx, 4)),
           "!systemc.inout<!systemc.lv<4>>", {-1, -1}),
      CASE(Signal, mlirSystemCSignalTypeGet(i1), "!systemc.signal<i1>",
           {-1, -1}),
      CASE(Int, mlirSystemCIntTypeGet(ctx, 32), "!systemc.int<32>",
           {10, kValueBase}),
      CASE(UInt, u8, "!systemc.uint<8>", {11, kValueBase}),
      CASE(BigInt, mlirSystemCBigIntTypeGet(ctx, 128), "!systemc.bigint<128>",
           {12, kValueBase}),
      CASE(BigUInt, mlirSystemCBigUIntTypeGet(ctx, 65), "!systemc.biguint<65>",
           {13, kValueBase}),
      CASE(BitVector, mlirSystemCBitVectorTypeGet(ctx, 8), "!systemc.bv<8>",
           {14, -1}),
      CASE(LogicVector, mlirSystemCLogicVectorTypeGet(ctx, 4), "!systemc.lv<4>",
           {15, -1}),
      CASE(IntBase, mlirSystemCIntBaseTypeGet(ctx), "!systemc.int_base",
           {kValueBase, -1}),
      CASE(UIntBase, mlirSystemCUIntBaseTypeGet(ctx), "!systemc.uint_base",
           {kValueBase, -1}),
      CASE(Signed, mlirSystemCSignedTypeGet(ctx), "!systemc.signed",
           {kValueBase, -1}),
      CASE(Unsigned, mlirSystemCUnsignedTypeGet(ctx), "!systemc.unsigned",
           {kValueBase, -1}),
      CASE(BitVectorBase, mlirSystemCBitVectorBaseTypeGet(ctx),
           "!systemc.bv_base", {-1, -1}),
      CASE(LogicVectorBase, mlirSystemCLogicVectorBaseTypeGet(ctx),
           "!systemc.lv_base", {-1, -1}),
      CASE(Logic, mlirSystemCLogicTypeGet(ctx), "!systemc.logic", {-1, -1}),
      CASE(Module, module,
           "!systemc.module<counter(clk: !systemc.in<i1>, value: "
           "!systemc.out<!systemc.uint<8>>)>",
           {-1, -1}),
      CASE(Event, mlirSystemCEventTypeGet(ctx), "!systemc.event", {-1, -1}),
      CASE(Fifo, mlirSystemCFifoTypeGet(u8), "!systemc.fifo<!systemc.uint<8>>",
           {-1, -1}),
      CASE(Fixed,
           mlirSystemCFixedTypeGet(ctx, 16, -2, MlirSystemCQuantizationRnd,
                                   MlirSystemCOverflowSat, 0),
           "!systemc.fixed<16, -2, rnd, sat>", {-1, -1}),
      CASE(UFixed,
           mlirSystemCUFixedTypeGet(ctx, 8, 10, MlirSystemCQuantizationTrn,
                                    MlirSystemCOverflowWrap, 3),
           "!systemc.ufixed<8, 10, trn, wrap, 3>", {-1, -1}),
  };
#undef CASE
  enum { kNumCases = sizeof(cases) / sizeof(cases[0]) };
  // There are 22 rows and kValueBase is 22: each test has a row of its own except the last, whose
  // family has no type.
  EXPECT((int)kNumCases == (int)kValueBase);

  Buffer buffer = {{0}, 0, 0};
  for (int i = 0; i < kNumCases; ++i) {
    TypeCase *c = &cases[i];
    const char *printed = typeText(c->type, &buffer);
    if (strcmp(printed, c->text) != 0) {
      fprintf(stderr, "type %d prints as %s, expected %s\n", i, printed,
              c->text);
      ++failures;
    }
    // The round trip back from text. Equality holds because the context keeps one instance of each
    // type.
    EXPECT(mlirTypeEqual(mlirTypeParseGet(ctx, ref(c->text)), c->type));
    EXPECT(mlirTypeIDEqual(mlirTypeGetTypeID(c->type), c->typeID));
    // "systemc." and the mnemonic, which the text has after "!systemc.".
    EXPECT(c->name.length > 8 && strncmp(c->name.data, "systemc.", 8) == 0 &&
           strncmp(c->text + 9, c->name.data + 8, c->name.length - 8) == 0);
    for (int t = 0; t < kNumTests; ++t) {
      // Every test runs on every type, 22 times 23 combinations, so a test that accepts too much
      // is caught as well as one that accepts too little. The -1 entries never equal `t`.
      bool expected = t == i || t == c->alsoA[0] || t == c->alsoA[1];
      if (tests[t](c->type) != expected) {
        // The test differed from `expected`, so its actual result is the negation.
        fprintf(stderr, "test %d on %s gives %d\n", t, c->text, !expected);
        ++failures;
      }
    }
  }
  // Builtin types are none of the dialect's.
  for (int t = 0; t < kNumTests; ++t)
    EXPECT(!tests[t](i1));

  // Accessors.
  EXPECT(mlirTypeEqual(mlirSystemCInputTypeGetBaseType(cases[0].type), i1));
  // The numbers are row positions in `cases`, and each accessor must get a type of its own class.
  EXPECT(mlirTypeEqual(mlirSystemCOutputTypeGetBaseType(cases[1].type), u8));
  EXPECT(mlirTypeEqual(mlirSystemCInOutTypeGetBaseType(cases[2].type),
                       mlirSystemCLogicVectorTypeGet(ctx, 4)));
  EXPECT(mlirTypeEqual(mlirSystemCSignalTypeGetBaseType(cases[3].type), i1));
  EXPECT(mlirSystemCIntTypeGetWidth(cases[4].type) == 32);
  EXPECT(mlirSystemCUIntTypeGetWidth(cases[5].type) == 8);
  EXPECT(mlirSystemCBigIntTypeGetWidth(cases[6].type) == 128);
  EXPECT(mlirSystemCBigUIntTypeGetWidth(cases[7].type) == 65);
  EXPECT(mlirSystemCBitVectorTypeGetWidth(cases[8].type) == 8);
  EXPECT(mlirSystemCLogicVectorTypeGetWidth(cases[9].type) == 4);
  EXPECT(equals(mlirSystemCModuleTypeGetModuleName(module), "counter"));
  EXPECT(mlirSystemCModuleTypeGetNumPorts(module) == 2);
  EXPECT(equals(mlirSystemCModuleTypeGetPortName(module, 1), "value"));
  EXPECT(
      mlirTypeEqual(mlirSystemCModuleTypeGetPortType(module, 1), portTypes[1]));
  // With a port count of 0 there are no arrays to read, so NULL is passed for both; the printed
  // form keeps its empty parentheses.
  MlirType empty = mlirSystemCModuleTypeGet(ctx, ref("leaf"), 0, NULL, NULL);
  EXPECT(mlirSystemCModuleTypeGetNumPorts(empty) == 0);
  EXPECT(strcmp(typeText(empty, &buffer), "!systemc.module<leaf()>") == 0);
  EXPECT(mlirTypeEqual(mlirSystemCFifoTypeGetBaseType(cases[19].type), u8));
  MlirType fixed = cases[20].type, ufixed = cases[21].type;
  EXPECT(mlirSystemCFixedTypeGetWidth(fixed) == 16);
  // A negative integer width puts the binary point above the top bit: 16 bits with an integer
  // width of -2 have 16 - (-2) = 18 fractional places.
  EXPECT(mlirSystemCFixedTypeGetIntegerWidth(fixed) == -2);
  EXPECT(mlirSystemCFixedTypeGetQuantization(fixed) ==
         MlirSystemCQuantizationRnd);
  EXPECT(mlirSystemCFixedTypeGetOverflow(fixed) == MlirSystemCOverflowSat);
  EXPECT(mlirSystemCFixedTypeGetSaturatedBits(fixed) == 0);
  EXPECT(mlirSystemCUFixedTypeGetWidth(ufixed) == 8);
  // An integer width above the total width is accepted too: with 8 bits and an integer width of
  // 10, the lowest bit is worth 2^(10-8) = 4.
  EXPECT(mlirSystemCUFixedTypeGetIntegerWidth(ufixed) == 10);
  EXPECT(mlirSystemCUFixedTypeGetQuantization(ufixed) ==
         MlirSystemCQuantizationTrn);
  EXPECT(mlirSystemCUFixedTypeGetOverflow(ufixed) == MlirSystemCOverflowWrap);
  EXPECT(mlirSystemCUFixedTypeGetSaturatedBits(ufixed) == 3);
  testFixedPointModes(ctx);

  mlirContextDestroy(ctx);
  // CHECK: types: 22 checked
  printf("types: %d checked\n", (int)kNumCases);
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

static void testRegistration(void) {
  MlirDialectHandle systemc = mlirGetDialectHandle__systemc__();
  EXPECT(equals(mlirDialectHandleGetNamespace(systemc), "systemc"));
  EXPECT(equals(mlirDialectHandleGetNamespace(mlirGetDialectHandle__hw__()),
                "hw"));

  // Loading the dialect loads no other, even with every dialect registered.
  MlirContext ctx = createContext();
  // A new context already has the builtin dialect loaded, so the check compares with a count taken
  // beforehand instead of a fixed number.
  intptr_t before = mlirContextGetNumLoadedDialects(ctx);
  mlirDialectHandleLoadDialect(systemc, ctx);
  EXPECT(mlirContextGetNumLoadedDialects(ctx) == before + 1);
  // Each of the tools' dialects loads by name.
  // CHECK: registered: arith cf emitc func hw systemc
  printf("registered:");
  // The order is that of the CHECK line. A dialect that does not load counts as no failure here;
  // its name is missing from the printed line and FileCheck rejects that.
  const char *names[] = {"arith", "cf", "emitc", "func", "hw", "systemc"};
  for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i)
    if (!mlirDialectIsNull(mlirContextGetOrLoadDialect(ctx, ref(names[i]))))
      printf(" %s", names[i]);
  printf("\n");
  mlirContextDestroy(ctx);
}

//===----------------------------------------------------------------------===//
// Parsing, verifying, lowering and emitting
//===----------------------------------------------------------------------===//

static const char *const kModel =
    "hw.module.extern @Parity(in data: ui8, out odd: i1)\n"
    "func.func private @helper(%a: i32) -> i32 {\n"
    "  %b = emitc.add %a, %a : (i32, i32) -> i32\n"
    "  cf.br ^done(%b : i32)\n"
    "^done(%r: i32):\n"
    "  return %r : i32\n"
    "}\n"
    "systemc.module @blink (%clk: !systemc.in<i1>, %led: !systemc.out<i1>,\n"
    "                       %data: !systemc.in<ui8>) {\n"
    "  %state = systemc.signal : !systemc.signal<i1>\n"
    "  %toggle = systemc.func {\n"
    "    %d = systemc.signal.read %data : !systemc.in<ui8>\n"
    "    %odd = systemc.interop.verilated \"parity\" @Parity (data: %d: ui8)"
    " -> (odd: i1)\n"
    "    systemc.signal.write %led, %odd : !systemc.out<i1>\n"
    "  }\n"
    "  systemc.ctor {\n"
    "    systemc.method %toggle\n"
    "    systemc.sensitive %clk : !systemc.in<i1>\n"
    "  }\n"
    "}\n";

// Takes one context through a series of exports, each under a printed label that FileCheck uses to
// find its part of the output. Steps and labels must therefore stay in the order of the CHECK
// lines.
static void testExport(void) {
  MlirContext ctx = createContext();
  // Stays attached until the context is destroyed, so the errors expected further down are printed
  // right under their labels.
  mlirContextAttachDiagnosticHandler(ctx, printDiagnostic, NULL, NULL);

  MlirModule module = mlirModuleCreateParse(ctx, ref(kModel));
  EXPECT(!mlirModuleIsNull(module));
  EXPECT(mlirOperationVerify(mlirModuleGetOperation(module)));

  // CHECK-LABEL: emitted:
  // CHECK:       #include <systemc>
  // CHECK:       #include "VParity.h"
  // CHECK:       int32_t helper(int32_t
  // CHECK:       class blink : public sc_core::sc_module {
  // CHECK:         sc_core::sc_in<bool> clk{"clk"};
  // CHECK:         VParity* parity_model{};
  // CHECK:           SC_METHOD(toggle);
  // CHECK:       };
  // CHECK-NEXT:  end of header
  printf("emitted:\n");
  EXPECT(mlirLogicalResultIsSuccess(
      mlirExportSystemC(module, printToStdout, NULL)));
  // Marks where the header stops, so that the CHECK-NEXT above proves nothing follows the class's
  // closing brace.
  printf("end of header\n");

  // The lowering pass, through MLIR's pass manager.
  mlirRegisterSystemCPasses();
  MlirPassManager pm = mlirPassManagerCreate(ctx);
  // The manager takes ownership of the pass, so only the manager is destroyed afterwards.
  mlirPassManagerAddOwnedPass(pm, mlirCreateSystemCLowerInteropVerilated());
  // The pass rewrites the module in place; the print and the second export below both see the
  // lowered form.
  EXPECT(mlirLogicalResultIsSuccess(
      mlirPassManagerRunOnOp(pm, mlirModuleGetOperation(module))));
  mlirPassManagerDestroy(pm);
  // CHECK-LABEL: lowered:
  // CHECK:       emitc.include "VParity.h"
  // CHECK-NOT:   systemc.interop.verilated
  // CHECK:       systemc.cpp.new
  // CHECK:       end of module
  printf("lowered:\n");
  mlirOperationPrint(mlirModuleGetOperation(module), printToStdout, NULL);
  printf("\nend of module\n");
  Buffer lowered = {{0}, 0, 0};
  EXPECT(
      mlirLogicalResultIsSuccess(mlirExportSystemC(module, append, &lowered)));
  // Only the first 8191 characters were kept, so the class line has to come within them.
  EXPECT(strstr(lowered.text, "class blink : public sc_core::sc_module {"));
  mlirModuleDestroy(module);

  // What the emitter has no rule for fails the whole header: the callback
  // sees nothing of it.
  // CHECK-LABEL: unemittable:
  // CHECK-NEXT:  diagnostic: 'arith.addi' has no C++ emission rule
  // CHECK-NEXT:  failed, 0 calls
  printf("unemittable:\n");
  // This source parses and verifies, which the check below confirms, so the failure can come only
  // from the export.
  module = mlirModuleCreateParse(
      ctx, ref("systemc.module @m (%out: !systemc.out<i32>) {\n"
               "  %f = systemc.func {\n"
               "    %one = emitc.literal \"1\" : i32\n"
               "    %two = arith.addi %one, %one : i32\n"
               "    systemc.signal.write %out, %two : !systemc.out<i32>\n"
               "  }\n"
               "}\n"));
  EXPECT(!mlirModuleIsNull(module));
  // Starts at zero calls and is used again for the unverified module at the end, so the count
  // printed there covers both exports.
  Buffer nothing = {{0}, 0, 0};
  MlirLogicalResult result = mlirExportSystemC(module, append, &nothing);
  printf("%s, %d calls\n",
         mlirLogicalResultIsFailure(result) ? "failed" : "succeeded",
         nothing.calls);
  mlirModuleDestroy(module);

  // Split output into a directory: the list names the files, the header
  // first and the list last.
  // CHECK-LABEL: split:
  // CHECK-NEXT:  succeeded
  // CHECK-NEXT:  blink.h
  // CHECK-NEXT:  blink-0.cpp
  // CHECK-NEXT:  blink.cmake
  // CHECK-NEXT:  blink.mk
  // CHECK-NEXT:  blink.files
  // CHECK-NEXT:  end of list
  printf("split:\n");
  // An array and not a pointer to a literal, because mkdtemp replaces the X characters in place;
  // from then on it holds the real directory name.
  char directory[] = "/tmp/capi-split-XXXXXX";
  EXPECT(mkdtemp(directory));
  // Parsed afresh, because the earlier module was lowered in place and then destroyed.
  module = mlirModuleCreateParse(ctx, ref(kModel));
  result = mlirExportSplitSystemC(module, ref(directory), ref("blink"), 0);
  printf("%s\n", mlirLogicalResultIsSuccess(result) ? "succeeded" : "failed");
  mlirModuleDestroy(module);
  // The directory name has 22 characters and the longest file name 11, so with the slash and the
  // terminator a path takes 35 bytes.
  char path[64];
  // Used for the cleanup: a file the export writes but this list omits would stay behind and keep
  // the directory from being removed.
  static const char *const kFiles[] = {"blink.h", "blink-0.cpp", "blink.cmake",
                                       "blink.mk", "blink.files"};
  snprintf(path, sizeof(path), "%s/blink.files", directory);
  FILE *list = fopen(path, "r");
  EXPECT(list);
  char line[64];
  // A failed check does not stop the test, so `list` may be NULL here. fgets keeps the newline and
  // fputs adds none, so the lines come out unchanged.
  while (list && fgets(line, sizeof(line), list))
    fputs(line, stdout);
  if (list)
    fclose(list);
  printf("end of list\n");
  for (size_t i = 0; i < sizeof(kFiles) / sizeof(kFiles[0]); ++i) {
    snprintf(path, sizeof(path), "%s/%s", directory, kFiles[i]);
    remove(path);
  }
  // Removing a directory succeeds only when it is empty, so this also shows that the export wrote
  // no files beyond those in `kFiles`.
  EXPECT(remove(directory) == 0);

  // A module built by hand is verified before anything is written.
  // CHECK-LABEL: unverified:
  // CHECK-NEXT:  diagnostic: 'systemc.signal' op expects parent op
  // 'systemc.module' CHECK-NEXT:  failed, 0 calls
  printf("unverified:\n");
  MlirLocation loc = mlirLocationUnknownGet(ctx);
  // Parsing would already have refused a signal outside a systemc.module, so the operation is
  // built directly, which runs no verifier.
  module = mlirModuleCreateEmpty(loc);
  MlirOperationState state = mlirOperationStateGet(ref("systemc.signal"), loc);
  MlirType signal = mlirSystemCSignalTypeGet(mlirIntegerTypeGet(ctx, 1));
  mlirOperationStateAddResults(&state, 1, &signal);
  // The block takes ownership of the new operation, so destroying the module frees it as well.
  mlirBlockAppendOwnedOperation(mlirModuleGetBody(module),
                                mlirOperationCreate(&state));
  result = mlirExportSystemC(module, append, &nothing);
  printf("%s, %d calls\n",
         mlirLogicalResultIsFailure(result) ? "failed" : "succeeded",
         nothing.calls);
  mlirModuleDestroy(module);

  // Comes last, since modules and types live in the context and must not be used after it.
  mlirContextDestroy(ctx);
}

int main(void) {
  testTypes();
  testRegistration();
  testExport();
  // With failures the closing "capi: ok" is never printed, so FileCheck fails too, even where a
  // pipe hides this program's exit status.
  if (failures) {
    fprintf(stderr, "%d checks failed\n", failures);
    return 1;
  }
  // CHECK: capi: ok
  printf("capi: ok\n");
  return 0;
}
