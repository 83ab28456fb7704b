#!/usr/bin/env bash
# Builds the project and runs every test: the normal build, then the
# AddressSanitizer+UBSan build, then the threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs="$(nproc)"
for preset in default asan tsan; do
  echo "=== ${preset}: configure and build"
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
done
# The threaded tests under ThreadSanitizer first, the full suites after.
echo "=== tsan: tests labelled threads"
ctest --preset tsan -j "${jobs}" --no-tests=ignore
for preset in asan default; do
  echo "=== ${preset}: tests"
  ctest --preset "${preset}" -j "${jobs}"
done
