//===- Passes.td - Transformations of SystemC models -------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_PASSES_TD
#define TRELM_SYSTEMC_PASSES_TD

include "mlir/Pass/PassBase.td"

def LowerInteropVerilated
    : Pass<"systemc-lower-interop", "::mlir::ModuleOp"> {
  let summary = "Lower instances of Verilator-generated models to C++ "
                "operations";
  let description = [{
    Rewrites every `systemc.interop.verilated` inside a `systemc.module` into
    the dialect's C++ operations on the Verilator model `VM` of hardware
    module `M`:

    - a member variable of the module holding a `!emitc.ptr<!emitc.opaque<"VM">>`,
      set in the constructor (created if missing) to `new VM("<instance>")`,
      so that the model's own messages name the instance, and finalised
      (`final()`) and deleted in the destructor (created if missing);
    - at the operation's place, the inputs assigned to the model's port
      members (named as Verilator names them: a character that cannot stand
      in a C++ identifier becomes `__0` and its hex code, a word Verilator
      reserves (most C++ keywords, `vector`, `sc_signal`, `sensitive`, ...)
      gets the prefix `__SYM__`; a port whose member is an object-like macro
      of the headers, `F_OK` say, is an error), a call of `eval()`, and each output that is
      used copied into a fresh variable, which replaces the operation's
      result; an output that the model holds as a plain C++ integer and
      that one `systemc.signal.write` writes, in the same block or nested in
      an operation of it, is the model's member itself there, with no copy
      (nothing evaluates the model between the two);
    - after the model's creation, a `systemc.trace.verilated` into each
      `systemc.trace.file` that takes the models' signals (`verilated`), as
      the emitter traces the instance's model;
    - a top-level `emitc.include "VM.h"` before the first module.

    A model holds the bits of a port unsigned, with the bits above its width
    clear. A signless or signed port of a width that no C++ integer has
    (`si12`) goes in through `systemc.convert` to the unsigned integer of its
    width (`ui12`) and comes out through the conversion back, which extends
    its sign; other ports of up to 64 bits are assigned and copied as they
    are. A port of more than 64 bits is Verilator's `VlWide<W>` of 32-bit
    words, least significant first: it is copied through the words of an
    `sc_bv` of its width (`get_word`, `set_word`) and `emitc.subscript`, the
    value converted to and from the `sc_bv`.

    Each operation gets a model object of its own. The names introduced
    clash with no name declared in the module. A port that a Verilator model
    has no member for (no integer, or zero bits), a port behind a type alias
    that passes through a conversion (which `systemc.convert` does not do
    through an alias), and an operation outside any `systemc.module`, are
    errors at the operation; the IR is then left unchanged.

    ```mlir
    %p.odd = systemc.interop.verilated "p" @Parity (data: %d: i8) -> (odd: i1)
    ```
    becomes, at that place,
    ```mlir
    %0 = systemc.cpp.member_access %p_model arrow "data" : (!emitc.ptr<!emitc.opaque<"VParity">>) -> i8
    systemc.cpp.assign %0 = %d : i8
    %1 = systemc.cpp.member_access %p_model arrow "eval" : (!emitc.ptr<!emitc.opaque<"VParity">>) -> (() -> ())
    systemc.cpp.call_indirect %1() : () -> ()
    %2 = systemc.cpp.member_access %p_model arrow "odd" : (!emitc.ptr<!emitc.opaque<"VParity">>) -> i1
    %p_odd = systemc.cpp.variable %2 : i1
    ```
  }];
  let dependentDialects = ["::mlir::emitc::EmitCDialect"];
}

#endif // TRELM_SYSTEMC_PASSES_TD
