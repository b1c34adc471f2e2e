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
    /// Registers the 18 types in their fixed order, then the fixed-point
    /// types.
    void registerTypes();
    /// Registers the operations, in the alphabetical order of their classes,
    /// then the project's own additions (`registerProcessOperations`).
    void registerOperations();
    /// Registers the operations of clocked processes (ProcessOps.td).
    void registerProcessOperations();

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
