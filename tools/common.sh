# Shared by run.sh and test.sh: install what is missing, then configure and build into build/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PACKAGES=(
  cmake g++ make
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libbenchmark-dev
  xvfb xauth xdotool xclip openbox x11-utils libxcb1-dev
  dbus-daemon at-spi2-core python3-pyatspi
  fonts-liberation fonts-dejavu-core
  desktop-file-utils dpkg-dev
)

# install_missing [package...]: the packages above and the ones named.
install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # sudo resets the environment, so the variable goes through env on its far side.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [target...]: configures once, then builds the named targets (everything when none), both
# through the dev preset; a compiler launcher such as ccache is taken from CMAKE_CXX_COMPILER_LAUNCHER.
build() {
  cmake --preset dev >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build --preset dev "${targets[@]}"
}
