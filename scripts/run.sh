#!/usr/bin/env bash
# The module's main job in the stand-in host. Grows as the module does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

# The project's sample picture, drawn by the project itself.
tool=build/default/tools/extract/theme_extract
"$tool" --make-sample build/sample.png

# The stand-in host loads the built module as the real host would, prints what
# the module registered, opens the sample document (the sample picture in a
# frame, a text frame, a table in a text frame, two filled frames) and writes
# its page as rendered.
cp samples/sample-page.json build/sample-page.json
./build/default/host/loader/tintoro_host --document build/sample-page.json --render-page build/sample-page.png

# Until the colour theme tool runs in the stand-in host: the theme extractor on
# the sample picture, the five moods as the tool drives them, with the themes
# written as swatch strips.
"$tool" build/sample.png --swatches build/sample-themes.png
echo "run: page build/sample-page.png, sample build/sample.png, themes build/sample-themes.png"
