#!/usr/bin/env python3
"""Sets two runs of run-bench.py (their --json files) side by side: for each
row and size, the SystemC design and the design with distinct module types
before and after, the peer of the later run, and SystemC/peer per operation
and per module before and after. Prints one Markdown table.

  compare-runs.py before.json after.json
"""

import argparse
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("run_bench", os.path.join(HERE, "run-bench.py"))
run_bench = importlib.util.module_from_spec(spec)
spec.loader.exec_module(run_bench)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before")
    parser.add_argument("after")
    args = parser.parse_args()
    with open(args.before) as f:
        before = json.load(f)
    with open(args.after) as f:
        after = json.load(f)
    fmt = run_bench.fmt

    head = ["", "ops", "SystemC before", "SystemC after", "distinct before",
            "distinct after", "peer", "SystemC/peer before", "SystemC/peer after",
            "per module SystemC/peer before", "per module SystemC/peer after"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    rows = run_bench.TIME_ROWS + run_bench.VERIFY_ROWS
    sizes = sorted(set(before) & set(after), key=int)
    for rows, unit, scale in ((rows, "ns/op", 1e9), (run_bench.MEM_ROWS, "B/op", 1.0)):
        for key, label in rows:
            for size in sizes:
                b, a = before[size], after[size]
                if key not in a["systemc"] or key not in b["systemc"]:
                    continue
                n = int(size)

                def per_op(run, flavour):
                    return run[flavour][key] * scale / n

                def ratio(run, per):
                    sc, peer = run["systemc"][key], run["peer"][key]
                    if per == "module":
                        sc /= run["systemc"]["modules"]
                        peer /= run["peer"]["modules"]
                    return fmt(sc / peer) if peer > 0 else "-"

                cells = [f"{label} ({unit})", run_bench.size_label(n),
                         fmt(per_op(b, "systemc")), fmt(per_op(a, "systemc")),
                         fmt(per_op(b, "distinct")), fmt(per_op(a, "distinct")),
                         fmt(per_op(a, "peer")),
                         ratio(b, "op"), ratio(a, "op"), ratio(b, "module"),
                         ratio(a, "module")]
                lines.append("| " + " | ".join(cells) + " |")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
