#!/usr/bin/env bash
# Installs the browser tests' npm packages (puppeteer-core, exactly as package-lock.json says) into
# tests/browser/node_modules when they are missing or the lock file changed since the last install.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
stamp=node_modules/.package-lock.json
if [ -f "$stamp" ] && [ "$stamp" -nt package-lock.json ]; then exit 0; fi
npm ci --no-audit --no-fund --loglevel=error </dev/null >&2
