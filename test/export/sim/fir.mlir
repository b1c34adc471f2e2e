// An 8-tap FIR filter written as a state machine: a switch on its state, the
// shift register an array member of the module, the coefficients a constant
// array at file scope, each product added by a function at file scope
// defined after the module. The method runs on both edges of the clock and
// acts on the rising one:
//   IDLE (0):    on `valid`, shift the sample in and start accumulating;
//   MAC (1):     add taps[i] * coefs[i], one tap per cycle;
//   OUTPUT (2):  write the sum and raise `ready` for one cycle.
// A synchronous reset clears the taps and returns to IDLE.
emitc.global static const @coefs : !emitc.array<8xi32> = dense<[1, -2, 3, 4, 4, 3, -2, 1]>

systemc.module @fir (%clk: !systemc.in<i1>, %reset: !systemc.in<i1>,
                     %valid: !systemc.in<i1>, %sample: !systemc.in<i32>,
                     %result: !systemc.out<i32>, %ready: !systemc.out<i1>) {
  %taps = systemc.cpp.variable : !emitc.array<8xi32>
  %state = systemc.cpp.variable : i32
  %acc = systemc.cpp.variable : i32
  %tap = systemc.cpp.variable : index

  %step = systemc.func {
    %rising = systemc.signal.read %clk : !systemc.in<i1>
    emitc.if %rising {
      %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
      %first = "emitc.constant"() <{value = 0 : index}> : () -> index
      %one = "emitc.constant"() <{value = 1 : index}> : () -> index
      %count = "emitc.constant"() <{value = 8 : index}> : () -> index
      %false = "emitc.constant"() <{value = false}> : () -> i1
      %true = "emitc.constant"() <{value = true}> : () -> i1
      %idle = "emitc.constant"() <{value = 0 : i32}> : () -> i32
      %mac = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %output = "emitc.constant"() <{value = 2 : i32}> : () -> i32
      systemc.signal.write %ready, %false : !systemc.out<i1>
      %clear = systemc.signal.read %reset : !systemc.in<i1>
      emitc.if %clear {
        emitc.for %i = %first to %count step %one {
          %t = emitc.subscript %taps[%i] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
          emitc.assign %zero : i32 to %t : !emitc.lvalue<i32>
        }
        systemc.cpp.assign %state = %idle : i32
        systemc.signal.write %result, %zero : !systemc.out<i32>
      } else {
        emitc.switch %state : i32
        case 0 {
          %go = systemc.signal.read %valid : !systemc.in<i1>
          emitc.if %go {
            // taps[k] = taps[k - 1] from the last tap down, then the sample
            // into taps[0].
            %last = emitc.sub %count, %one : (index, index) -> index
            emitc.for %k = %first to %last step %one {
              %to = emitc.sub %last, %k : (index, index) -> index
              %from = emitc.sub %to, %one : (index, index) -> index
              %dst = emitc.subscript %taps[%to] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
              %src = emitc.subscript %taps[%from] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
              %v = emitc.load %src : !emitc.lvalue<i32>
              emitc.assign %v : i32 to %dst : !emitc.lvalue<i32>
            }
            %t0 = emitc.subscript %taps[%first] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
            %x = systemc.signal.read %sample : !systemc.in<i32>
            emitc.assign %x : i32 to %t0 : !emitc.lvalue<i32>
            systemc.cpp.assign %acc = %zero : i32
            systemc.cpp.assign %tap = %first : index
            systemc.cpp.assign %state = %mac : i32
          }
          emitc.yield
        }
        case 1 {
          %t = emitc.subscript %taps[%tap] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
          %table = emitc.get_global @coefs : !emitc.array<8xi32>
          %c = emitc.subscript %table[%tap] : (!emitc.array<8xi32>, index) -> !emitc.lvalue<i32>
          %tv = emitc.load %t : !emitc.lvalue<i32>
          %cv = emitc.load %c : !emitc.lvalue<i32>
          %next = emitc.call @multiply_add(%acc, %tv, %cv) : (i32, i32, i32) -> i32
          systemc.cpp.assign %acc = %next : i32
          %i1 = emitc.add %tap, %one : (index, index) -> index
          systemc.cpp.assign %tap = %i1 : index
          %done = emitc.cmp eq, %tap, %count : (index, index) -> i1
          emitc.if %done {
            systemc.cpp.assign %state = %output : i32
          }
          emitc.yield
        }
        case 2 {
          systemc.signal.write %result, %acc : !systemc.out<i32>
          systemc.signal.write %ready, %true : !systemc.out<i1>
          systemc.cpp.assign %state = %idle : i32
          emitc.yield
        }
        default {
          systemc.cpp.assign %state = %idle : i32
        }
      }
    }
  }

  systemc.ctor {
    systemc.method %step
    systemc.sensitive %clk : !systemc.in<i1>
  }
}

emitc.func @multiply_add(%acc: i32, %x: i32, %c: i32) -> i32 attributes {specifiers = ["static", "inline"]} {
  %p = emitc.mul %x, %c : (i32, i32) -> i32
  %s = emitc.add %acc, %p : (i32, i32) -> i32
  emitc.return %s : i32
}
