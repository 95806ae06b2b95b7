#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
# Idempotent; the only list of the project's system packages.
set -euo pipefail

PACKAGES=(
  # toolchain and build
  build-essential cmake ninja-build ccache pkg-config git clang
  # tests, benchmarks, GUI tests without a display
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  libx11-dev
  # GUI toolkit
  libwxgtk3.2-dev
  # files: XML, packages, legacy compound storage
  libpugixml-dev libzip-dev zlib1g-dev libgsf-1-dev
  # drawing, geometry and pictures
  libcairo2-dev libpolyclipping-dev libpotrace-dev liblcms2-dev
  libpng-dev libjpeg-dev libgif-dev libtiff-dev libwebp-dev
  libspectre-dev
  # PDF pages drawn as pictures
  libpoppler-glib-dev
  # text and fonts
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libicu-dev fonts-dejavu-core
  # locales with other number formats, so tests can check files ignore them
  locales-all
  # general-purpose libraries
  libboost-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
