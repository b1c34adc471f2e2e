#!/usr/bin/env python3
"""Checks that the code block of the README that follows the comment line
starting with `<!-- MARKER` is the text of FILE from some line on, to a line,
as it stands: so that an excerpt of an example or of what the emitter writes
stays current.

Usage: readme-excerpt.py README MARKER FILE
"""

import sys


def main():
    readme, marker, path = sys.argv[1:]
    with open(readme) as f:
        lines = f.read().split("\n")
    starts = [i for i, line in enumerate(lines)
              if line.startswith("<!-- " + marker)]
    if len(starts) != 1:
        sys.exit("%s: %d blocks marked '%s'" % (readme, len(starts), marker))
    fence = starts[0] + 1
    if not lines[fence].startswith("```"):
        sys.exit("%s:%d: no code block after the marker" % (readme,
                                                            fence + 1))
    end = lines.index("```", fence + 1)
    block = "\n".join(lines[fence + 1:end]) + "\n"
    with open(path) as f:
        text = f.read()
    found = text.find(block)
    if found < 0 or (found and text[found - 1] != "\n"):
        sys.exit("%s:%d: the block is no excerpt of %s as it stands"
                 % (readme, fence + 1, path))


if __name__ == "__main__":
    main()
