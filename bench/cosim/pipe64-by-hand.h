// A hand-written SystemC wrapper of Verilator's C++ model of Pipe64.sv
// (`verilator --cc`): a method on the rising clock edge that evaluates the
// model on both levels of its clock and writes the output.
#pragma once

#include <systemc>

// Verilator's headers call sc_time_stamp() unqualified.
using sc_core::sc_time_stamp;
#include "VPipe64.h"

SC_MODULE(dut) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<uint32_t> d0{"d0"};
  sc_core::sc_out<uint32_t> q0{"q0"};
  VPipe64 *model = new VPipe64("m");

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
    model->clk = 0;
    model->eval();
    model->clk = 1;
    model->eval();
    q0.write(model->q0);
  }
};
