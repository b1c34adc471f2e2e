// A hand-written SystemC wrapper of Verilator's C++ model of the generated
// Mesh.sv (`verilator --cc`): a method on the rising clock edge that
// evaluates the model on both levels of its clock and writes the outputs.
#pragma once

#include <systemc>

// Verilator's headers call sc_time_stamp() unqualified.
using sc_core::sc_time_stamp;
#include "VMesh.h"

SC_MODULE(dut) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<uint32_t> d0{"d0"}, d1{"d1"}, d2{"d2"}, d3{"d3"};
  sc_core::sc_out<uint32_t> q0{"q0"}, q1{"q1"}, q2{"q2"}, q3{"q3"};
  VMesh *model = new VMesh("m");

  SC_CTOR(dut) {
    SC_METHOD(step);
    sensitive << clk.pos();
    dont_initialize();
  }
  ~dut() override {
    model->final();
    delete model;
  }
  void step() {
    model->d0 = d0.read();
    model->d1 = d1.read();
    model->d2 = d2.read();
    model->d3 = d3.read();
    model->clk = 0;
    model->eval();
    model->clk = 1;
    model->eval();
    q0.write(model->q0);
    q1.write(model->q1);
    q2.write(model->q2);
    q3.write(model->q3);
  }
};
