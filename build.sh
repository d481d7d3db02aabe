#!/usr/bin/env bash
# Builds the agent (only the agent: no tests) in Release into build-release/startup/Tarnwick,
# installing the Debian packages it needs first; starts nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j "$(nproc)" --target Tarnwick
