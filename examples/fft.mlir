// SystemC's fixed-point FFT example (examples/sysc/fft/fft_fxpt of SystemC's
// sources) as IR: a 16-point complex FFT whose fixed-point numbers are
// sc_int<16> values of 10 fraction bits, computed with sc_int arithmetic,
// bits and ranges. A source reads the samples from the files in_real and
// in_imag and stops the simulation at their end; the fft reads 16 of them,
// computes the twiddle factors and the butterflies of the four stages, and
// hands out the results in bit-reversed order; a sink writes them to
// out_real and out_imag. Each process is a thread on the rising edge of the
// clock that does not run at the start, as the example's SC_CTHREADs. The
// sample buffers are arrays of int16_t, which hold every sc_int<16>; the
// example's butterfly function is written in its loop.
// examples/fft-tb.cpp clocks it as the example's sc_main does.

emitc.include <"cstdio">

!s16 = !systemc.int<16>
!file = !emitc.ptr<!emitc.opaque<"FILE">>
!text = !emitc.ptr<!emitc.opaque<"const char">>
!samples = !emitc.array<16xi16>

!fft_t = !systemc.module<fft(in_real: !systemc.in<!s16>, in_imag: !systemc.in<!s16>, data_valid: !systemc.in<i1>, data_ack: !systemc.in<i1>, out_real: !systemc.out<!s16>, out_imag: !systemc.out<!s16>, data_req: !systemc.out<i1>, data_ready: !systemc.out<i1>, CLK: !systemc.in<i1>)>
!source_t = !systemc.module<source(data_req: !systemc.in<i1>, out_real: !systemc.out<!s16>, out_imag: !systemc.out<!s16>, data_valid: !systemc.out<i1>, CLK: !systemc.in<i1>)>
!sink_t = !systemc.module<sink(data_ready: !systemc.in<i1>, data_ack: !systemc.out<i1>, in_real: !systemc.in<!s16>, in_imag: !systemc.in<!s16>, CLK: !systemc.in<i1>)>

systemc.module @fft (%in_real: !systemc.in<!s16>, %in_imag: !systemc.in<!s16>, %data_valid: !systemc.in<i1>, %data_ack: !systemc.in<i1>, %out_real: !systemc.out<!s16>, %out_imag: !systemc.out<!s16>, %data_req: !systemc.out<i1>, %data_ready: !systemc.out<i1>, %CLK: !systemc.in<i1>) {
  %entry = systemc.func {
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
    %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
    %c4 = "emitc.constant"() <{value = 4 : i32}> : () -> i32
    %c7 = "emitc.constant"() <{value = 7 : i32}> : () -> i32
    %c16 = "emitc.constant"() <{value = 16 : i32}> : () -> i32
    %real = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !samples
    %imag = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !samples
    %W_real = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.array<7xi16>
    %W_imag = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.array<7xi16>
    %ready = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
    // The example's `while (true)`.
    %always = "emitc.variable"() <{value = true}> : () -> !emitc.lvalue<i1>
    emitc.do {
      systemc.signal.write %data_req, %false : !systemc.out<i1>
      systemc.signal.write %data_ready, %false : !systemc.out<i1>
      systemc.wait
      emitc.verbatim "std::cout << std::endl << \"Reading in the samples...\" << std::endl;"
      emitc.for %index = %c0 to %c16 step %c1 : i32 {
        systemc.signal.write %data_req, %true : !systemc.out<i1>
        emitc.do {
          systemc.wait
          %valid = systemc.signal.read %data_valid : !systemc.in<i1>
          emitc.assign %valid : i1 to %ready : !emitc.lvalue<i1>
        } while {
          %again = emitc.expression %ready : (!emitc.lvalue<i1>) -> i1 {
            %v = emitc.load %ready : !emitc.lvalue<i1>
            %n = emitc.logical_not %v : i1
            emitc.yield %n : i1
          }
          emitc.yield %again : i1
        }
        %tmp_real = systemc.signal.read %in_real : !systemc.in<!s16>
        %tmp_imag = systemc.signal.read %in_imag : !systemc.in<!s16>
        %r = emitc.subscript %real[%index] : (!samples, i32) -> !emitc.lvalue<i16>
        %rv = systemc.convert %tmp_real : (!s16) -> i16
        emitc.assign %rv : i16 to %r : !emitc.lvalue<i16>
        %m = emitc.subscript %imag[%index] : (!samples, i32) -> !emitc.lvalue<i16>
        %mv = systemc.convert %tmp_imag : (!s16) -> i16
        emitc.assign %mv : i16 to %m : !emitc.lvalue<i16>
        systemc.signal.write %data_req, %false : !systemc.out<i1>
        systemc.wait
      }
      emitc.verbatim "std::cout << \"Computing...\" << std::endl;"

      // The twiddle factors cos and -sin of k 22.5 degrees, from the first,
      // each the product of the one before with it: <s,5,10> numbers.
      %w_real = systemc.constant 942 : !s16
      %w_imag = systemc.constant -389 : !s16
      %w_rec_real = systemc.cpp.variable : !s16
      %w_rec_imag = systemc.cpp.variable : !s16
      %c1024 = systemc.constant 1024 : !s16
      systemc.cpp.assign %w_rec_real = %c1024 : !s16
      emitc.for %w_index = %c0 to %c7 step %c1 : i32 {
        // <s,11,20> = <s,5,10> * <s,5,10>
        %w_temp1 = systemc.mul %w_rec_real, %w_real : (!s16, !s16) -> !systemc.int<32>
        %w_temp2 = systemc.mul %w_rec_imag, %w_imag : (!s16, !s16) -> !systemc.int<32>
        %w_temp3 = systemc.mul %w_rec_real, %w_imag : (!s16, !s16) -> !systemc.int<32>
        %w_temp4 = systemc.mul %w_rec_imag, %w_real : (!s16, !s16) -> !systemc.int<32>
        // <s,6,10> = <s,5,10> - <s,5,10>
        %w_temp5 = systemc.sub %w_temp1, %w_temp2 : (!systemc.int<32>, !systemc.int<32>) -> !systemc.int<33>
        %w_temp6 = systemc.add %w_temp3, %w_temp4 : (!systemc.int<32>, !systemc.int<32>) -> !systemc.int<33>
        // The sign bit, then the rest of the bits.
        %wr = systemc.cpp.variable : !s16
        %wi = systemc.cpp.variable : !s16
        %sign5 = systemc.bit %w_temp5[32] : !systemc.int<33>
        systemc.bit.set %wr[15] = %sign5 : !s16, i1
        %sign6 = systemc.bit %w_temp6[32] : !systemc.int<33>
        systemc.bit.set %wi[15] = %sign6 : !s16, i1
        %rest5 = systemc.range %w_temp5[24, 10] : !systemc.int<33> -> !systemc.uint<15>
        systemc.range.set %wr[14, 0] = %rest5 : !s16, !systemc.uint<15>
        %rest6 = systemc.range %w_temp6[24, 10] : !systemc.int<33> -> !systemc.uint<15>
        systemc.range.set %wi[14, 0] = %rest6 : !s16, !systemc.uint<15>
        %Wr = emitc.subscript %W_real[%w_index] : (!emitc.array<7xi16>, i32) -> !emitc.lvalue<i16>
        %wr16 = systemc.convert %wr : (!s16) -> i16
        emitc.assign %wr16 : i16 to %Wr : !emitc.lvalue<i16>
        %Wi = emitc.subscript %W_imag[%w_index] : (!emitc.array<7xi16>, i32) -> !emitc.lvalue<i16>
        %wi16 = systemc.convert %wi : (!s16) -> i16
        emitc.assign %wi16 : i16 to %Wi : !emitc.lvalue<i16>
        systemc.cpp.assign %w_rec_real = %wr : !s16
        systemc.cpp.assign %w_rec_imag = %wi : !s16
      }

      // A decimation in frequency in place, in four stages.
      %len = "emitc.variable"() <{value = 16 : i32}> : () -> !emitc.lvalue<i32>
      %incr = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
      emitc.for %stage = %c0 to %c4 step %c1 : i32 {
        %l0 = emitc.load %len : !emitc.lvalue<i32>
        %l = emitc.bitwise_right_shift %l0, %c1 : (i32, i32) -> i32
        emitc.assign %l : i32 to %len : !emitc.lvalue<i32>
        %span = emitc.bitwise_left_shift %l, %c1 : (i32, i32) -> i32
        // The first butterflies: no multiplies.
        emitc.for %i = %c0 to %c16 step %span : i32 {
          %index2 = emitc.add %i, %l : (i32, i32) -> i32
          %ra = emitc.subscript %real[%i] : (!samples, i32) -> !emitc.lvalue<i16>
          %rb = emitc.subscript %real[%index2] : (!samples, i32) -> !emitc.lvalue<i16>
          %ia = emitc.subscript %imag[%i] : (!samples, i32) -> !emitc.lvalue<i16>
          %ib = emitc.subscript %imag[%index2] : (!samples, i32) -> !emitc.lvalue<i16>
          %ra16 = emitc.load %ra : !emitc.lvalue<i16>
          %rb16 = emitc.load %rb : !emitc.lvalue<i16>
          %ia16 = emitc.load %ia : !emitc.lvalue<i16>
          %ib16 = emitc.load %ib : !emitc.lvalue<i16>
          %xa = systemc.convert %ra16 : (i16) -> !s16
          %xb = systemc.convert %rb16 : (i16) -> !s16
          %ya = systemc.convert %ia16 : (i16) -> !s16
          %yb = systemc.convert %ib16 : (i16) -> !s16
          %tmp_real = systemc.add %xa, %xb : (!s16, !s16) -> !s16
          %tmp_imag = systemc.add %ya, %yb : (!s16, !s16) -> !s16
          %dr = systemc.sub %xa, %xb : (!s16, !s16) -> !s16
          %di = systemc.sub %ya, %yb : (!s16, !s16) -> !s16
          %dr16 = systemc.convert %dr : (!s16) -> i16
          emitc.assign %dr16 : i16 to %rb : !emitc.lvalue<i16>
          %di16 = systemc.convert %di : (!s16) -> i16
          emitc.assign %di16 : i16 to %ib : !emitc.lvalue<i16>
          %tr16 = systemc.convert %tmp_real : (!s16) -> i16
          emitc.assign %tr16 : i16 to %ra : !emitc.lvalue<i16>
          %ti16 = systemc.convert %tmp_imag : (!s16) -> i16
          emitc.assign %ti16 : i16 to %ia : !emitc.lvalue<i16>
        }
        // The others, with the stored twiddle factors.
        %inc = emitc.load %incr : !emitc.lvalue<i32>
        emitc.for %j = %c1 to %l step %c1 : i32 {
          %jinc = emitc.mul %j, %inc : (i32, i32) -> i32
          %windex = emitc.sub %jinc, %c1 : (i32, i32) -> i32
          %wre = emitc.subscript %W_real[%windex] : (!emitc.array<7xi16>, i32) -> !emitc.lvalue<i16>
          %wim = emitc.subscript %W_imag[%windex] : (!emitc.array<7xi16>, i32) -> !emitc.lvalue<i16>
          %wre16 = emitc.load %wre : !emitc.lvalue<i16>
          %wim16 = emitc.load %wim : !emitc.lvalue<i16>
          %wr = systemc.convert %wre16 : (i16) -> !s16
          %wi = systemc.convert %wim16 : (i16) -> !s16
          emitc.for %i = %j to %c16 step %span : i32 {
            %index2 = emitc.add %i, %l : (i32, i32) -> i32
            %ra = emitc.subscript %real[%i] : (!samples, i32) -> !emitc.lvalue<i16>
            %rb = emitc.subscript %real[%index2] : (!samples, i32) -> !emitc.lvalue<i16>
            %ia = emitc.subscript %imag[%i] : (!samples, i32) -> !emitc.lvalue<i16>
            %ib = emitc.subscript %imag[%index2] : (!samples, i32) -> !emitc.lvalue<i16>
            %ra16 = emitc.load %ra : !emitc.lvalue<i16>
            %rb16 = emitc.load %rb : !emitc.lvalue<i16>
            %ia16 = emitc.load %ia : !emitc.lvalue<i16>
            %ib16 = emitc.load %ib : !emitc.lvalue<i16>
            %real1_in = systemc.convert %ra16 : (i16) -> !s16
            %real2_in = systemc.convert %rb16 : (i16) -> !s16
            %imag1_in = systemc.convert %ia16 : (i16) -> !s16
            %imag2_in = systemc.convert %ib16 : (i16) -> !s16
            // The butterfly: <s,6,10> sums and differences ...
            %tmp_real1 = systemc.add %real1_in, %real2_in : (!s16, !s16) -> !systemc.int<17>
            %tmp_imag1 = systemc.add %imag1_in, %imag2_in : (!s16, !s16) -> !systemc.int<17>
            %tmp_real2 = systemc.sub %real1_in, %real2_in : (!s16, !s16) -> !systemc.int<17>
            %tmp_imag2 = systemc.sub %imag1_in, %imag2_in : (!s16, !s16) -> !systemc.int<17>
            // ... and the <s,13,20> products with the twiddle factor.
            %p1 = systemc.mul %tmp_real2, %wr : (!systemc.int<17>, !s16) -> i64
            %p2 = systemc.mul %tmp_imag2, %wi : (!systemc.int<17>, !s16) -> i64
            %tmp_real3 = systemc.sub %p1, %p2 : (i64, i64) -> !systemc.int<34>
            %p3 = systemc.mul %tmp_real2, %wi : (!systemc.int<17>, !s16) -> i64
            %p4 = systemc.mul %tmp_imag2, %wr : (!systemc.int<17>, !s16) -> i64
            %tmp_imag3 = systemc.add %p3, %p4 : (i64, i64) -> !systemc.int<34>
            // Each result: the sign bit, then the rest of the bits.
            %real1_out = systemc.cpp.variable : !s16
            %imag1_out = systemc.cpp.variable : !s16
            %real2_out = systemc.cpp.variable : !s16
            %imag2_out = systemc.cpp.variable : !s16
            %s1 = systemc.bit %tmp_real1[16] : !systemc.int<17>
            systemc.bit.set %real1_out[15] = %s1 : !s16, i1
            %s2 = systemc.bit %tmp_imag1[16] : !systemc.int<17>
            systemc.bit.set %imag1_out[15] = %s2 : !s16, i1
            %f1 = systemc.range %tmp_real1[14, 0] : !systemc.int<17> -> !systemc.uint<15>
            systemc.range.set %real1_out[14, 0] = %f1 : !s16, !systemc.uint<15>
            %f2 = systemc.range %tmp_imag1[14, 0] : !systemc.int<17> -> !systemc.uint<15>
            systemc.range.set %imag1_out[14, 0] = %f2 : !s16, !systemc.uint<15>
            %s3 = systemc.bit %tmp_real3[33] : !systemc.int<34>
            systemc.bit.set %real2_out[15] = %s3 : !s16, i1
            %s4 = systemc.bit %tmp_imag3[33] : !systemc.int<34>
            systemc.bit.set %imag2_out[15] = %s4 : !s16, i1
            %f3 = systemc.range %tmp_real3[24, 10] : !systemc.int<34> -> !systemc.uint<15>
            systemc.range.set %real2_out[14, 0] = %f3 : !s16, !systemc.uint<15>
            %f4 = systemc.range %tmp_imag3[24, 10] : !systemc.int<34> -> !systemc.uint<15>
            systemc.range.set %imag2_out[14, 0] = %f4 : !s16, !systemc.uint<15>
            %o1 = systemc.convert %real1_out : (!s16) -> i16
            emitc.assign %o1 : i16 to %ra : !emitc.lvalue<i16>
            %o2 = systemc.convert %imag1_out : (!s16) -> i16
            emitc.assign %o2 : i16 to %ia : !emitc.lvalue<i16>
            %o3 = systemc.convert %real2_out : (!s16) -> i16
            emitc.assign %o3 : i16 to %rb : !emitc.lvalue<i16>
            %o4 = systemc.convert %imag2_out : (!s16) -> i16
            emitc.assign %o4 : i16 to %ib : !emitc.lvalue<i16>
          }
        }
        %twice = emitc.bitwise_left_shift %inc, %c1 : (i32, i32) -> i32
        emitc.assign %twice : i32 to %incr : !emitc.lvalue<i32>
      }

      // The transform, in bit-reversed order.
      emitc.verbatim "std::cout << \"Writing the transform values...\" << std::endl;"
      emitc.for %i = %c0 to %c16 step %c1 : i32 {
        %bits_i = systemc.convert %i : (i32) -> !systemc.uint<4>
        %bits_index = systemc.cpp.variable : !systemc.uint<4>
        %b0 = systemc.bit %bits_i[0] : !systemc.uint<4>
        systemc.bit.set %bits_index[3] = %b0 : !systemc.uint<4>, i1
        %b1 = systemc.bit %bits_i[1] : !systemc.uint<4>
        systemc.bit.set %bits_index[2] = %b1 : !systemc.uint<4>, i1
        %b2 = systemc.bit %bits_i[2] : !systemc.uint<4>
        systemc.bit.set %bits_index[1] = %b2 : !systemc.uint<4>, i1
        %b3 = systemc.bit %bits_i[3] : !systemc.uint<4>
        systemc.bit.set %bits_index[0] = %b3 : !systemc.uint<4>, i1
        %index = systemc.convert %bits_index : (!systemc.uint<4>) -> i32
        %r = emitc.subscript %real[%index] : (!samples, i32) -> !emitc.lvalue<i16>
        %m = emitc.subscript %imag[%index] : (!samples, i32) -> !emitc.lvalue<i16>
        %r16 = emitc.load %r : !emitc.lvalue<i16>
        %m16 = emitc.load %m : !emitc.lvalue<i16>
        %real1 = systemc.convert %r16 : (i16) -> !s16
        %imag1 = systemc.convert %m16 : (i16) -> !s16
        systemc.signal.write %out_real, %real1 : !systemc.out<!s16>
        systemc.signal.write %out_imag, %imag1 : !systemc.out<!s16>
        systemc.signal.write %data_ready, %true : !systemc.out<i1>
        emitc.do {
          systemc.wait
          %ack = systemc.signal.read %data_ack : !systemc.in<i1>
          emitc.assign %ack : i1 to %ready : !emitc.lvalue<i1>
        } while {
          %again = emitc.expression %ready : (!emitc.lvalue<i1>) -> i1 {
            %v = emitc.load %ready : !emitc.lvalue<i1>
            %n = emitc.logical_not %v : i1
            emitc.yield %n : i1
          }
          emitc.yield %again : i1
        }
        systemc.signal.write %data_ready, %false : !systemc.out<i1>
        systemc.wait
      }
      emitc.verbatim "std::cout << \"Done...\" << std::endl;"
    } while {
      %forever = emitc.expression %always : (!emitc.lvalue<i1>) -> i1 {
        %t = emitc.load %always : !emitc.lvalue<i1>
        emitc.yield %t : i1
      }
      emitc.yield %forever : i1
    }
  }
  systemc.ctor {
    systemc.thread %entry
    systemc.sensitive.pos %CLK : !systemc.in<i1>
    systemc.dont_initialize
  }
}

// Hands out the samples of in_real and in_imag when the fft asks, one pair
// a request, and stops the simulation at the end of the input.
systemc.module @source (%data_req: !systemc.in<i1>, %out_real: !systemc.out<!s16>, %out_imag: !systemc.out<!s16>, %data_valid: !systemc.out<i1>, %CLK: !systemc.in<i1>) {
  %entry = systemc.func {
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %read = emitc.literal "\"r\"" : !text
    %real_name = emitc.literal "\"in_real\"" : !text
    %imag_name = emitc.literal "\"in_imag\"" : !text
    %fp_real = emitc.call_opaque "fopen"(%real_name, %read) : (!text, !text) -> !file
    %fp_imag = emitc.call_opaque "fopen"(%imag_name, %read) : (!text, !text) -> !file
    %format = emitc.literal "\"%d\"" : !text
    %eof = emitc.literal "EOF" : i32
    %tmp_val = "emitc.variable"() <{value = 0 : i32}> : () -> !emitc.lvalue<i32>
    %to = emitc.address_of %tmp_val : !emitc.lvalue<i32>
    %flag = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
    %running = "emitc.variable"() <{value = true}> : () -> !emitc.lvalue<i1>
    systemc.signal.write %data_valid, %false : !systemc.out<i1>
    emitc.do {
      emitc.do {
        systemc.wait
        %req = systemc.signal.read %data_req : !systemc.in<i1>
        emitc.assign %req : i1 to %flag : !emitc.lvalue<i1>
      } while {
        %again = emitc.expression %flag : (!emitc.lvalue<i1>) -> i1 {
          %v = emitc.load %flag : !emitc.lvalue<i1>
          %n = emitc.logical_not %v : i1
          emitc.yield %n : i1
        }
        emitc.yield %again : i1
      }
      %got_real = emitc.call_opaque "fscanf"(%fp_real, %format, %to) : (!file, !text, !emitc.ptr<i32>) -> i32
      %end_real = emitc.cmp eq, %got_real, %eof : (i32, i32) -> i1
      emitc.if %end_real {
        emitc.verbatim "std::cout << \"End of Input Stream: Simulation Stops\" << std::endl;"
        systemc.stop
        emitc.assign %false : i1 to %running : !emitc.lvalue<i1>
      } else {
        %v1 = emitc.load %tmp_val : !emitc.lvalue<i32>
        %re = systemc.convert %v1 : (i32) -> !s16
        systemc.signal.write %out_real, %re : !systemc.out<!s16>
        %got_imag = emitc.call_opaque "fscanf"(%fp_imag, %format, %to) : (!file, !text, !emitc.ptr<i32>) -> i32
        %end_imag = emitc.cmp eq, %got_imag, %eof : (i32, i32) -> i1
        emitc.if %end_imag {
          emitc.verbatim "std::cout << \"End of Input Stream: Simulation Stops\" << std::endl;"
          systemc.stop
          emitc.assign %false : i1 to %running : !emitc.lvalue<i1>
        } else {
          %v2 = emitc.load %tmp_val : !emitc.lvalue<i32>
          %im = systemc.convert %v2 : (i32) -> !s16
          systemc.signal.write %out_imag, %im : !systemc.out<!s16>
          systemc.signal.write %data_valid, %true : !systemc.out<i1>
          emitc.do {
            systemc.wait
            %req = systemc.signal.read %data_req : !systemc.in<i1>
            emitc.assign %req : i1 to %flag : !emitc.lvalue<i1>
          } while {
            %again = emitc.expression %flag : (!emitc.lvalue<i1>) -> i1 {
              %v = emitc.load %flag : !emitc.lvalue<i1>
              emitc.yield %v : i1
            }
            emitc.yield %again : i1
          }
          systemc.signal.write %data_valid, %false : !systemc.out<i1>
          systemc.wait
        }
      }
    } while {
      %more = emitc.expression %running : (!emitc.lvalue<i1>) -> i1 {
        %v = emitc.load %running : !emitc.lvalue<i1>
        emitc.yield %v : i1
      }
      emitc.yield %more : i1
    }
  }
  systemc.ctor {
    systemc.thread %entry
    systemc.sensitive.pos %CLK : !systemc.in<i1>
    systemc.dont_initialize
  }
}

// Writes each result to out_real and out_imag when the fft has one ready.
systemc.module @sink (%data_ready: !systemc.in<i1>, %data_ack: !systemc.out<i1>, %in_real: !systemc.in<!s16>, %in_imag: !systemc.in<!s16>, %CLK: !systemc.in<i1>) {
  %fp_real = systemc.cpp.variable : !file
  %fp_imag = systemc.cpp.variable : !file
  %entry = systemc.func {
    %true = "emitc.constant"() <{value = true}> : () -> i1
    %false = "emitc.constant"() <{value = false}> : () -> i1
    %write = emitc.literal "\"w\"" : !text
    %real_name = emitc.literal "\"out_real\"" : !text
    %imag_name = emitc.literal "\"out_imag\"" : !text
    %fr = emitc.call_opaque "fopen"(%real_name, %write) : (!text, !text) -> !file
    systemc.cpp.assign %fp_real = %fr : !file
    %fi = emitc.call_opaque "fopen"(%imag_name, %write) : (!text, !text) -> !file
    systemc.cpp.assign %fp_imag = %fi : !file
    %format = emitc.literal "\"%d  \\n\"" : !text
    %flag = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
    %always = "emitc.variable"() <{value = true}> : () -> !emitc.lvalue<i1>
    systemc.signal.write %data_ack, %false : !systemc.out<i1>
    emitc.do {
      emitc.do {
        systemc.wait
        %ready = systemc.signal.read %data_ready : !systemc.in<i1>
        emitc.assign %ready : i1 to %flag : !emitc.lvalue<i1>
      } while {
        %again = emitc.expression %flag : (!emitc.lvalue<i1>) -> i1 {
          %v = emitc.load %flag : !emitc.lvalue<i1>
          %n = emitc.logical_not %v : i1
          emitc.yield %n : i1
        }
        emitc.yield %again : i1
      }
      %tmp = systemc.signal.read %in_real : !systemc.in<!s16>
      %re = systemc.convert %tmp : (!s16) -> i32
      emitc.call_opaque "fprintf"(%fp_real, %format, %re) : (!file, !text, i32) -> ()
      %tmp2 = systemc.signal.read %in_imag : !systemc.in<!s16>
      %im = systemc.convert %tmp2 : (!s16) -> i32
      emitc.call_opaque "fprintf"(%fp_imag, %format, %im) : (!file, !text, i32) -> ()
      systemc.signal.write %data_ack, %true : !systemc.out<i1>
      emitc.do {
        systemc.wait
        %ready = systemc.signal.read %data_ready : !systemc.in<i1>
        emitc.assign %ready : i1 to %flag : !emitc.lvalue<i1>
      } while {
        %again = emitc.expression %flag : (!emitc.lvalue<i1>) -> i1 {
          %v = emitc.load %flag : !emitc.lvalue<i1>
          emitc.yield %v : i1
        }
        emitc.yield %again : i1
      }
      systemc.signal.write %data_ack, %false : !systemc.out<i1>
    } while {
      %forever = emitc.expression %always : (!emitc.lvalue<i1>) -> i1 {
        %t = emitc.load %always : !emitc.lvalue<i1>
        emitc.yield %t : i1
      }
      emitc.yield %forever : i1
    }
  }
  systemc.ctor {
    systemc.thread %entry
    systemc.sensitive.pos %CLK : !systemc.in<i1>
    systemc.dont_initialize
  }
  systemc.cpp.destructor {
    emitc.call_opaque "fclose"(%fp_real) : (!file) -> ()
    emitc.call_opaque "fclose"(%fp_imag) : (!file) -> ()
  }
}

// The three, tied together with signals, on one clock.
systemc.module @fft_top (%CLK: !systemc.in<i1>) {
  %in_real = systemc.signal : !systemc.signal<!s16>
  %in_imag = systemc.signal : !systemc.signal<!s16>
  %data_valid = systemc.signal : !systemc.signal<i1>
  %data_ack = systemc.signal : !systemc.signal<i1>
  %out_real = systemc.signal : !systemc.signal<!s16>
  %out_imag = systemc.signal : !systemc.signal<!s16>
  %data_req = systemc.signal : !systemc.signal<i1>
  %data_ready = systemc.signal : !systemc.signal<i1>
  %FFTPROCESS = systemc.instance.decl @fft : !fft_t
  %SOURCEPROCESS = systemc.instance.decl @source : !source_t
  %SINKPROCESS = systemc.instance.decl @sink : !sink_t
  systemc.ctor {
    systemc.instance.bind_port %FFTPROCESS["in_real"] to %in_real : !fft_t, !systemc.signal<!s16>
    systemc.instance.bind_port %FFTPROCESS["in_imag"] to %in_imag : !fft_t, !systemc.signal<!s16>
    systemc.instance.bind_port %FFTPROCESS["data_valid"] to %data_valid : !fft_t, !systemc.signal<i1>
    systemc.instance.bind_port %FFTPROCESS["data_ack"] to %data_ack : !fft_t, !systemc.signal<i1>
    systemc.instance.bind_port %FFTPROCESS["out_real"] to %out_real : !fft_t, !systemc.signal<!s16>
    systemc.instance.bind_port %FFTPROCESS["out_imag"] to %out_imag : !fft_t, !systemc.signal<!s16>
    systemc.instance.bind_port %FFTPROCESS["data_req"] to %data_req : !fft_t, !systemc.signal<i1>
    systemc.instance.bind_port %FFTPROCESS["data_ready"] to %data_ready : !fft_t, !systemc.signal<i1>
    systemc.instance.bind_port %FFTPROCESS["CLK"] to %CLK : !fft_t, !systemc.in<i1>
    systemc.instance.bind_port %SOURCEPROCESS["data_req"] to %data_req : !source_t, !systemc.signal<i1>
    systemc.instance.bind_port %SOURCEPROCESS["out_real"] to %in_real : !source_t, !systemc.signal<!s16>
    systemc.instance.bind_port %SOURCEPROCESS["out_imag"] to %in_imag : !source_t, !systemc.signal<!s16>
    systemc.instance.bind_port %SOURCEPROCESS["data_valid"] to %data_valid : !source_t, !systemc.signal<i1>
    systemc.instance.bind_port %SOURCEPROCESS["CLK"] to %CLK : !source_t, !systemc.in<i1>
    systemc.instance.bind_port %SINKPROCESS["data_ready"] to %data_ready : !sink_t, !systemc.signal<i1>
    systemc.instance.bind_port %SINKPROCESS["data_ack"] to %data_ack : !sink_t, !systemc.signal<i1>
    systemc.instance.bind_port %SINKPROCESS["in_real"] to %out_real : !sink_t, !systemc.signal<!s16>
    systemc.instance.bind_port %SINKPROCESS["in_imag"] to %out_imag : !sink_t, !systemc.signal<!s16>
    systemc.instance.bind_port %SINKPROCESS["CLK"] to %CLK : !sink_t, !systemc.in<i1>
  }
}
