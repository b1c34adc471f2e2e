# -*- Python -*-

import os
import subprocess
import sys

import lit.formats
from lit.llvm import llvm_config

config.name = "SYSTEMC"

# A test marked XFAIL that passes fails the run (xfail_format.py).
sys.path.insert(0, os.path.dirname(__file__))
from xfail_format import ShTestXPassFails  # noqa: E402

config.test_format = ShTestXPassFails(not llvm_config.use_lit_shell)
config.suffixes = [".mlir", ".test", ".c"]
config.excludes = ["CMakeLists.txt", "lit.cfg.py", "lit.site.cfg.py", "Inputs", "host", "cosim"]

config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.systemc_obj_root, "test")

config.substitutions.append(("%PATH%", config.environment["PATH"]))
# Compiles an emitted header on its own against SystemC, warnings as errors,
# with g++ and with clang++ (where the build found it), whose warnings
# differ: `%systemc-cxx -include header.h`.
header_compilers = ";".join(c for c in (config.cxx, config.clangxx) if c)
config.substitutions.append(
    ("%systemc-cxx",
     f"bash {os.path.join(config.test_source_root, 'each-compiler.sh')} "
     f"'{header_compilers}' -std=c++17 -fsyntax-only -Wall -Wextra -Werror "
     f"-I{config.systemc_include_dir} -x c++ /dev/null"))

llvm_config.with_system_environment(["HOME", "INCLUDE", "LIB", "TMP", "TEMP"])
llvm_config.use_default_substitutions()

# A test that compiles against SystemC or runs Verilator says so with
# `REQUIRES: systemc` or `REQUIRES: verilator`; both are there unless the
# build was configured with -DSYSTEMC_ENABLE_SIMULATION=OFF.
if config.systemc_enable_simulation:
    config.available_features.update(["systemc", "verilator"])
    # The include flags a header that includes a Verilator model needs:
    # `%systemc-cxx %verilator-include -I<model dir> -include header.h`.
    verilator_root = subprocess.run(
        ["verilator", "--getenv", "VERILATOR_ROOT"], capture_output=True,
        text=True, check=True, timeout=60).stdout.strip()
    config.substitutions.append(
        ("%verilator-include",
         f"-isystem {verilator_root}/include "
         f"-isystem {verilator_root}/include/vltstd"))

tool_dirs = [config.systemc_tools_dir, config.llvm_tools_dir]
llvm_config.add_tool_substitutions(
    ["systemc-opt", "systemc-translate", "systemc-lsp-server", "systemc-capi-test"],
    tool_dirs)
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)
llvm_config.with_environment("PATH", config.systemc_tools_dir, append_path=True)
