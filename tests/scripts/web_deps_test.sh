#!/usr/bin/env bash
# scripts/web-deps.sh with stand-ins for emscripten, apt-get and the libraries' builds, on a
# cache of its own: runs started together share it without building anything twice or at
# once, a run that finds it valid builds nothing, a rebuild waits for a build reading the
# libraries, and a patch that no longer applies stops the build with the file's name.
#   tests/scripts/web_deps_test.sh scripts/web-deps.sh
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- the stand-ins: each build takes a moment and notes what it built in $FAKE_LOG ----------
bin=$work/bin
mkdir -p "$bin"
stand_in() { printf '#!/usr/bin/env bash\nset -eu\n%s\n' "$2" > "$bin/$1" && chmod +x "$bin/$1"; }
stand_in emcc 'if [ "$1" = --version ]; then echo "emcc (Emscripten stand-in) 9.9.9 (test)"; exit; fi
while [ $# -gt 0 ]; do if [ "$1" = -o ]; then touch "$2"; fi; shift; done'
stand_in emar 'touch "$2"'
stand_in emcmake 'exec "$@"'
stand_in apt-get 'version=${FAKE_VERSION:-1.0-1}
if [ "$2" = --print-uris ]; then echo "'"'"'stand-in:$3_$version.dsc'"'"' $3_${version}.dsc 1 SHA256:0"; exit; fi
package=${3%%=*}
mkdir -p "$package-$version"
printf "#!/bin/sh\n" > "$package-$version/configure" && chmod +x "$package-$version/configure"'
# Two builds at once in one cache is what the lock prevents: the stand-in refuses it.
stand_in building 'mkdir "$FAKE_LOG.busy" 2>/dev/null || { echo "stand-in: two builds at once" >&2; exit 1; }
sleep 0.2
echo "built $1" >> "$FAKE_LOG"
rmdir "$FAKE_LOG.busy"'
stand_in make 'building sqlite && touch sqlite3.c sqlite3.h sqlite3ext.h'
stand_in cmake 'case $1 in
  --build) building "$(basename "$2")" ;;
  --install)
    if [ "$(basename "$2")" = sdl2_image ]; then
      config=$(cat "$2/prefix")/lib/cmake/SDL2_image
      mkdir -p "$config"
      printf "%s\n" "${FAKE_PNG_CHECK:-if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)}" \
        "  find_dependency(PNG)" "endif()" > "$config/SDL2_imageConfig.cmake"
    fi ;;
  *)
    while [ $# -gt 0 ]; do
      case $1 in -B) build=$2 ;; -DCMAKE_INSTALL_PREFIX=*) prefix=${1#*=} ;; esac
      shift
    done
    mkdir -p "$build" && echo "$prefix" > "$build/prefix" ;;
esac'

export PATH=$bin:$PATH WULIN_WEB_CACHE=$work/cache FAKE_LOG=$work/built.log
prefix=$work/cache/emscripten-9.9.9/prefix
libraries="json box2d sqlite sdl2 freetype sdl2_image sdl2_ttf sdl2_mixer"
built_each_once() { [ "$(sort "$FAKE_LOG")" = "$(printf 'built %s\n' $libraries | sort)" ]; }

# --- two runs started together ------------------------------------------------------------
"$script" > "$work/a.out" 2> "$work/a.err" &
a=$!
"$script" > "$work/b.out" 2> "$work/b.err" &
b=$!
wait $a || fail "the first of two runs together: exit $?; $(cat "$work/a.err")"
wait $b || fail "the second of two runs together: exit $?; $(cat "$work/b.err")"
for run in a b; do
  [ "$(tail -1 "$work/$run.out")" = "$prefix" ] || fail "run $run printed '$(tail -1 "$work/$run.out")', not the prefix"
done
built_each_once || fail "two runs together should build each library once, built: $(sort "$FAKE_LOG" | tr '\n' ' ')"
grep -qs "waiting for another build" "$work/a.err" "$work/b.err" || fail "neither run said it waited"
grep -qx 'if(FALSE)' "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake" || fail "the libpng check was not replaced"

# --- a run on a valid cache builds nothing ------------------------------------------------
: > "$FAKE_LOG"
"$script" > "$work/c.out" 2> "$work/c.err" || fail "a run on a valid cache: exit $?; $(cat "$work/c.err")"
[ ! -s "$FAKE_LOG" ] || fail "a run on a valid cache built: $(tr '\n' ' ' < "$FAKE_LOG")"

# --- a rebuild waits for the end of a command that reads the libraries ---------------------
: > "$FAKE_LOG"
"$script" bash -c 'touch "$FAKE_LOG.reading"; sleep 1; echo "read $WULIN_WEB_PREFIX" >> "$FAKE_LOG"' 2> /dev/null &
reader=$!
for _ in $(seq 100); do [ -e "$FAKE_LOG.reading" ] && break; sleep 0.05; done
FAKE_VERSION=2.0-1 "$script" > /dev/null 2> "$work/d.err" || fail "a rebuild beside a reader: exit $?; $(cat "$work/d.err")"
wait $reader || fail "the reading command: exit $?"
[ "$(head -1 "$FAKE_LOG")" = "read $prefix" ] || fail "a library was rebuilt while a command read them: $(tr '\n' ' ' < "$FAKE_LOG")"

# --- a patch that no longer applies stops the build, naming the file ------------------------
export WULIN_WEB_CACHE=$work/other-cache
: > "$FAKE_LOG"
if FAKE_PNG_CHECK='if(SDL2IMAGE_PNG AND NOT TARGET PNG::PNG)' "$script" > /dev/null 2> "$work/e.err"; then
  fail "a config whose line changed was accepted"
fi
grep -q "SDL2_imageConfig.cmake: the line to replace is there 0 times" "$work/e.err" ||
  fail "the changed config's message: $(tail -3 "$work/e.err")"
[ ! -e "$WULIN_WEB_CACHE/emscripten-9.9.9/stamps/sdl2_image" ] || fail "SDL2_image marked built although its patch failed"

[ $failures -eq 0 ] && echo "web-deps: all cases passed"
exit $((failures > 0))
