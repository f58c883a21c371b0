#!/usr/bin/env bash
# Builds the libraries of the browser version from Debian's source packages with emscripten,
# into a cache outside the source tree.
#   scripts/web-deps.sh              prints the install prefix on its last line
#   scripts/web-deps.sh COMMAND...   runs COMMAND with the prefix in WULIN_WEB_PREFIX, and no
#                                    library is rebuilt under it until it ends
# A library is rebuilt only when its source version, its recipe below, a library it builds
# on or the compiler has changed. Any number of runs may share the cache at once: a run that
# only reads it holds its lock shared, a run that rebuilds holds it alone.
set -euo pipefail

jobs=${JOBS:-6}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emscripten's own tools look their modules up there
emscripten=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
cache=${WULIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wulin-web}/emscripten-$emscripten
prefix=$cache/prefix
mkdir -p "$cache"/{sources,build,stamps} "$prefix"/{include,lib}

say() { echo "web-deps: $*" >&2; }

# The cache's lock, on descriptor 9 for as long as this script runs: `take_lock -s` shared,
# `take_lock -x` alone. Changing a lock lets go of it first, so two readers that both want to
# rebuild cannot hold each other up; the second finds the work done when its turn comes.
exec 9> "$cache/lock"
take_lock() {
  flock -n "$1" 9 && return
  say "waiting for another build using $cache"
  flock "$1" 9
}

# Replaces one whole line of an installed file, which must hold that line exactly once: a line
# changed by a new upstream version stops the build here, with its name, not later and elsewhere.
replace_line() {
  local file=$1 old=$2 new=$3 found
  found=$(grep -cxF -- "$old" "$file") || true
  if [ "$found" != 1 ]; then
    say "$file: the line to replace is there ${found:-0} times, not once: $old"
    exit 1
  fi
  OLD=$old NEW=$new awk '$0 == ENVIRON["OLD"] { $0 = ENVIRON["NEW"] } { print }' "$file" > "$file.new"
  mv "$file.new" "$file"
}

# The version apt-get source would fetch, from the local index (no download).
source_version() {
  local dsc
  dsc=$(apt-get source --print-uris "$1" 2>/dev/null | grep -o "[^ ']*\.dsc " | head -1) || true
  if [ -z "$dsc" ]; then
    say "no source package '$1' in the apt indexes; run scripts/setup.sh --web (it adds the deb-src entry)"
    exit 1
  fi
  dsc=${dsc%.dsc }
  echo "${dsc#*_}"
}

# Unpacks the source package once per version and prints its folder.
unpack() {
  local package=$1 version=$2 dir=$cache/sources/$1-$2
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$dir.tmp" && mkdir -p "$dir.tmp"
    (cd "$dir.tmp" && apt-get source -qq "$package=$version" > "$dir.tmp.log" 2>&1) ||
      { cat "$dir.tmp.log" >&2; say "apt-get source $package=$version failed"; exit 1; }
    mv "$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$dir.tmp" "$dir.tmp.log"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# emcmake cmake, build and install into the prefix, with the given options.
cmake_library() {
  local name=$1 src=$2
  shift 2
  local build=$cache/build/$name
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$build.log" 2>&1 &&
    cmake --build "$build" -j "$jobs" >> "$build.log" 2>&1 &&
    cmake --install "$build" >> "$build.log" 2>&1 ||
    { tail -40 "$build.log" >&2; say "$name failed to build; the whole log is $build.log"; exit 1; }
}

# --- recipes: one function per library, build_NAME SOURCE-FOLDER -------------------------
build_json() { cmake_library json "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON; }

build_box2d() {
  cmake_library box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# The amalgamation is made natively (it needs tclsh), then compiled for the browser, single-threaded.
build_sqlite() {
  local build=$cache/build/sqlite
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$1/configure" --disable-tcl && make sqlite3.c &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs libsqlite3.a sqlite3.o) > "$build.log" 2>&1 ||
    { tail -40 "$build.log" >&2; say "sqlite failed to build; the whole log is $build.log"; exit 1; }
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
  cp "$build/libsqlite3.a" "$prefix/lib/"
}

build_sdl2() { cmake_library sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }

build_freetype() {
  cmake_library freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# PNG through the stb_image decoder the source carries; no other format is used.
build_sdl2_image() {
  cmake_library sdl2_image "$1" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # Its installed config asks for libpng whenever PNG is on, even with the stb_image decoder,
  # which needs none: the check goes, or every user would have to build a libpng it never links.
  replace_line "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake" \
    'if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)' 'if(FALSE)'
}

build_sdl2_ttf() {
  cmake_library sdl2_ttf "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# WAV and Ogg Vorbis (through the stb_vorbis decoder the source carries); nothing else.
build_sdl2_mixer() {
  cmake_library sdl2_mixer "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
}

# --- the libraries, in build order: name, source package, the libraries it builds on ------
libraries=(
  "json nlohmann-json3"
  "box2d box2d"
  "sqlite sqlite3"
  "sdl2 libsdl2"
  "freetype freetype"
  "sdl2_image libsdl2-image sdl2"
  "sdl2_ttf libsdl2-ttf sdl2 freetype"
  "sdl2_mixer libsdl2-mixer sdl2"
)

# Each library's key: what its build depends on (a recipe counts with the helpers it calls).
# A stamp holding the key marks the library built.
declare -A key_of version_of
for entry in "${libraries[@]}"; do
  read -r name package deps <<< "$entry"
  version_of[$name]=$(source_version "$package")
  recipe=$(declare -f "build_$name" cmake_library)
  if [[ $(declare -f "build_$name") == *replace_line* ]]; then recipe+=$'\n'$(declare -f replace_line); fi
  key="$package ${version_of[$name]} emscripten $emscripten $(echo "$recipe" | sha256sum | cut -c1-16)"
  for dep in $deps; do key+=" [$dep ${key_of[$dep]}]"; done
  key_of[$name]=$key
done
built() { [ "$(cat "$cache/stamps/$1" 2>/dev/null)" = "${key_of[$1]}" ]; }
all_built() {
  for name in "${!key_of[@]}"; do built "$name" || return 1; done
}

take_lock -s
if ! all_built; then
  take_lock -x
  for entry in "${libraries[@]}"; do
    read -r name package _ <<< "$entry"
    built "$name" && continue  # by another run, while this one waited
    rm -f "$cache/stamps/$name"
    say "building $name from $package ${version_of[$name]}"
    start=$SECONDS
    "build_$name" "$(unpack "$package" "${version_of[$name]}")"
    echo "${key_of[$name]}" > "$cache/stamps/$name"
    say "$name built in $((SECONDS - start)) s"
  done
  take_lock -s
fi
if [ $# -eq 0 ]; then
  echo "$prefix"
else
  WULIN_WEB_PREFIX=$prefix "$@" 9>&-
fi
