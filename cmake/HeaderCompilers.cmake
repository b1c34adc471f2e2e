# The compilers that the tests compile emitted headers with, warnings as
# errors: g++, which the headers are for, and clang++ (Debian's clang-22,
# which scripts/setup.sh installs), whose warnings differ: a header is
# warning-free only if both say so.

find_program(SYSTEMC_CLANGXX NAMES clang++-22 clang++
  DOC "clang++ that the tests compile emitted headers with, beside g++")
if(NOT SYSTEMC_CLANGXX)
  message(WARNING "clang++ (Debian's clang-22) was not found: the tests "
    "compile emitted headers with g++ alone. Install clang-22 and configure "
    "again, or set SYSTEMC_CLANGXX.")
  set(SYSTEMC_CLANGXX "")
endif()
