#!/usr/bin/env bash
# Configures and builds the project into ./build (Release with debug info).
# Extra arguments go to CMake.
#
# The start command and the test command both build through here with the
# same settings, so whichever runs second finds everything built. Warnings
# fail the build in CI (CI=true), so none creep in unnoticed; elsewhere they
# are shown and the program still builds.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTI_WERROR="$werror" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
