#!/usr/bin/env bash
# The module's main job in the stand-in host. Grows as the module does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

# The stand-in host loads the built module as the real host would and prints
# what the module registered.
./build/default/host/loader/tintoro_host
