# Mends two spots of the operation definitions that mlir-tblgen generates:
#  - the strict properties conversion names an unknown key as text, not as a
#    quoted string attribute;
#  - the generic builders hand the properties conversion a diagnostic
#    callback, so that a misused builder reports what was wrong and stops
#    with "Property conversion failed." instead of calling a null callback;
#  - the builders that take a range of result types, or the operands as one
#    range, build what they are given instead of asserting on the count, as
#    they do where assertions are off; the verifier then reports the count
#    ("requires one result", "expected 2 operands, but found 3"), so that a
#    misused builder gives a diagnostic rather than a crash.
# Usage: cmake -DINPUT=<generated> -DOUTPUT=<mended> -P MendGeneratedOps.cmake

file(READ "${INPUT}" text)

macro(mend pattern replacement)
  string(FIND "${text}" "${pattern}" found)
  if(found EQUAL -1)
    # Nothing to mend in this file (no operation needs it); fine.
  else()
    string(REPLACE "${pattern}" "${replacement}" text "${text}")
  endif()
endmacro()

mend("<< \"unknown key '\" << attr.getName() <<"
     "<< \"unknown key '\" << attr.getName().getValue() <<")
mend("odsState.attributes.getDictionary(odsState.getContext()), nullptr)))"
     "odsState.attributes.getDictionary(odsState.getContext()), [&] { return ::mlir::emitError(odsState.location); })))")

string(REGEX REPLACE
  "  assert\\((resultTypes|operands)\\.size\\(\\) [=>]= [0-9]+u && \"mismatched number of (results|return types|parameters)\"\\);\n"
  "" text "${text}")

file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
