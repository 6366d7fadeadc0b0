#!/usr/bin/env bash
# Installs what is missing, builds and starts the trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
exec ./build/vfp-trainer
