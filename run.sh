#!/usr/bin/env bash
# Builds the agent (only the agent: no tests) in Release and starts one player with the options given,
# e.g. ./run.sh --host=127.0.0.1 --Unum=1
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j "$(nproc)" --target Tarnwick
# The agent reads nao.xml from its working directory.
cd "$here"
exec "$here/build-release/startup/Tarnwick" "$@"
