#!/usr/bin/env bash
# The app's Java (android/src/) as smali (android/smali/), the committed form from which the
# APK's dex is assembled. Derived with Debian 11's android.jar and dx (scripts/android-sdk.sh):
# javac against android.jar, dx to dex, baksmali to smali. android/smali/from-java.sha256 names
# the Java it was derived from, which the build checks.
#   scripts/android-smali.sh           derive android/smali/ again (after changing the Java)
#   scripts/android-smali.sh --check   exit 1, showing the difference, when android/smali/ is
#                                      not what the Java gives today
# Why smali is committed: dx and android.jar are in Debian 11 only, which will leave the
# archive; smali (libsmali-java) is in current Debian, so the APK keeps building without them.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true

sdk=$(scripts/android-sdk.sh)
android_jar=$sdk/usr/lib/android-sdk/platforms/android-23/android.jar
dx_jar=$sdk/usr/lib/android-sdk/build-tools/debian/lib/dx.jar

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find android/src -name '*.java' | LC_ALL=C sort)
# Android's own java.* in place of the JDK's, so that only what a phone has compiles; Java 8
# bytecode, which dx reads; lines and file names kept for readable stack traces.
javac -source 8 -target 8 -Xlint:-options -bootclasspath "$android_jar" -encoding UTF-8 -g:source,lines \
  -d "$work/classes" "${sources[@]}"
java -jar "$dx_jar" --dex --min-sdk-version=24 --output="$work/classes.dex" "$work/classes"
baksmali disassemble --api 24 -o "$work/smali" "$work/classes.dex"
sha256sum "${sources[@]}" > "$work/smali/from-java.sha256"

if $check; then
  if ! diff -r -u android/smali "$work/smali"; then
    echo "android-smali: android/smali/ is not what android/src/ gives; run scripts/android-smali.sh" >&2
    exit 1
  fi
else
  rm -rf android/smali
  cp -r "$work/smali" android/smali
  echo "android-smali: android/smali/ derived from ${#sources[@]} Java files"
fi
