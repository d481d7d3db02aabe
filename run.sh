#!/usr/bin/env bash
# Builds the agent (see build.sh) and starts one player with the options given,
# e.g. ./run.sh --host=127.0.0.1 --Unum=1
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/build.sh"
# The agent reads nao.xml from its working directory.
cd "$here"
exec "$here/build-release/startup/Tarnwick" "$@"
