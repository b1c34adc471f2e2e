"""Writes the JSON-RPC messages of an editor session with systemc-lsp-server
for its -lit-test mode: initialize, open the given .mlir file, hover over the
first occurrence of each --hover text, shut down."""

import argparse
import json

parser = argparse.ArgumentParser()
parser.add_argument("file")
parser.add_argument("--hover", action="append", default=[])
args = parser.parse_args()

with open(args.file) as f:
    text = f.read()
uri = "test:///" + args.file.rsplit("/", 1)[-1]

messages = [
    {"jsonrpc": "2.0", "id": 0, "method": "initialize",
     "params": {"processId": 123, "rootPath": "systemc", "capabilities": {},
                "trace": "off"}},
    {"jsonrpc": "2.0", "method": "textDocument/didOpen",
     "params": {"textDocument": {"uri": uri, "languageId": "mlir",
                                 "version": 1, "text": text}}},
]
lines = text.split("\n")
for index, needle in enumerate(args.hover, start=1):
    line = next(n for n, content in enumerate(lines) if needle in content)
    messages.append(
        {"jsonrpc": "2.0", "id": index, "method": "textDocument/hover",
         "params": {"textDocument": {"uri": uri},
                    "position": {"line": line,
                                 "character": lines[line].index(needle)}}})
messages.append({"jsonrpc": "2.0", "id": len(messages), "method": "shutdown"})
messages.append({"jsonrpc": "2.0", "method": "exit"})
print("\n// -----\n".join(json.dumps(message) for message in messages))
