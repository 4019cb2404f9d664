#!/usr/bin/env bash
# Installs what is missing, builds Parlanto in Release into build/ and starts it.
source "$(dirname "$0")/tools/common.sh"
install_missing
build parlanto
exec ./build/src/app/parlanto "$@"
