// SystemC's pipe example written by hand, as examples/pipe.mlir holds it:
// a number generator, three pipeline stages of arithmetic on doubles and a
// display, each a method on the rising clock edge that does not run at the
// start. The emitted header of pipe.mlir and this one behave alike
// (test/examples/ checks it).
#pragma once

#include <systemc>

#include <cmath>
#include <cstdio>

SC_MODULE(numgen) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_out<double> out1{"out1"}, out2{"out2"};
  double a = 134.56, b = 98.24;

  SC_CTOR(numgen) {
    SC_METHOD(generate);
    sensitive << clk.pos();
    dont_initialize();
  }
  void generate() {
    a -= 1.5;
    b -= 2.8;
    out1.write(a);
    out2.write(b);
  }
};

SC_MODULE(stage1) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<double> in1{"in1"}, in2{"in2"};
  sc_core::sc_out<double> sum{"sum"}, diff{"diff"};

  SC_CTOR(stage1) {
    SC_METHOD(addsub);
    sensitive << clk.pos();
    dont_initialize();
  }
  void addsub() {
    double x = in1.read(), y = in2.read();
    sum.write(x + y);
    diff.write(x - y);
  }
};

SC_MODULE(stage2) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<double> sum{"sum"}, diff{"diff"};
  sc_core::sc_out<double> prod{"prod"}, quot{"quot"};

  SC_CTOR(stage2) {
    SC_METHOD(multdiv);
    sensitive << clk.pos();
    dont_initialize();
  }
  void multdiv() {
    double s = sum.read(), d = diff.read();
    prod.write(s * d);
    quot.write(s / d);
  }
};

SC_MODULE(stage3) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<double> prod{"prod"}, quot{"quot"};
  sc_core::sc_out<double> powr{"powr"};

  SC_CTOR(stage3) {
    SC_METHOD(power);
    sensitive << clk.pos();
    dont_initialize();
  }
  void power() { powr.write(std::pow(prod.read(), quot.read())); }
};

SC_MODULE(display) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_in<double> in{"in"};
  int count = 0;

  SC_CTOR(display) {
    SC_METHOD(show);
    sensitive << clk.pos();
    dont_initialize();
  }
  void show() {
    ++count;
    std::printf("Display %2d: %g\n", count, in.read());
    if (count == 16)
      sc_core::sc_stop();
  }
};

SC_MODULE(pipe_top) {
  sc_core::sc_in<bool> clk{"clk"};
  sc_core::sc_signal<double> in1{"in1"}, in2{"in2"}, sum{"sum"}, diff{"diff"},
      prod{"prod"}, quot{"quot"}, powr{"powr"};
  numgen gen{"gen"};
  stage1 s1{"s1"};
  stage2 s2{"s2"};
  stage3 s3{"s3"};
  display out{"out"};

  SC_CTOR(pipe_top) {
    gen.clk(clk);
    gen.out1(in1);
    gen.out2(in2);
    s1.clk(clk);
    s1.in1(in1);
    s1.in2(in2);
    s1.sum(sum);
    s1.diff(diff);
    s2.clk(clk);
    s2.sum(sum);
    s2.diff(diff);
    s2.prod(prod);
    s2.quot(quot);
    s3.clk(clk);
    s3.prod(prod);
    s3.quot(quot);
    s3.powr(powr);
    out.clk(clk);
    out.in(powr);
  }
};
