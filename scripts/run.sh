#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without --data the
# program keeps its dictionary in the user's data folder and creates it, with
# a small sample dictionary, on the first start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/orvanti-tutor "$@"
