//===- HeapOps.td - C++ heap objects and member access -----*- tablegen -*-===//

#ifndef TRELM_SYSTEMC_HEAPOPS_TD
#define TRELM_SYSTEMC_HEAPOPS_TD

include "systemc/SystemCEnums.td"

def EmitCPointerType : Type<
  CPred<"::llvm::isa<::mlir::emitc::PointerType>($_self)">,
  "EmitC pointer type", "::mlir::emitc::PointerType">;

def NewOp : SystemCOp<"cpp.new", [AlwaysSpeculatable]> {
  let summary = "Create an object on the heap";
  let description = [{
    The C++ expression `new T(args)`: creates an object of the pointee type
    from the constructor arguments and yields the pointer. Each operation is
    an allocation of its own, so two of them are never merged; an unused one
    may be removed.

    ```mlir
    %p = systemc.cpp.new(%a, %b) : (i32, i1) -> !emitc.ptr<i32>
    ```
  }];

  let arguments = (ins Variadic<AnyNonTokenType>:$args);
  let results = (outs Res<EmitCPointerType, "", [MemAlloc]>:$pointer);
  let assemblyFormat = [{
    `(` $args `)` attr-dict `:` functional-type($args, $pointer)
  }];
}

def DeleteOp : SystemCOp<"cpp.delete"> {
  let summary = "Destroy an object on the heap";
  let description = [{
    The C++ statement `delete p`.

    ```mlir
    systemc.cpp.delete %p : !emitc.ptr<i32>
    ```
  }];

  let arguments = (ins EmitCPointerType:$pointer);
  let assemblyFormat = "$pointer attr-dict `:` qualified(type($pointer))";
}

def MemberAccessOp : SystemCOp<"cpp.member_access", [Pure]> {
  let summary = "Access a member of a C++ object";
  let description = [{
    Names the member `memberName` of an object, with the dot (`object.member`)
    or through a pointer with the arrow (`pointer->member`). The result
    stands for the member.

    ```mlir
    %m = systemc.cpp.member_access %p arrow "count" : (!emitc.ptr<i32>) -> i32
    ```
  }];

  let arguments = (ins
    AnyNonTokenType:$object,
    StrAttr:$memberName,
    MemberAccessKindAttr:$accessKind
  );
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = [{
    $object $accessKind $memberName attr-dict `:`
    functional-type($object, $result)
  }];
}

#endif // TRELM_SYSTEMC_HEAPOPS_TD
