#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the course in Release and starts it in the
# folder that holds the lesson texts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
pytha_install_packages
pytha_build "$PYTHA_ROOT/build/release"
cd "$PYTHA_ROOT/resources/lessons"
exec "$PYTHA_ROOT/build/release/src/pythagore"
