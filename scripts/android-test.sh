#!/usr/bin/env bash
# The Android app's tests (make test-android): its Java on the desktop JVM with stand-ins for the
# Android classes it uses (JUnit), then the APK itself and the game served through the app's
# routing in headless chromium (node's test runner, tests/android/).
#   scripts/android-test.sh [OUT_DIR [WEB_DIR]]     (default build-android, build-web; relative to
#                                                   the source tree)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build-android}")
web=$(realpath "${2:-build-web}")
classes=$out/test-classes
junit=/usr/share/java/junit4.jar:/usr/share/java/hamcrest-core.jar

rm -rf "$classes"
javac -encoding UTF-8 -Xlint:all -Werror -d "$classes" -cp "$junit" \
  $(find android/src tests/android/stand-ins tests/android/java -name '*.java')
mapfile -t tests < <(cd tests/android/java && find . -name '*Test.java' | sed 's|^\./||; s|\.java$||; s|/|.|g' | LC_ALL=C sort)
java -cp "$classes:$junit" org.junit.runner.JUnitCore "${tests[@]}"
cd tests/android
WULIN_ANDROID=$out WULIN_WEB=$web node --test
