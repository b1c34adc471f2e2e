//===- ModuleOps.td - Modules and their members ------------*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_MODULEOPS_TD
#define TRELM_SYSTEMC_MODULEOPS_TD

include "hw/InstanceGraphInterfaces.td"

//===----------------------------------------------------------------------===//
// Module
//===----------------------------------------------------------------------===//

def SCModuleOp : SystemCOp<"module", [
    SingleBlock, NoTerminator, HasParent<"::mlir::ModuleOp">,
    Symbol, DeclareOpInterfaceMethods<ModuleOpInterface>,
    FunctionOpInterface, IsolatedFromAbove,
    DeclareOpInterfaceMethods<RegionKindInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
  ]> {
  let summary = "A SystemC module";
  let description = [{
    A SystemC module: a named component whose ports are typed SystemC ports
    and whose body holds its members (signals, instances, the constructor and
    destructor, processes, member functions and variables). The ports are the
    arguments of the body's single block and of a function type without
    results; their names are kept in `portNames`. The body is a graph region.

    ```mlir
    systemc.module @adder (%a: !systemc.in<i32>, %b: !systemc.in<i32>, %sum: !systemc.out<i32>) {
      systemc.ctor {
      }
    }
    ```
  }];

  let arguments = (ins
    TypeAttrOf<FunctionType>:$function_type,
    OptionalAttr<DictArrayAttr>:$arg_attrs,
    OptionalAttr<DictArrayAttr>:$res_attrs,
    StrArrayAttr:$portNames
  );
  let regions = (region SizedRegion<1>:$body);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasRegionVerifier = 1;

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name, "::mlir::ArrayAttr":$portNames,
                   "::mlir::ArrayRef<::mlir::Type>":$portTypes,
                   CArg<"::mlir::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attributes)>,
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::mlir::ArrayRef<::trelm::hw::PortInfo>":$ports,
                   CArg<"::mlir::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attributes)>,
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "const ::trelm::hw::ModulePortInfo &":$ports,
                   CArg<"::mlir::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attributes)>,
  ];

  let extraClassDeclaration = functionLikeDeclaration # [{
    /// The body's ports of one direction, in argument order. A port whose
    /// type is no input or output type counts as inout.
    auto getPortsOfDirection(::trelm::hw::ModulePort::Direction direction) {
      return ::llvm::make_filter_range(
          getBody().getArguments(), [direction](::mlir::BlockArgument arg) {
            return getPortDirection(arg.getType()) == direction;
          });
    }
    auto getInputPorts() {
      return getPortsOfDirection(::trelm::hw::ModulePort::Input);
    }
    auto getOutputPorts() {
      return getPortsOfDirection(::trelm::hw::ModulePort::Output);
    }
    auto getInOutPorts() {
      return getPortsOfDirection(::trelm::hw::ModulePort::InOut);
    }

    /// The direction a port of this type has.
    static ::trelm::hw::ModulePort::Direction
    getPortDirection(::mlir::Type type);

    /// One port record per port: its name, carried type and direction.
    ::llvm::SmallVector<::trelm::hw::PortInfo> getPortList();

    /// The module's constructor, created at the start of the body if there
    /// is none.
    CtorOp getOrCreateCtor(::mlir::OpBuilder &builder);
    /// The module's destructor, created at the end of the body if there is
    /// none.
    DestructorOp getOrCreateDestructor();
  }];
}

//===----------------------------------------------------------------------===//
// Constructor and destructor
//===----------------------------------------------------------------------===//

class ModuleMemberBodyOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, traits # [SingleBlock, NoTerminator,
                                    HasParent<"SCModuleOp">]> {
  let regions = (region SizedRegion<1>:$body);
  let hasVerifier = 1;
}

class StructorOp<string mnemonic> : ModuleMemberBodyOp<mnemonic> {
  let assemblyFormat = "attr-dict-with-keyword $body";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins), [{
      $_state.addRegion()->emplaceBlock();
    }]>
  ];
}

def CtorOp : StructorOp<"ctor"> {
  let summary = "A SystemC module's constructor";
  let description = [{
    The constructor of the enclosing module: it binds the ports of
    sub-module instances, registers processes and lists their sensitivity.

    ```mlir
    systemc.ctor {
      systemc.method %update
      systemc.sensitive %clk : !systemc.in<i1>
    }
    ```
  }];
}

def DestructorOp : StructorOp<"cpp.destructor"> {
  let summary = "A SystemC module's destructor";
  let description = [{
    The destructor of the enclosing module.

    ```mlir
    systemc.cpp.destructor {
      systemc.cpp.delete %p : !emitc.ptr<i32>
    }
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Member functions and processes
//===----------------------------------------------------------------------===//

def SCFuncOp : ModuleMemberBodyOp<"func", NameDeclTraits # [
    // The result type is buildable, so ODS writes the inference.
    DeclareOpInterfaceMethods<InferTypeOpInterface>
  ]> {
  let summary = "A member function of a SystemC module";
  let description = [{
    A member function of the enclosing module, usable as the body of a
    method or thread process. Its result is a handle to the function; the
    function's name travels as the result's SSA name.

    ```mlir
    %update = systemc.func {
      systemc.signal.write %out, %v : !systemc.out<i32>
    }
    ```
  }];

  let arguments = (ins StrAttr:$name);
  let results = (outs NullaryFunctionType:$handle);
  let assemblyFormat =
      "`` custom<ImplicitSSAName>($name) attr-dict-with-keyword $body";
  let extraClassDefinition = nameDeclDefinition;

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name), [{
      $_state.addAttribute(getNameAttrName($_state.name), name);
      $_state.addRegion()->emplaceBlock();
      $_state.addTypes($_builder.getFunctionType({}, {}));
    }]>
  ];
}

class ProcessRegistrationOp<string mnemonic> : SystemCOp<mnemonic> {
  let arguments = (ins NullaryFunctionType:$funcHandle);
  // The handle's type is written only when it is not the plain function type
  // (a type alias of it), which the text could not give otherwise.
  let assemblyFormat =
      "$funcHandle attr-dict `` custom<FunctionHandleType>(type($funcHandle))";
}

def MethodOp : ProcessRegistrationOp<"method"> {
  let summary = "Register a member function as a SystemC method process";
  let description = [{
    Registers the member function behind the handle as a method process
    (`SC_METHOD`).

    ```mlir
    systemc.method %update
    ```
  }];
}

def ThreadOp : ProcessRegistrationOp<"thread"> {
  let summary = "Register a member function as a SystemC thread process";
  let description = [{
    Registers the member function behind the handle as a thread process
    (`SC_THREAD`).

    ```mlir
    systemc.thread %run
    ```
  }];
}

#endif // TRELM_SYSTEMC_MODULEOPS_TD
