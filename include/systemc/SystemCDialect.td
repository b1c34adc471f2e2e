//===- SystemCDialect.td - SystemC dialect definition ------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_SYSTEMCDIALECT_TD
#define TRELM_SYSTEMC_SYSTEMCDIALECT_TD

include "mlir/IR/OpBase.td"

def SystemC_Dialect : Dialect {
  let name = "systemc";
  let cppNamespace = "::trelm::systemc";
  let summary = "Types and operations to hold a SystemC model.";
  let description = [{
    The `systemc` dialect holds a SystemC (IEEE 1666) model as IR: modules
    with typed ports, signals, constructors and destructors, processes,
    sensitivity lists, sub-module instances and their port bindings,
    conversions between SystemC value types, the C++ constructs such a model
    needs, and instances of Verilator-generated models of hardware modules.

    ## Effects

    What MLIR's passes (DCE, canonicalisation, CSE) may do with an operation
    follows from the memory effects it declares. MLIR removes an unused
    operation whose effects are all reads; CSE merges such an operation only
    with an equal one in the same block, and only when nothing between them
    writes any resource or declares no effects at all. The dialect's
    operations that a process runs declare their effects in one scheme, on
    resources of their own (C++ classes in `systemc/SystemCOps.h`):

    - What a channel holds now, `ChannelResource`, is read by
      `systemc.signal.read`. A read is speculatable, an unused one is
      removed, and two reads of one channel merge when they stand in the
      same block with nothing between them that lets other processes run.
    - A request that the kernel carries out at the next update, or later,
      allocates in `UpdateRequestResource`: `systemc.signal.write`. That is
      neither a read, so the request is never removed, nor a write, so the
      reads around it still merge: what a read returns changes only at the
      update that follows the evaluation.
    - What the kernel keeps about processes and the simulation,
      `KernelResource`, is written by `systemc.sensitive.pos`,
      `systemc.sensitive.neg`, `systemc.sensitive.event`,
      `systemc.cthread`, `systemc.reset_signal_is`,
      `systemc.async_reset_signal_is`, `systemc.dont_initialize` and
      `systemc.stop`. What changes only what the kernel runs later, which
      nothing in this evaluation reads back, allocates in it, as a signal
      write does: the notifications and cancellation of events
      (`systemc.event.notify`, `.notify.delta`, `.notify.time`,
      `systemc.event.cancel`) and a method's next trigger
      (`systemc.next_trigger` and its forms). `systemc.event.triggered`
      reads it.
    - What a FIFO holds, `FifoResource`, is read and written by the
      accesses that do not wait (`systemc.fifo.nb_read`,
      `systemc.fifo.nb_write`), which change at once what the counts of the
      process's own accesses say, and read by those counts
      (`systemc.fifo.num_available`, `systemc.fifo.num_free`): a count
      merges with an equal one while no access stands between them.
    - What lets other processes run reads and writes every resource:
      `systemc.wait`, `systemc.wait.time`, `systemc.wait.pos`,
      `systemc.wait.neg`, `systemc.wait.cycles`, the waits on events
      (`systemc.wait.event`, `.any`, `.all`) and the accesses of a FIFO
      that may wait (`systemc.fifo.read`, `systemc.fifo.write`). No read
      merges or moves across one, nor across an operation that declares no
      effects, which MLIR takes to write anything: a call, an
      `emitc.verbatim`, most of EmitC's operations, and `systemc.cpp.loop`,
      `systemc.cpp.break` and `systemc.cpp.continue`, which change where
      the process goes on.
    - The events of channels (`systemc.signal.posedge_event`, ...,
      `systemc.fifo.data_written_event`, ...) are pure: the same event each
      time.
    - What a variable or member holds, MLIR's default resource, is read by
      the operations that compute on values (`systemc.add`, ...,
      `systemc.reduce`) and the conversions (`systemc.convert`,
      `systemc.fixed.convert`) for each operand that is a
      `systemc.cpp.variable` or a `systemc.cpp.member_access`; with none
      they are pure, as is `systemc.constant`. What assigns it
      (`systemc.cpp.assign`, `systemc.bit.set`, `systemc.range.set`)
      declares no effects, so that no such read merges or moves across it.

    Reads in two blocks never merge, so a read before a loop does not
    stand in for one in its body.
  }];

  // Types are dispatched by hand in two groups (see SystemCDialect.cpp); ODS
  // only generates the parameter parsers and printers of the types.
  let useDefaultTypePrinterParser = 0;
  let useDefaultAttributePrinterParser = 0;
  // Folded value operations give constants (`systemc.constant`).
  let hasConstantMaterializer = 1;

  let extraClassDeclaration = [{
    /// Registers the dialect's attributes; it has none of its own.
    void registerAttributes();
    /// Registers the 18 types in their fixed order, then the project's own
    /// (events, FIFOs, fixed point).
    void registerTypes();
    /// Registers the operations, in the alphabetical order of their classes,
    /// then the project's own additions (`registerProcessOperations`,
    /// `registerSimulationOperations`, `registerValueOperations`).
    void registerOperations();
    /// Registers the operations of processes and their channels
    /// (ProcessOps.td, with the events, FIFOs and loops it includes).
    void registerProcessOperations();
    /// Registers the operations of whole simulations (SimulationOps.td).
    void registerSimulationOperations();
    /// Registers the operations on SystemC's values (ValueOps.td).
    void registerValueOperations();

    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;

  private:
    /// The type bodies parsed and the printed forms of module, port and
    /// signal types in this context.
    std::unique_ptr<::trelm::systemc::detail::TypeTextCache> typeTextCache;

  public:
  }];
}

#endif // TRELM_SYSTEMC_SYSTEMCDIALECT_TD
