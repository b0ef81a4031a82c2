#!/usr/bin/env python3
"""Each layer compiles with the headers of the layers it may use and no others: a probe
source that includes one header of every layer is compiled with the flags of one of the
layer's own sources (from the build's compile_commands.json), and must compile exactly
when the layers allow the include.
   include_layers.py SOURCE_DIR BUILD_DIR"""
import json
import pathlib
import shlex
import subprocess
import sys
import tempfile

# What each layer may include besides itself.
ALLOWED = {
    "geometry": set(),
    "engine": {"geometry"},
    "files": {"geometry"},
    "formats": {"geometry"},
    "platform": set(),
    "ui": {"engine", "files", "geometry", "platform"},
}


def layer_command(commands, source_dir, layer):
    """The compiler's words for one source of the layer, without its output and source."""
    folder = source_dir / layer
    for entry in commands:
        if pathlib.Path(entry["file"]).parent == folder:
            words = shlex.split(entry["command"])
            kept = []
            skip = False
            for word in words:
                if skip:
                    skip = False
                elif word in ("-o", "-c"):
                    skip = True
                elif word != entry["file"]:
                    kept.append(word)
            return kept, entry["directory"]
    sys.exit(f"FAIL: no compile command for a source in {layer}/")


def compiles(command, directory, header, scratch):
    probe = scratch / "probe.cpp"
    probe.write_text(f'#include "{header}"\n')
    done = subprocess.run(command + ["-fsyntax-only", str(probe)], cwd=directory,
                          capture_output=True, text=True)
    return done.returncode == 0


def main():
    source_dir = pathlib.Path(sys.argv[1]).resolve()
    build_dir = pathlib.Path(sys.argv[2])
    commands = json.loads((build_dir / "compile_commands.json").read_text())
    # One header of each layer, one that includes nothing of another layer.
    headers = {"geometry": "geometry/point.h", "engine": "engine/operation.h",
               "files": "files/safe_write.h", "formats": "formats/shape.h",
               "platform": "platform/key_codes.h",
               "ui": "ui/colours.h"}
    wrong = []
    with tempfile.TemporaryDirectory() as scratch:
        for layer, allowed in ALLOWED.items():
            command, directory = layer_command(commands, source_dir, layer)
            for other, header in headers.items():
                expected = other == layer or other in allowed
                if compiles(command, directory, header, pathlib.Path(scratch)) != expected:
                    verb = "cannot include" if expected else "can include"
                    wrong.append(f"{layer}/ {verb} {header}")
    if wrong:
        sys.exit("FAIL: " + "; ".join(wrong))
    print(f"include layers check passed: {len(ALLOWED)} layers")


main()
