#!/usr/bin/env bash
# Installs what is missing, builds Parlanto and every test in Release into build/, runs all tests
# headless through CTest.
source "$(dirname "$0")/tools/common.sh"
install_missing
build
ctest --preset dev
