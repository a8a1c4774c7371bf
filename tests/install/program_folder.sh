#!/usr/bin/env bash
# The folder of the built programs ($VEX_BIN, build/release/bin after a Release build) holds the
# programs alone: the tests, the fuzz targets, the benchmarks and the helper tools are built into
# folders of their own beside it.
set -euo pipefail
programs=" vexdraw vexdraw16 vexview vexview10 vexprobe vexlist vexhex vexmap vexfont vexpack
           vexrip vexsheet vexsvg vexdemo "
others=()
for file in "$VEX_BIN"/*; do
  name="${file##*/}"
  [[ "$programs" == *[[:space:]]"$name"[[:space:]]* ]] || others+=("$name")
done
if [ ${#others[@]} -gt 0 ]; then
  echo "FAIL: $VEX_BIN holds more than the programs: ${others[*]}" >&2
  exit 1
fi
[ -x "$VEX_BIN/vexdraw" ] || { echo "FAIL: no vexdraw in $VEX_BIN" >&2; exit 1; }
echo "only programs in $VEX_BIN"
