//===- ChannelTypes.td - Events and FIFOs ------------------*- tablegen -*-===//
//
// The types of SystemC's events and FIFO channels, the project's own
// additions to the dialect's types. They are registered after its first 18
// and read and written by their generated parsers and printers.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_CHANNELTYPES_TD
#define TRELM_SYSTEMC_CHANNELTYPES_TD

def EventType : SystemCType<"Event", "event"> {
  let summary = "a SystemC sc_event";
  let description = [{
    An event, `sc_core::sc_event`: a member event (`systemc.event`) or one
    of a channel's events (`systemc.signal.value_changed_event`,
    `systemc.fifo.data_written_event`, ...). C++ copies no event: a value of
    this type is used where it stands, by waits, notifications and
    sensitivity, and declares no variable.

    ```mlir
    !systemc.event
    ```
  }];
}

def FifoType : SystemCType<"Fifo", "fifo"> {
  let summary = "a SystemC sc_fifo<T> channel";
  let description = [{
    A FIFO channel `sc_core::sc_fifo<T>` carrying values of the base type:
    any type a signal carries.

    ```mlir
    !systemc.fifo<i8>
    ```
  }];
  let parameters = (ins "::mlir::Type":$baseType);
  let assemblyFormat = "`<` $baseType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$baseType), [{
      return $_get(baseType.getContext(), baseType);
    }]>
  ];
}

#endif // TRELM_SYSTEMC_CHANNELTYPES_TD
