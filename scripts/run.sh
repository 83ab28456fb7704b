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

# Until the colour theme tool runs in the stand-in host: the theme extractor on
# a sample picture the project draws itself, the five moods as the tool drives
# them, with the themes written as swatch strips.
tool=build/default/tools/extract/theme_extract
"$tool" --make-sample build/sample.png
"$tool" build/sample.png --swatches build/sample-themes.png
echo "run: sample build/sample.png, themes build/sample-themes.png"
