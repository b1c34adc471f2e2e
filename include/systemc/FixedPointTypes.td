//===- FixedPointTypes.td - SystemC fixed-point types ------*- tablegen -*-===//
//
// `sc_fixed<W, I, Q, O, N>` and `sc_ufixed<W, I, Q, O, N>`: the project's own
// additions to the value types, for the fixed-point operations of
// ValueOps.td.
//
//===----------------------------------------------------------------------===//

#ifndef TRELM_SYSTEMC_FIXEDPOINTTYPES_TD
#define TRELM_SYSTEMC_FIXEDPOINTTYPES_TD

include "systemc/ValueEnums.td"

class FixedPointTypeDef<string name, string typeMnemonic, string construct,
                        string signedness>
    : SystemCType<name, typeMnemonic> {
  let summary = "a SystemC " # construct # "<W, I, Q, O, N> type";
  let description = [{
    `}] # construct # [{<W, I, Q, O, N>`: }] # signedness # [{ fixed-point
    number of `W` bits, `I` of them before the binary point (`I` may be
    negative or larger than `W`), so that it holds multiples of 2^(I-W).
    A value is fitted to the type by the quantisation mode `Q` (`rnd`,
    `rnd_zero`, `rnd_min_inf`, `rnd_inf`, `rnd_conv`, `trn`, `trn_zero`:
    SystemC's `SC_RND` to `SC_TRN_ZERO`) below its last bit and by the
    overflow mode `O` (`sat`, `sat_zero`, `sat_sym`, `wrap`, `wrap_sm`) above
    its first, `N` being the number of saturated bits of the wrapping modes.
    `Q`, `O` and `N` may be left out from the end, as in SystemC; they are
    then `trn`, `wrap` and 0, and the printer leaves out those at the end
    that have these values. A header that uses the type defines
    `SC_INCLUDE_FX` before it includes `<systemc>`.

    ```mlir
    !systemc.}] # typeMnemonic # [{<16, 4>
    !systemc.}] # typeMnemonic # [{<12, 2, rnd, sat>
    !systemc.}] # typeMnemonic # [{<8, 8, trn, wrap, 2>
    ```
  }];
  let parameters = (ins
    "unsigned":$width,
    "int":$integerWidth,
    "::trelm::systemc::FixedQuantization":$quantization,
    "::trelm::systemc::FixedOverflow":$overflow,
    "unsigned":$saturatedBits
  );
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// The number of bits after the binary point: `W - I`.
    int64_t getFractionalWidth() const {
      return int64_t(getWidth()) - getIntegerWidth();
    }
  }];
}

def FixedType : FixedPointTypeDef<"Fixed", "fixed", "sc_fixed",
                                  "a signed (two's complement)">;
def UFixedType : FixedPointTypeDef<"UFixed", "ufixed", "sc_ufixed",
                                   "an unsigned">;

#endif // TRELM_SYSTEMC_FIXEDPOINTTYPES_TD
