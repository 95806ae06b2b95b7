#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
# Idempotent; the only list of the project's system packages.
set -euo pipefail

PACKAGES=(
  # toolchain and build
  build-essential cmake ninja-build ccache pkg-config git clang
  # clang's sanitizer and libFuzzer runtime (only recommended by clang, so not pulled in)
  libclang-rt-14-dev
  # the sanitizers' symbolizer: their suppressions match function names, which
  # a report without it lacks
  llvm
  # the layer check of the test command
  python3
  # tests, benchmarks, GUI tests without a display
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  libx11-dev
  # GUI toolkit
  libwxgtk3.2-dev
  # task-bar progress tests: a private session bus
  dbus-daemon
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
  # DejaVu's italic and condensed faces: without them italic text is slanted by
  # the renderer and no longer looks as the golden pictures show it
  fonts-dejavu-extra
  # Arabic and CJK fonts the text engine's tests compose with
  fonts-noto-core fonts-noto-cjk
  # spelling, hyphenation patterns and thesaurus of English, German and French text
  libhunspell-dev hunspell-en-us hunspell-de-de hunspell-fr
  hyphen-en-us hyphen-de hyphen-fr
  libmythes-dev mythes-en-us mythes-de mythes-fr
  # locales with other number formats, so tests can check files ignore them
  locales-all
  # general-purpose libraries
  libboost-dev
  # publishing: FTP, FTPS and SFTP uploads; the FTPS certificate's key told
  # when the server is not trusted
  libcurl4-openssl-dev libssl-dev
  # content checksums of published files (SHA-256)
  libmd-dev
  # stored FTP passwords in the user's keyring
  libsecret-1-dev
  # publishing tests: a local FTP server
  python3-pyftpdlib
  # publishing tests: FTPS and SFTP servers on 127.0.0.1, with certificates
  # and keys made by the tests
  vsftpd openssh-server openssh-sftp-server openssl
  # publishing tests: what a browser shows of a published page
  chromium
  # publishing tests: published feeds are checked as well-formed XML
  libxml2-utils
  # publishing tests: the HTML checker runs on Java
  default-jre-headless npm
)

missing=()
for p in "${PACKAGES[@]}"; do
  # A Node.js from outside Debian brings its own npm and conflicts with Debian's.
  if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Nu HTML checker, which the publishing tests run over published pages.
# Its jar runs on the system's Java; the package's own Java download is not used.
if [ ! -f "$(npm root -g)/vnu-jar/build/dist/vnu.jar" ]; then
  $SUDO npm install -g --ignore-scripts vnu-jar
fi
