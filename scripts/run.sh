#!/usr/bin/env bash
# The module's main job in the stand-in host. Grows as the module does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
echo "run: nothing to run yet; the stand-in host is not built"
