// A tensor of a static shape in a body is spelled as MLIR's emitter spells
// it, `Tensor<T, dims...>`, a class template that the model brings; its
// constants are one list of elements.
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: FileCheck %s < %t.h
// RUN: %systemc-cxx -include %t.h

emitc.verbatim "template <typename T, size_t... D> struct Tensor { T data[(D * ... * 1)]; };"

// CHECK-LABEL: inline Tensor<int32_t, 2, 3> same(Tensor<int32_t, 2, 3> t) {
// CHECK-NEXT:    return t;
systemc.cpp.func @same(%t: tensor<2x3xi32>) -> tensor<2x3xi32> {
  systemc.cpp.return %t : tensor<2x3xi32>
}

// CHECK-LABEL: inline Tensor<float, 2, 2> made() {
// CHECK-NEXT:    return {1.0f, 2.0f, 3.0f, 4.0f};
systemc.cpp.func @made() -> tensor<2x2xf32> {
  %c = "emitc.constant"() <{value = dense<[[1.0, 2.0], [3.0, 4.0]]> : tensor<2x2xf32>}> : () -> tensor<2x2xf32>
  systemc.cpp.return %c : tensor<2x2xf32>
}
