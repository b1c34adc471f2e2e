# Mends four spots of the operation classes that mlir-tblgen generates:
#  - unknown-key: the strict properties conversion names an unknown key as
#    text, not as a quoted string attribute;
#  - diagnostic-callback: the generic builders hand the properties
#    conversion a diagnostic callback, so that a misused builder reports what
#    was wrong and stops with "Property conversion failed." instead of
#    calling a null callback;
#  - builder-counts: the builders that take a range of result types, or the
#    operands as one range, build what they are given instead of asserting
#    on the count, as they do where assertions are off; the verifier then
#    reports the count ("requires one result", "expected 2 operands, but
#    found 3"), so that a misused builder gives a diagnostic rather than a
#    crash;
#  - pointer-accessors: the accessors of operands and results of EmitC's
#    pointer type are declared in the class, not defined there, so that the
#    declarations need no complete `mlir::emitc::PointerType` and the
#    dialect's headers need not include EmitC's; lib/ops defines them.
# Usage: cmake -DINPUT=<generated> -DOUTPUT=<mended> -DMENDS=<name>,...
#          -P MendGeneratedOps.cmake
# MENDS lists the mends that INPUT needs, separated by commas. Each of them
# must find its pattern and leave none of the code it is for behind;
# otherwise mlir-tblgen writes that code differently now, and the build
# stops rather than go on without the mend. A mend not listed is still made
# where its pattern matches.

cmake_minimum_required(VERSION 3.20)

set(known_mends
  unknown-key diagnostic-callback builder-counts pointer-accessors)
string(REPLACE "," ";" MENDS "${MENDS}")
foreach(name IN LISTS MENDS)
  if(NOT name IN_LIST known_mends)
    list(JOIN known_mends ", " names)
    message(FATAL_ERROR "MendGeneratedOps: no mend is named '${name}' "
      "(there are: ${names})")
  endif()
endforeach()

file(READ "${INPUT}" text)

# Stops the build when mend `name` is needed: `problem` says what its
# pattern does wrong.
function(fail_if_needed name pattern problem)
  if(name IN_LIST MENDS)
    message(FATAL_ERROR "MendGeneratedOps: the pattern of mend '${name}' "
      "${problem} in ${INPUT}: mlir-tblgen writes that code differently now; "
      "update cmake/MendGeneratedOps.cmake. The pattern:\n  ${pattern}")
  endif()
endfunction()

# Replaces the text `pattern` everywhere.
function(mend name pattern replacement)
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    fail_if_needed(${name} "${pattern}" "matches nothing")
    return()
  endif()
  string(REPLACE "${pattern}" "${replacement}" text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

# Replaces every match of the regular expression `pattern`. What the
# regular expression `leftover` matches is code that the mend is for: none
# of it may be left.
function(mend_regex name pattern replacement leftover)
  string(REGEX REPLACE "${pattern}" "${replacement}" mended "${text}")
  string(REGEX MATCH "${leftover}[^\n]*" left "${mended}")
  if(mended STREQUAL text)
    fail_if_needed(${name} "${pattern}" "matches nothing")
  elseif(NOT left STREQUAL "")
    fail_if_needed(${name} "${pattern}"
      "misses code that the mend is for (${left})")
  endif()
  set(text "${mended}" PARENT_SCOPE)
endfunction()

mend(unknown-key
  "<< \"unknown key '\" << attr.getName() <<"
  "<< \"unknown key '\" << attr.getName().getValue() <<")
mend(diagnostic-callback
  "odsState.attributes.getDictionary(odsState.getContext()), nullptr)))"
  "odsState.attributes.getDictionary(odsState.getContext()), [&] { return ::mlir::emitError(odsState.location); })))")
mend_regex(builder-counts
  "  assert\\((resultTypes|operands)\\.size\\(\\) [=>]= [0-9]+u && \"mismatched number of (results|return types|parameters)\"\\);\n"
  ""
  "assert\\((resultTypes|operands)\\.size\\(\\)")
mend_regex(pointer-accessors
  "(::mlir::TypedValue<::mlir::emitc::PointerType> [A-Za-z]+\\(\\)) {\n    return ::llvm::cast<::mlir::TypedValue<::mlir::emitc::PointerType>>\\([^\n]*\\);\n  }\n"
  "\\1;\n"
  "cast<::mlir::TypedValue<::mlir::emitc::")

file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
