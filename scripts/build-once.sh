#!/usr/bin/env bash
# build-once.sh PREFIX KEY COMMAND [ARGS...]: builds PREFIX by running COMMAND, unless PREFIX was
# last built under the same KEY (a text that names what the build is made of: its source's
# version, its compiler, its flags), kept in PREFIX/.build-key. COMMAND gets PREFIX empty and
# fills it; the key is written only when it succeeds, so a build that failed or was stopped is
# started over next time. Builds of one PREFIX take turns (flock on PREFIX.lock): of two that
# start at once, the second waits for the first and then finds its key.
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: build-once.sh PREFIX KEY COMMAND [ARGS...]" >&2
  exit 2
fi
prefix="$(realpath -m "$1")"
key="$2"
shift 2
mkdir -p "$(dirname "$prefix")"
exec {lock}>"$prefix.lock"
flock "$lock"
stamp="$prefix/.build-key"
if [ -f "$stamp" ] && printf '%s' "$key" | cmp -s - "$stamp"; then
  exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix"
"$@" {lock}>&-  # the build itself does not hold the lock open after this script ends
printf '%s' "$key" >"$stamp.new"
mv "$stamp.new" "$stamp"
