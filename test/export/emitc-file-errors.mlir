// The bodies of the emitc.file operations asked for are written into the
// header: their names are taken at its file scope.
// RUN: systemc-translate --export-systemc --file-id=part %s -split-input-file -verify-diagnostics

emitc.file "part" {
  emitc.func @helper() {
    emitc.return
  }
}
emitc.file "part" {
  // expected-error @below {{'emitc.func' @helper: another 'emitc.file' written into the header defines the name at file scope}}
  emitc.func @helper() {
    emitc.return
  }
}

// -----

emitc.file "part" {
  emitc.global @shared : i32 = 0
}
// expected-error @below {{'emitc.func' @shared: the name is taken at file scope}}
emitc.func @shared() {
  emitc.return
}

// -----

emitc.file "part" {
  // expected-error @below {{'emitc.func' @std: MLIR's C++ emitter writes the name as it stands}}
  emitc.func @std() {
    emitc.return
  }
}
