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
# the module registered, opens the colour theme sample document (the sample
# picture in a frame beside a text frame and two empty frames) and runs the
# scripted session on it: the colour theme tool picks mood themes from the
# picture, applies colours to a frame and the text, steps with the arrow keys,
# Shift-clicks for harmonies and colours the second frame; every step is
# printed with the cursor, commands, usage events, page changes and themes.
# Then it writes the page as it is (build/sample-page.png) and the last swatch
# cursor the module drew (build/sample-cursor.png). The colour theme panel
# the pick opened beside the picked point, and its popup list of the themes,
# as the module drew them (build/sample-panel.png, build/sample-popup.png).
# Then it starts the local theme service on 127.0.0.1 (with a key and a
# signed-in identity made for this run), presses the panel's upload button on
# the theme the session left active and prints the upload's code, the alert
# (or none), the usage and refresh events, and what the service received and
# stored, the key and the token masked.
cp samples/colortheme-page.json build/colortheme-page.json
./build/default/host/loader/tintoro_host --document build/colortheme-page.json \
  --scenario samples/colortheme-scenario.json \
  --upload-scenario samples/upload-scenario.json \
  --cursor-png build/sample-cursor.png --render-page build/sample-page.png \
  --panel-png build/sample-panel.png --popup-png build/sample-popup.png

# The eyedropper on its sample page (an orange frame with a thick dark
# stroke, a white frame, a text frame): it picks up the first frame's fill
# and stroke and gives them to the second frame and to the text frame; each
# step prints the cursor, the command sequence and every changed item's
# attributes before and after.
./build/default/host/loader/tintoro_host --document samples/eyedropper-page.json \
  --scenario samples/eyedropper-scenario.json | sed -n '/^step 1:/,$p'

# The same session after the eyedropper's options dialog: opened from the
# tool, the fill category clicked off, the dialog written as drawn
# (build/sample-eyedropper-options.png) and confirmed; it prints the session
# filters that changed, and the pick-up and apply then carry the stroke only.
./build/default/host/loader/tintoro_host --document samples/eyedropper-page.json \
  --dialog-png build/sample-eyedropper-options.png \
  --scenario samples/eyedropper-scenario.json | sed -n '/^eyedropper options/,$p'
echo "run: page build/sample-page.png, cursor build/sample-cursor.png, sample build/sample.png"
echo "run: panel build/sample-panel.png, its popup list build/sample-popup.png"
echo "run: eyedropper options dialog build/sample-eyedropper-options.png"
