#!/usr/bin/env bash
# Installs what is missing, builds Parlanto and every test in Release into build/, runs all tests
# headless through CTest.
source "$(dirname "$0")/tools/common.sh"
install_missing
build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j2 --timeout 300
