// FIFOs as SystemC users write them: members with their object name and
// depth; a blocking read evaluated where it stands (here folded into the
// write that evaluates it first) and kept out of a later use across a wait;
// a non-blocking read into a local that keeps its value-initialised value
// when nothing was read, the locals named as in the IR; counts folded into
// their use while no access stands between; the FIFO's events.
// RUN: systemc-translate --export-systemc %s | FileCheck %s

// CHECK-LABEL: class fifos : public sc_core::sc_module {
// CHECK:         sc_core::sc_fifo<int8_t> chars{"chars", 10};
// CHECK-NEXT:    sc_core::sc_fifo<sc_dt::sc_uint<12>> Fifo_1{"Fifo_1", 1};
// CHECK-NEXT:    sc_core::sc_fifo<std::string> lines{"lines", 3};
// CHECK-EMPTY:
// CHECK-NEXT:    void run() {
// CHECK-NEXT:      chars.write(chars.read());
// CHECK-NEXT:      int8_t c = chars.read();
// CHECK-NEXT:      wait(chars.data_written_event());
// CHECK-NEXT:      chars.write(c);
// CHECK-NEXT:      lines.write(lines.read());
// CHECK-NEXT:    }
// CHECK-EMPTY:
// CHECK-NEXT:    void poll() {
// CHECK-NEXT:      int32_t before = chars.num_available();
// CHECK-NEXT:      sc_dt::sc_uint<12> w{};
// CHECK-NEXT:      bool ok = Fifo_1.nb_read(w);
// CHECK-NEXT:      int8_t unread{};
// CHECK-NEXT:      chars.nb_read(unread);
// CHECK-NEXT:      bool written = Fifo_1.nb_write(w);
// CHECK-NEXT:      Fifo_1.nb_write(w);
// CHECK-NEXT:      count.write(before + chars.num_free());
// CHECK-NEXT:      if (ok && written) {
// CHECK-NEXT:        next_trigger(chars.data_written_event() | chars.data_read_event());
// CHECK-NEXT:      }
// CHECK-NEXT:    }
systemc.module @fifos (%count: !systemc.out<i32>) {
  %chars = systemc.fifo depth 10 : !systemc.fifo<i8>
  %words = systemc.fifo "Fifo 1" depth 1 : !systemc.fifo<!systemc.uint<12>>
  %lines = systemc.fifo depth 3 : !systemc.fifo<!emitc.opaque<"std::string">>
  %run = systemc.func {
    %a = systemc.fifo.read %chars : !systemc.fifo<i8>
    systemc.fifo.write %chars, %a : !systemc.fifo<i8>
    %c = systemc.fifo.read %chars : !systemc.fifo<i8>
    %in = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
    systemc.wait.event %in
    systemc.fifo.write %chars, %c : !systemc.fifo<i8>
    %l = systemc.fifo.read %lines : !systemc.fifo<!emitc.opaque<"std::string">>
    systemc.fifo.write %lines, %l : !systemc.fifo<!emitc.opaque<"std::string">>
  }
  %poll = systemc.func {
    %before = systemc.fifo.num_available %chars : !systemc.fifo<i8>
    %ok, %w = systemc.fifo.nb_read %words : !systemc.fifo<!systemc.uint<12>>
    %got, %unread = systemc.fifo.nb_read %chars : !systemc.fifo<i8>
    %written = systemc.fifo.nb_write %words, %w : !systemc.fifo<!systemc.uint<12>>
    %again = systemc.fifo.nb_write %words, %w : !systemc.fifo<!systemc.uint<12>>
    %free = systemc.fifo.num_free %chars : !systemc.fifo<i8>
    %sum = emitc.add %before, %free : (i32, i32) -> i32
    systemc.signal.write %count, %sum : !systemc.out<i32>
    %both = emitc.logical_and %ok, %written : i1, i1
    emitc.if %both {
      %in = systemc.fifo.data_written_event %chars : !systemc.fifo<i8>
      %out = systemc.fifo.data_read_event %chars : !systemc.fifo<i8>
      systemc.next_trigger.any %in, %out
    }
  }
  systemc.ctor {
    systemc.thread %run
    systemc.method %poll
  }
}
