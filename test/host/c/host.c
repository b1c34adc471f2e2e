//===- host.c - A host in C that emits a SystemC model --------------------===//
//
// Reads a model, checks one of its port types against one built here,
// verifies the model and writes it as a SystemC C++ header, all through the
// C API of the installed package. On any failure the header is left as it
// was.
//
//   systemc-host-c model.mlir model.h
//
//===----------------------------------------------------------------------===//

#include "systemc-c/ExportSystemC.h"
#include "systemc-c/Registration.h"
#include "systemc-c/SystemC.h"

#include "mlir-c/BuiltinAttributes.h"
#include "mlir-c/IR.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/// A growing text that the emitter's callback appends to.
typedef struct {
  char *data;
  size_t size;
  int failed;
} Text;

static void append(MlirStringRef piece, void *userData) {
  Text *text = (Text *)userData;
  char *grown = realloc(text->data, text->size + piece.length + 1);
  if (!grown) {
    text->failed = 1;
    return;
  }
  memcpy(grown + text->size, piece.data, piece.length);
  text->data = grown;
  text->size += piece.length;
  text->data[text->size] = '\0';
}

static void printType(MlirStringRef piece, void *userData) {
  fwrite(piece.data, 1, piece.length, (FILE *)userData);
}

/// The first operation named `name` in `block` whose `sym_name` is
/// `symbol`, or a null operation.
static MlirOperation findSymbol(MlirBlock block, const char *name,
                                const char *symbol) {
  for (MlirOperation op = mlirBlockGetFirstOperation(block);
       !mlirOperationIsNull(op); op = mlirOperationGetNextInBlock(op)) {
    MlirIdentifier opName = mlirOperationGetName(op);
    MlirAttribute symName = mlirOperationGetAttributeByName(
        op, mlirStringRefCreateFromCString("sym_name"));
    if (mlirStringRefEqual(mlirIdentifierStr(opName),
                           mlirStringRefCreateFromCString(name)) &&
        !mlirAttributeIsNull(symName) &&
        mlirStringRefEqual(mlirStringAttrGetValue(symName),
                           mlirStringRefCreateFromCString(symbol)))
      return op;
  }
  MlirOperation none = {NULL};
  return none;
}

static int emit(MlirContext ctx, const char *input, const char *output) {
  MlirModule module =
      mlirModuleCreateParseFromFile(ctx, mlirStringRefCreateFromCString(input));
  // The parser has said why.
  if (mlirModuleIsNull(module))
    return 1;
  MlirOperation moduleOp = mlirModuleGetOperation(module);
  if (!mlirOperationVerify(moduleOp)) {
    mlirModuleDestroy(module);
    return 1;
  }

  // The counter's value port is an 8-bit unsigned sc_out.
  MlirType value = mlirSystemCOutputTypeGet(mlirSystemCUIntTypeGet(ctx, 8));
  MlirOperation counter =
      findSymbol(mlirModuleGetBody(module), "systemc.module", "counter");
  if (!mlirOperationIsNull(counter)) {
    MlirBlock body =
        mlirRegionGetFirstBlock(mlirOperationGetRegion(counter, 0));
    MlirType port = mlirValueGetType(mlirBlockGetArgument(body, 2));
    fprintf(stderr, "counter's value port: ");
    mlirTypePrint(port, printType, stderr);
    fprintf(stderr,
            mlirTypeEqual(port, value) ? ", as built\n" : ", not as built\n");
  }

  Text header = {NULL, 0, 0};
  int status = 1;
  if (mlirLogicalResultIsSuccess(mlirExportSystemC(module, append, &header)) &&
      !header.failed) {
    FILE *file = fopen(output, "w");
    if (file) {
      status = fwrite(header.data, 1, header.size, file) != header.size;
      status |= fclose(file) != 0;
    }
    if (status)
      fprintf(stderr, "cannot write %s\n", output);
  }
  free(header.data);
  mlirModuleDestroy(module);
  return status;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s model.mlir model.h\n", argv[0]);
    return 2;
  }
  MlirContext ctx = mlirContextCreate();
  MlirDialectRegistry registry = mlirDialectRegistryCreate();
  mlirRegisterSystemCDialects(registry);
  mlirContextAppendDialectRegistry(ctx, registry);
  mlirDialectRegistryDestroy(registry);

  int status = emit(ctx, argv[1], argv[2]);
  mlirContextDestroy(ctx);
  return status;
}
