// SystemC's FIR filter example written by hand, as examples/fir.mlir holds
// it: a state machine and a datapath, each a clocked thread with a
// synchronous reset, a stimulus thread and a display method. The emitted
// header of fir.mlir and this one behave alike (test/examples/ checks it).
#pragma once

#include <systemc>

#include <cstdio>

// Feeds 24 samples through an 8-tap filter and prints the results, with its modules joined by
// signals in the top module. A signal written on one rising edge is read by the other modules on
// the next, so a sample written on edge k moves the state to FIRST on k+1, is shifted in on k+2,
// yields a result on k+4 and is printed on k+5. The stimulus gets no acknowledgement: its
// five-edge period must cover the state machine's four-state cycle.
SC_MODULE(stimulus) {
  sc_core::sc_in<bool> clock{"clock"};
  sc_core::sc_out<bool> reset{"reset"}, input_valid{"input_valid"};
  sc_core::sc_out<int32_t> sample{"sample"};

  SC_CTOR(stimulus) {
    SC_THREAD(feed);
    sensitive << clock.pos();
  }
  void feed() {
    reset.write(true);
    input_valid.write(false);
    sample.write(0);
    for (int i = 0; i < 3; ++i)
      wait();
    reset.write(false);
    for (int n = 0; n < 24; ++n) {
      wait();
      // Gives -25, 12, -1 for n = 0, 1, 2; the value stays put until the next sample, so it is
      // still there when the datapath reads it two edges later.
      sample.write(n * 37 % 50 - 25);
      input_valid.write(true);
      wait();
      input_valid.write(false);
      for (int j = 0; j < 3; ++j)
        wait();
    }
  }
};

// RESET is 0, the initial value of the signal that carries the state as an int32_t.
enum fir_state { RESET, WAITING, FIRST, SECOND, OUTPUT };

SC_MODULE(fir_fsm) {
  sc_core::sc_in<bool> clock{"clock"}, reset{"reset"}, input_valid{"input_valid"};
  sc_core::sc_out<int32_t> state_out{"state_out"};

  SC_CTOR(fir_fsm) {
    SC_THREAD(step);
    sensitive << clock.pos();
  }
  void step() {
    int state = RESET;
    state_out.write(state);
    while (true) {
      wait();
      // The default takes both RESET and OUTPUT back to WAITING.
      int next = WAITING;
      if (state == WAITING && input_valid.read())
        next = FIRST;
      if (state == FIRST)
        next = SECOND;
      if (state == SECOND)
        next = OUTPUT;
      // Tested last so that reset overrides any other transition.
      if (reset.read())
        next = RESET;
      state = next;
      state_out.write(state);
    }
  }
};

SC_MODULE(fir_data) {
  sc_core::sc_in<bool> clock{"clock"};
  sc_core::sc_in<int32_t> state_in{"state_in"}, sample{"sample"};
  sc_core::sc_out<bool> output_ready{"output_ready"};
  sc_core::sc_out<int32_t> result{"result"};

  SC_CTOR(fir_data) {
    SC_THREAD(step);
    sensitive << clock.pos();
  }
  void step() {
    static const int coefs[8] = {-6, -4, 13, 16, 18, 41, 23, -2};
    int taps[8] = {};
    int acc = 0;
    while (true) {
      wait();
      int state = state_in.read();
      if (state == RESET) {
        for (int &tap : taps)
          tap = 0;
        acc = 0;
      }
      if (state == FIRST) {
        // Shifts from the oldest tap down, so that no value is overwritten before it is copied.
        for (int i = 7; i > 0; --i)
          taps[i] = taps[i - 1];
        taps[0] = sample.read();
        acc = 0;
        // The sum is split over two states, with acc carrying the first half over; the first
        // sample, -25, gives -25 * -6 = 150.
        for (int i = 0; i < 4; ++i)
          acc += taps[i] * coefs[i];
      }
      if (state == SECOND)
        for (int i = 4; i < 8; ++i)
          acc += taps[i] * coefs[i];
      if (state == OUTPUT)
        result.write(acc);
      // Written on each edge, so it is high for one cycle per result.
      output_ready.write(state == OUTPUT);
    }
  }
};

SC_MODULE(display) {
  sc_core::sc_in<bool> clock{"clock"}, output_ready{"output_ready"};
  sc_core::sc_in<int32_t> result{"result"};
  int count = 0;

  SC_CTOR(display) {
    SC_METHOD(show);
    sensitive << clock.pos();
    dont_initialize();
  }
  void show() {
    if (!output_ready.read())
      return;
    ++count;
    std::printf("result %2d: %5d\n", count, result.read());
    // Matches the stimulus's 24 samples; without the stop the clock would keep an unbounded
    // sc_start running.
    if (count == 24)
      sc_core::sc_stop();
  }
};

SC_MODULE(fir_top) {
  sc_core::sc_in<bool> clock{"clock"};
  sc_core::sc_signal<bool> reset{"reset"}, input_valid{"input_valid"},
      output_ready{"output_ready"};
  sc_core::sc_signal<int32_t> sample{"sample"}, state{"state"},
      result{"result"};
  stimulus stim{"stim"};
  fir_fsm fsm{"fsm"};
  fir_data data{"data"};
  display disp{"disp"};

  SC_CTOR(fir_top) {
    stim.clock(clock);
    stim.reset(reset);
    stim.input_valid(input_valid);
    stim.sample(sample);
    fsm.clock(clock);
    fsm.reset(reset);
    fsm.input_valid(input_valid);
    fsm.state_out(state);
    data.clock(clock);
    data.state_in(state);
    data.sample(sample);
    data.output_ready(output_ready);
    data.result(result);
    disp.clock(clock);
    disp.output_ready(output_ready);
    disp.result(result);
  }
};
