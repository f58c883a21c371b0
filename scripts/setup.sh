#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
#   scripts/setup.sh          the native build and its tests
#   scripts/setup.sh --web    also the browser build: emscripten, the Debian source packages of its
#                             libraries (a deb-src entry beside the existing one), and the browser tests
#   scripts/setup.sh --fuzz   also clang with libFuzzer for `make fuzz`
#   scripts/setup.sh --android  also what packs the browser build into an Android app and tests
#                             it; and, where the archive still has them, Debian 11's android.jar
#                             and dx, which only turning changed Java into dex needs
#                             (scripts/android-sdk.sh)
# The flags combine: `scripts/setup.sh --web --android`.
set -euo pipefail
cd "$(dirname "$0")/.."
web=false
fuzz=false
android=false
for flag in "$@"; do
  case $flag in
    --web) web=true ;;
    --fuzz) fuzz=true ;;
    --android) android=true ;;
    *) echo "setup: unknown flag '$flag'; usage: scripts/setup.sh [--web] [--fuzz] [--android]" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  python3 python3-numpy vorbis-tools
  fonttools python3-fonttools fonts-lxgw-wenkai fonts-noto-cjk
  xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin pngquant
)
# dpkg-dev for apt-get source, tcl to make SQLite's amalgamation, chromium for the browser tests.
$web && packages+=(emscripten dpkg-dev tcl chromium)
# libclang-rt-dev holds libFuzzer and the sanitizers' runtimes, llvm the symbolizer of their reports.
$fuzz && packages+=(clang libclang-rt-dev llvm)
# aapt packs, android-framework-res is what it links the resources against, smali assembles the
# dex, zipalign and apksigner finish the APK; the JDK compiles the app's Java and its tests,
# which look into the APK with dexdump and unzip.
$android && packages+=(aapt android-framework-res libsmali-java zipalign apksigner dexdump unzip
  openjdk-17-jdk-headless junit4)
# node and npm may come from another package of the same names; either serves.
$web && ! command -v node > /dev/null && packages+=(nodejs)
$web && ! command -v npm > /dev/null && packages+=(npm)

# A name listed twice is a list edited in two places that may drift apart.
twice=$(printf '%s\n' "${packages[@]}" | sort | uniq -d)
if [ -n "$twice" ]; then
  echo "setup: listed twice: ${twice//$'\n'/ }" >&2
  exit 1
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# The library sources of the browser build come from the same archives as the binary packages:
# each source list gets a deb-src twin, in deb822 or one-line form as the list itself.
need_update=false
if $web && ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  twin=/etc/apt/sources.list.d/wulin-deb-src
  stanzas=$(for f in /etc/apt/sources.list.d/*.sources; do
    if [ -f "$f" ]; then sed -n '/^Types:/,/^$/p' "$f" | sed 's/^Types: deb$/Types: deb-src/'; echo; fi
  done)
  lines=$(for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [ -f "$f" ]; then sed -n 's/^deb /deb-src /p' "$f"; fi
  done)
  if [ -n "$stanzas" ]; then echo "$stanzas" | $sudo tee "$twin.sources" > /dev/null; fi
  if [ -n "$lines" ]; then echo "$lines" | $sudo tee "$twin.list" > /dev/null; fi
  echo "setup: added deb-src entries in $twin.*"
  need_update=true
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || $need_update; then
  $sudo apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' node packages, pinned by the lock file; installed again only when it changes.
if $web; then
  lock_sum=$(sha256sum tests/web/package-lock.json | cut -d' ' -f1)
  if [ "$(cat tests/web/node_modules/.lock-sum 2>/dev/null)" != "$lock_sum" ]; then
    echo "setup: npm ci in tests/web"
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" > tests/web/node_modules/.lock-sum
  fi
fi

# Debian 11's android.jar and dx, unpacked into a cache of ours; the build goes on without them.
if $android && ! scripts/android-sdk.sh > /dev/null; then
  echo "setup: without them the APK is still built from android/smali/, but changed Java cannot be"
  echo "       turned into dex, and the check that android/smali/ matches the Java is skipped"
fi
