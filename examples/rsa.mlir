// SystemC's RSA example (examples/sysc/rsa of SystemC's sources) as IR: the
// RSA public-key cipher on 250-bit sc_bigint numbers. Two random primes of
// 124 bits come from the Miller-Rabin test (drand48 drawing their bits, as
// the example does), their product is the modulus, a small odd number
// prime to (p - 1)(q - 1) the public exponent, its inverse the secret one;
// a random message is ciphered and deciphered with them. The example's
// loops that return early keep a flag here, and its extended Euclid is an
// iterative one that gives the same inverse. examples/rsa-tb.cpp prints
// through print_text and print_number, and calls rsa with the seed given.

emitc.include <"cstdlib">
emitc.include <"ctime">

!big = !systemc.bigint<250>
!wide = !systemc.bigint<500>
!text = !emitc.ptr<!emitc.opaque<"const char">>

// What the testbench prints with.
systemc.cpp.func private @print_text(!text)
systemc.cpp.func private @print_number(!text, !big)

// Whether a coin flipped with probability p comes up.
systemc.cpp.func @flip(%p: f64) -> i1 {
  %r = emitc.call_opaque "drand48"() : () -> f64
  %c = emitc.cmp lt, %r, %p : (f64, f64) -> i1
  systemc.cpp.return %c : i1
}

// The number that the example's random bit string of `nbits` characters
// holds: "0b0" and then nbits - 3 random bits, the first drawn the most
// significant.
systemc.cpp.func @random_number(%nbits: i32) -> !big {
  %zero = systemc.constant 0 : !big
  %r = systemc.cpp.variable %zero : !big
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
  %half = "emitc.constant"() <{value = 0.5 : f64}> : () -> f64
  %top = emitc.sub %nbits, %one : (i32, i32) -> i32
  emitc.for %i = %three to %nbits step %one : i32 {
    %bit = systemc.cpp.call @flip(%half) : (f64) -> i1
    %at = emitc.sub %top, %i : (i32, i32) -> i32
    systemc.bit.set %r[%at : i32] = %bit : !big, i1
  }
  systemc.cpp.return %r : !big
}

systemc.cpp.func @abs_val(%x: !big) -> !big {
  %zero = systemc.constant 0 : !big
  %r = systemc.cpp.variable %x : !big
  %negative = systemc.cmp lt %x, %zero : !big, !big
  emitc.if %negative {
    %minus = systemc.neg %x : (!big) -> !big
    systemc.cpp.assign %r = %minus : !big
  }
  systemc.cpp.return %r : !big
}

// A positive remainder.
systemc.cpp.func @ret_pos(%x: !big, %n: !big) -> !big {
  %zero = systemc.constant 0 : !big
  %r = systemc.cpp.variable %x : !big
  %negative = systemc.cmp lt %x, %zero : !big, !big
  emitc.if %negative {
    %sum = systemc.add %x, %n : (!big, !big) -> !big
    systemc.cpp.assign %r = %sum : !big
  }
  systemc.cpp.return %r : !big
}

// Euclid's greatest common divisor.
systemc.cpp.func @gcd(%a: !big, %b: !big) -> !big {
  %zero = systemc.constant 0 : !big
  %r = systemc.cpp.variable %a : !big
  %more = systemc.cmp ne %b, %zero : !big, !big
  emitc.if %more {
    %rest = systemc.rem %a, %b : (!big, !big) -> !big
    %g = systemc.cpp.call @gcd(%b, %rest) : (!big, !big) -> !big
    systemc.cpp.assign %r = %g : !big
  }
  systemc.cpp.return %r : !big
}

// The multiplicative inverse of a modulo n, for a and n relatively prime:
// the Bezout coefficient of a, made positive.
systemc.cpp.func @inverse(%a: !big, %n: !big) -> !big {
  %zero = systemc.constant 0 : !big
  %one = systemc.constant 1 : !big
  %old_r = systemc.cpp.variable %a : !big
  %r = systemc.cpp.variable %n : !big
  %old_s = systemc.cpp.variable %one : !big
  %s = systemc.cpp.variable %zero : !big
  %first = systemc.cmp ne %r, %zero : !big, !big
  %more = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
  emitc.assign %first : i1 to %more : !emitc.lvalue<i1>
  emitc.if %first {
    emitc.do {
      %q = systemc.div %old_r, %r : (!big, !big) -> !big
      %qr = systemc.mul %q, %r : (!big, !big) -> !wide
      %next_r = systemc.sub %old_r, %qr : (!big, !wide) -> !big
      systemc.cpp.assign %old_r = %r : !big
      systemc.cpp.assign %r = %next_r : !big
      %qs = systemc.mul %q, %s : (!big, !big) -> !wide
      %next_s = systemc.sub %old_s, %qs : (!big, !wide) -> !big
      systemc.cpp.assign %old_s = %s : !big
      systemc.cpp.assign %s = %next_s : !big
      %again = systemc.cmp ne %r, %zero : !big, !big
      emitc.assign %again : i1 to %more : !emitc.lvalue<i1>
    } while {
      %c = emitc.expression %more : (!emitc.lvalue<i1>) -> i1 {
        %v = emitc.load %more : !emitc.lvalue<i1>
        emitc.yield %v : i1
      }
      emitc.yield %c : i1
    }
  }
  %x = systemc.rem %old_s, %n : (!big, !big) -> !big
  %pos = systemc.cpp.call @ret_pos(%x, %n) : (!big, !big) -> !big
  systemc.cpp.return %pos : !big
}

// d = a^b % n, by squaring for each bit of b from the most significant.
systemc.cpp.func @modular_exp(%a: !big, %b: !big, %n: !big) -> !big {
  %one = systemc.constant 1 : !big
  %d = systemc.cpp.variable %one : !big
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %step = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %bits = "emitc.constant"() <{value = 250 : i32}> : () -> i32
  %last = "emitc.constant"() <{value = 249 : i32}> : () -> i32
  emitc.for %k = %zero to %bits step %step : i32 {
    %i = emitc.sub %last, %k : (i32, i32) -> i32
    %sq = systemc.mul %d, %d : (!big, !big) -> !wide
    %dd = systemc.rem %sq, %n : (!wide, !big) -> !big
    systemc.cpp.assign %d = %dd : !big
    %set = systemc.bit %b[%i : i32] : !big
    emitc.if %set {
      %da = systemc.mul %d, %a : (!big, !big) -> !wide
      %r = systemc.rem %da, %n : (!wide, !big) -> !big
      systemc.cpp.assign %d = %r : !big
    }
  }
  %pos = systemc.cpp.call @ret_pos(%d, %n) : (!big, !big) -> !big
  systemc.cpp.return %pos : !big
}

// Whether a witnesses that n is composite.
systemc.cpp.func @witness(%a: !big, %n: !big) -> i1 {
  %one = systemc.constant 1 : !big
  %n_minus1 = systemc.sub %n, %one : (!big, !big) -> !big
  %d = systemc.cpp.variable %one : !big
  %x = systemc.cpp.variable %one : !big
  %composite = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
  %zero = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %step = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %bits = "emitc.constant"() <{value = 250 : i32}> : () -> i32
  %last = "emitc.constant"() <{value = 249 : i32}> : () -> i32
  emitc.for %k = %zero to %bits step %step : i32 {
    %known = emitc.load %composite : !emitc.lvalue<i1>
    %open = emitc.logical_not %known : i1
    emitc.if %open {
      %i = emitc.sub %last, %k : (i32, i32) -> i32
      %absd = systemc.cpp.call @abs_val(%d) : (!big) -> !big
      systemc.cpp.assign %x = %absd : !big
      %sq = systemc.mul %d, %d : (!big, !big) -> !wide
      %dd = systemc.rem %sq, %n : (!wide, !big) -> !big
      systemc.cpp.assign %d = %dd : !big
      // A nontrivial square root of 1 modulo n: n is composite.
      %abs = systemc.cpp.call @abs_val(%d) : (!big) -> !big
      %unit = systemc.cmp eq %abs, %one : !big, !big
      %not_one = systemc.cmp ne %x, %one : !big, !big
      %not_last = systemc.cmp ne %x, %n_minus1 : !big, !big
      %both = emitc.logical_and %not_one, %not_last : i1, i1
      %root = emitc.logical_and %unit, %both : i1, i1
      emitc.if %root {
        %true = "emitc.constant"() <{value = true}> : () -> i1
        emitc.assign %true : i1 to %composite : !emitc.lvalue<i1>
      } else {
        %set = systemc.bit %n_minus1[%i : i32] : !big
        emitc.if %set {
          %da = systemc.mul %d, %a : (!big, !big) -> !wide
          %r = systemc.rem %da, %n : (!wide, !big) -> !big
          systemc.cpp.assign %d = %r : !big
        }
      }
    }
  }
  // a^(n - 1) % n other than 1: n is composite.
  %known = emitc.load %composite : !emitc.lvalue<i1>
  %abs = systemc.cpp.call @abs_val(%d) : (!big) -> !big
  %fermat = systemc.cmp ne %abs, %one : !big, !big
  %result = emitc.logical_or %known, %fermat : i1, i1
  systemc.cpp.return %result : i1
}

// Whether n has no divisor among the small odd numbers (up to 1023).
systemc.cpp.func @div_test(%n: !big) -> i1 {
  %bound = systemc.constant 1023 : !big
  %limit = "emitc.variable"() <{value = 1023 : i32}> : () -> !emitc.lvalue<i32>
  %small = systemc.cmp lt %n, %bound : !big, !big
  emitc.if %small {
    %value = systemc.convert %n : (!big) -> i32
    %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
    %l = emitc.sub %value, %two : (i32, i32) -> i32
    emitc.assign %l : i32 to %limit : !emitc.lvalue<i32>
  }
  %prime = "emitc.variable"() <{value = true}> : () -> !emitc.lvalue<i1>
  %three = "emitc.constant"() <{value = 3 : i32}> : () -> i32
  %two = "emitc.constant"() <{value = 2 : i32}> : () -> i32
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %l = emitc.load %limit : !emitc.lvalue<i32>
  %end = emitc.add %l, %one : (i32, i32) -> i32
  emitc.for %i = %three to %end step %two : i32 {
    %known = emitc.load %prime : !emitc.lvalue<i1>
    emitc.if %known {
      %rest = systemc.rem %n, %i : (!big, i32) -> !big
      %zero = systemc.constant 0 : !big
      %divides = systemc.cmp eq %rest, %zero : !big, !big
      emitc.if %divides {
        %false = "emitc.constant"() <{value = false}> : () -> i1
        emitc.assign %false : i1 to %prime : !emitc.lvalue<i1>
      }
    }
  }
  %result = emitc.load %prime : !emitc.lvalue<i1>
  systemc.cpp.return %result : i1
}

// The Miller-Rabin test with 50 random witnesses: whether n is almost
// surely prime.
systemc.cpp.func @miller_rabin(%n: !big) -> i1 {
  %prime = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
  %two = systemc.constant 2 : !big
  %one = systemc.constant 1 : !big
  %small = systemc.cmp le %n, %two : !big, !big
  %large = emitc.logical_not %small : i1
  emitc.if %large {
    %passes = systemc.cpp.call @div_test(%n) : (!big) -> i1
    emitc.assign %passes : i1 to %prime : !emitc.lvalue<i1>
    emitc.if %passes {
      %first = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %end = "emitc.constant"() <{value = 51 : i32}> : () -> i32
      %step = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      emitc.for %j = %first to %end step %step : i32 {
        %known = emitc.load %prime : !emitc.lvalue<i1>
        emitc.if %known {
          %size = "emitc.constant"() <{value = 252 : i32}> : () -> i32
          %random = systemc.cpp.call @random_number(%size) : (i32) -> !big
          // A witness in [1, n - 1].
          %n_minus1 = systemc.sub %n, %one : (!big, !big) -> !systemc.bigint<251>
          %rest = systemc.rem %random, %n_minus1 : (!big, !systemc.bigint<251>) -> !big
          %a = systemc.add %rest, %one : (!big, !big) -> !big
          %composite = systemc.cpp.call @witness(%a, %n) : (!big, !big) -> i1
          emitc.if %composite {
            %false = "emitc.constant"() <{value = false}> : () -> i1
            emitc.assign %false : i1 to %prime : !emitc.lvalue<i1>
          }
        }
      }
    }
  }
  %result = emitc.load %prime : !emitc.lvalue<i1>
  systemc.cpp.return %result : i1
}

// A random prime below r: a random odd number of 124 bits, then the odd
// numbers after it modulo r until one passes the test.
systemc.cpp.func @find_prime(%r: !big) -> !big {
  %size = "emitc.constant"() <{value = 127 : i32}> : () -> i32
  %random = systemc.cpp.call @random_number(%size) : (i32) -> !big
  %p = systemc.cpp.variable %random : !big
  %true = "emitc.constant"() <{value = true}> : () -> i1
  systemc.bit.set %p[0] = %true : !big, i1
  %first = systemc.cpp.call @miller_rabin(%p) : (!big) -> i1
  %found = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
  emitc.assign %first : i1 to %found : !emitc.lvalue<i1>
  %look = emitc.logical_not %first : i1
  emitc.if %look {
    emitc.do {
      %two = systemc.constant 2 : !big
      %next = systemc.add %p, %two : (!big, !big) -> !systemc.bigint<251>
      %wrapped = systemc.rem %next, %r : (!systemc.bigint<251>, !big) -> !big
      systemc.cpp.assign %p = %wrapped : !big
      %prime = systemc.cpp.call @miller_rabin(%p) : (!big) -> i1
      emitc.assign %prime : i1 to %found : !emitc.lvalue<i1>
    } while {
      %c = emitc.expression %found : (!emitc.lvalue<i1>) -> i1 {
        %v = emitc.load %found : !emitc.lvalue<i1>
        %n = emitc.logical_not %v : i1
        emitc.yield %n : i1
      }
      emitc.yield %c : i1
    }
  }
  systemc.cpp.return %p : !big
}

// The smallest odd number from 3 that is relatively prime to n.
systemc.cpp.func @find_rel_prime(%n: !big) -> !big {
  %three = systemc.constant 3 : !big
  %one = systemc.constant 1 : !big
  %a = systemc.cpp.variable %three : !big
  %g = systemc.cpp.call @gcd(%a, %n) : (!big, !big) -> !big
  %first = systemc.cmp ne %g, %one : !big, !big
  %more = "emitc.variable"() <{value = false}> : () -> !emitc.lvalue<i1>
  emitc.assign %first : i1 to %more : !emitc.lvalue<i1>
  emitc.if %first {
    emitc.do {
      %two = systemc.constant 2 : !big
      %next = systemc.add %a, %two : (!big, !big) -> !big
      systemc.cpp.assign %a = %next : !big
      %h = systemc.cpp.call @gcd(%a, %n) : (!big, !big) -> !big
      %again = systemc.cmp ne %h, %one : !big, !big
      emitc.assign %again : i1 to %more : !emitc.lvalue<i1>
    } while {
      %c = emitc.expression %more : (!emitc.lvalue<i1>) -> i1 {
        %v = emitc.load %more : !emitc.lvalue<i1>
        emitc.yield %v : i1
      }
      emitc.yield %c : i1
    }
  }
  systemc.cpp.return %a : !big
}

// The cipher: keys from two primes, a random message ciphered with the
// public key and deciphered with the secret one. A seed of 0 or less draws
// from the time.
systemc.cpp.func @rsa(%seed: i32) {
  %nothing = emitc.literal "\"\"" : !text
  %zero32 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %given = emitc.cmp gt, %seed, %zero32 : (i32, i32) -> i1
  %in_seed = "emitc.variable"() <{value = 0 : i64}> : () -> !emitc.lvalue<i64>
  emitc.if %given {
    %s = emitc.cast %seed : i32 to i64
    emitc.assign %s : i64 to %in_seed : !emitc.lvalue<i64>
  } else {
    %t = emitc.call_opaque "time"() {args = [0 : i32]} : () -> i64
    emitc.assign %t : i64 to %in_seed : !emitc.lvalue<i64>
  }
  %chosen = emitc.load %in_seed : !emitc.lvalue<i64>
  emitc.call_opaque "srand48"(%chosen) : (i64) -> ()
  %r = systemc.constant 21267647932558653966460912964485513215 : !big
  // The seed prints as the example prints it.
  emitc.verbatim "std::cout << \"\\nRandom number generator seed = \" << {} << std::endl << std::endl;" args %chosen : i64

  %p = systemc.cpp.call @find_prime(%r) : (!big) -> !big
  %q = systemc.cpp.call @find_prime(%r) : (!big) -> !big
  %n = systemc.mul %p, %q : (!big, !big) -> !big
  %one = systemc.constant 1 : !big
  %p1 = systemc.sub %p, %one : (!big, !big) -> !systemc.bigint<251>
  %q1 = systemc.sub %q, %one : (!big, !big) -> !systemc.bigint<251>
  %m = systemc.mul %p1, %q1 : (!systemc.bigint<251>, !systemc.bigint<251>) -> !big
  %e = systemc.cpp.call @find_rel_prime(%m) : (!big) -> !big
  %d = systemc.cpp.call @inverse(%e, %m) : (!big, !big) -> !big

  %t0 = emitc.literal "\"RSA public key P: P=( e, n )\\n\"" : !text
  systemc.cpp.call @print_text(%t0) : (!text) -> ()
  %le = emitc.literal "\"e = \"" : !text
  systemc.cpp.call @print_number(%le, %e) : (!text, !big) -> ()
  %ln = emitc.literal "\"n = \"" : !text
  systemc.cpp.call @print_number(%ln, %n) : (!text, !big) -> ()
  %t1 = emitc.literal "\"\\nRSA secret key S: S=( d, n )\\n\"" : !text
  systemc.cpp.call @print_text(%t1) : (!text) -> ()
  %ld = emitc.literal "\"d = \"" : !text
  systemc.cpp.call @print_number(%ld, %d) : (!text, !big) -> ()
  systemc.cpp.call @print_number(%ln, %n) : (!text, !big) -> ()

  %size = "emitc.constant"() <{value = 252 : i32}> : () -> i32
  %random = systemc.cpp.call @random_number(%size) : (i32) -> !big
  // A message smaller than n.
  %msg = systemc.rem %random, %n : (!big, !big) -> !big
  %t2 = emitc.literal "\"\\nMessage to be ciphered = \\n\"" : !text
  systemc.cpp.call @print_text(%t2) : (!text) -> ()
  systemc.cpp.call @print_number(%nothing, %msg) : (!text, !big) -> ()
  %ciphered = systemc.cpp.call @modular_exp(%msg, %e, %n) : (!big, !big, !big) -> !big
  %t3 = emitc.literal "\"\\nCiphered message = \\n\"" : !text
  systemc.cpp.call @print_text(%t3) : (!text) -> ()
  systemc.cpp.call @print_number(%nothing, %ciphered) : (!text, !big) -> ()
  %deciphered = systemc.cpp.call @modular_exp(%ciphered, %d, %n) : (!big, !big, !big) -> !big
  %t4 = emitc.literal "\"\\nDeciphered message = \\n\"" : !text
  systemc.cpp.call @print_text(%t4) : (!text) -> ()
  systemc.cpp.call @print_number(%nothing, %deciphered) : (!text, !big) -> ()

  %same = systemc.cmp eq %msg, %deciphered : !big, !big
  emitc.if %same {
    %t5 = emitc.literal "\"\\nNote that the original message == the deciphered message, \\nshowing that this algorithm and implementation work correctly.\\n\\n\"" : !text
    systemc.cpp.call @print_text(%t5) : (!text) -> ()
  } else {
    %t6 = emitc.literal "\"\\nNote that the original message != the deciphered message, \\nshowing that this implementation works incorrectly.\\n\\n\"" : !text
    systemc.cpp.call @print_text(%t6) : (!text) -> ()
  }
  systemc.cpp.return
}
