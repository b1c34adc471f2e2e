// An index is a size_t: its constants are unsigned, also the largest one,
// whose attribute holds -1 (`v < -1` compares signed with unsigned).
// REQUIRES: systemc
// RUN: systemc-translate --export-systemc %s -o %t.h
// RUN: %systemc-cxx -include %t.h

systemc.cpp.func @below_max(%i: index) -> i1 {
  %max = "emitc.constant"() <{value = -1 : index}> : () -> index
  %v = systemc.cpp.variable %i : index
  %lt = emitc.cmp lt, %v, %max : (index, index) -> i1
  systemc.cpp.return %lt : i1
}
