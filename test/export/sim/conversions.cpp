// Calls each conversion of the model on values where SystemC's semantics
// show, and prints the results. The expected output is what the same
// conversions give when written by hand as SystemC assignments. SystemC's
// warnings about X and Z are part of the behaviour: a report handler prints
// them without their source location.
#include "conversions.h"

#include <iostream>
#include <string>

// Runs a fixed list of inputs through the conversions as plain function calls, with no module and
// no sc_start. Each conversion is evaluated as an argument of show, so the warnings it raises pass
// through report and print above the line with its result.
static void report(const sc_core::sc_report &rep, const sc_core::sc_actions &) {
  std::cout << "  warning: " << rep.get_msg_type() << "\n";
}

template <typename In, typename Out>
static void show(const char *name, const In &in, const Out &out) {
  std::cout << name << "(" << in << ") = " << out << "\n";
}

int sc_main(int, char **) {
  // Must come before the first conversion. It replaces SystemC's default handler, so a report
  // becomes one line of output and execution goes on.
  sc_core::sc_report_handler::set_handler(report);
  using namespace sc_dt;

  for (int v : {-3, 127, -128})
    show("int8_to_i16", v, int8_to_i16(sc_int<8>(v)));
  for (int v : {-3, -128})
    show("int8_to_int16", v, int8_to_int16(sc_int<8>(v)));
  for (int v : {-5, 100})
    show("i8_to_bigint70", v,
         i8_to_bigint70(static_cast<int8_t>(v)).to_string(SC_HEX));
  show("int8_to_biguint16", -3, int8_to_biguint16(sc_int<8>(-3)));
  show("i64_to_biguint80", -1, i64_to_biguint80(-1).to_string(SC_HEX));
  show("ui8_to_bigint70", 200, ui8_to_bigint70(200));

  for (int v : {0x1234, -1, 16})
    show("i16_to_uint4", v, i16_to_uint4(static_cast<int16_t>(v)));
  // Both values lie outside eight signed bits, so wrapping shows: 300 - 256 = 44 and -200 + 256 =
  // 56.
  for (int v : {300, -200})
    show("bigint16_to_int8", v, bigint16_to_int8(sc_bigint<16>(v)));
  // The low byte decides: 0xff is -1, 0x80 is -128 and 0x7f is 127. The int cast is there because
  // an int8_t would stream as a character.
  for (const char *v : {"0x800000000000000001ff", "0x80", "0x7f"})
    show("biguint80_to_i8", v, int(biguint80_to_i8(sc_biguint<80>(v))));

  for (const char *v : {"01XZ", "1010"})
    show("lv4_to_bv4", v, lv4_to_bv4(sc_lv<4>(v)));
  for (char v : {'0', '1', 'X', 'Z'})
    show("logic_to_i1", v, logic_to_i1(sc_logic(v)));
  for (const char *v : {"1X0Z1", "01"}) {
    // The width is a run-time property here, and assigning a string does not change it, so the
    // vector is first sized from the text: 5 for "1X0Z1", 2 for "01".
    sc_lv_base bits(std::string(v).size());
    bits = v;
    sc_bv_base result = lvbase_to_bvbase(bits);
    show("lvbase_to_bvbase", v,
         result.to_string() + " length " + std::to_string(result.length()));
  }
  for (const char *v : {"0000", "0100", "00Z0", "X000"})
    show("lv4_not_set", v, lv4_not_set(sc_lv<4>(v)));

  // One pattern has its top bit set, the other clear, which tells sign from zero extension:
  // 10000001 is 129 unsigned but -127 as eight signed bits.
  for (const char *v : {"10000001", "01111111"}) {
    sc_bv<8> bits(v);
    show("bv8_to_i32", v, bv8_to_i32(bits));
    show("bv8_to_int8", v, bv8_to_int8(bits));
    show("bv8_to_bigint12", v, bv8_to_bigint12(bits));
  }
  for (int v : {-3, 5})
    show("int8_to_bv12", v, int8_to_bv12(sc_int<8>(v)));
  for (int v : {-1, 0x1234})
    show("i16_to_bv8", v, i16_to_bv8(static_cast<int16_t>(v)));
  for (int v : {-2, 37})
    show("bigint70_to_lv6", v, bigint70_to_lv6(sc_bigint<70>(v)));

  for (int v : {-5, 2047, -2048})
    show("i12_to_i16", v, i12_to_i16(sc_int<12>(v)));
  show("ui12_to_i16", 4095, ui12_to_i16(sc_uint<12>(4095)));
  // Bit 11 becomes the sign in twelve bits: 0x1234 keeps 0x234, or 564, while 0x0800 turns into
  // -2048.
  for (int v : {0x1234, 0x0800, -1})
    show("i16_to_i12", v, i16_to_i12(static_cast<int16_t>(v)));
  show("i12_to_ui12", -5, i12_to_ui12(sc_int<12>(-5)));
  show("i12_to_ui100", -1, i12_to_ui100(sc_int<12>(-1)));
  show("ui12_to_si100", 4095, ui12_to_si100(sc_uint<12>(4095)));
  // 2^99 + 5, whose top bit makes it negative, and 2^11.
  for (const char *v : {"633825300114114700748351602693", "-1", "2048"})
    show("si100_to_i12", v, si100_to_i12(sc_bigint<100>(v)));
  // 2^64 + 7.
  show("i65_to_i64", "18446744073709551623",
       i65_to_i64(sc_bigint<65>("18446744073709551623")));
  show("ui64_to_i65", "18446744073709551615",
       ui64_to_i65(18446744073709551615u));
  show("i33_to_ui33", -1, i33_to_ui33(sc_int<33>(-1)));
  for (int v : {-1, 0})
    show("si1_to_i8", v, int(si1_to_i8(sc_int<1>(v))));
  show("i12_to_bv16", -5, i12_to_bv16(sc_int<12>(-5)));
  show("lv12_to_ui12", "000011110000", lv12_to_ui12(sc_lv<12>("000011110000")));
  // 2^99.
  for (const char *v : {"633825300114114700748351602688", "0"})
    show("ui100_to_i1", v, ui100_to_i1(sc_biguint<100>(v)));
  return 0;
}
