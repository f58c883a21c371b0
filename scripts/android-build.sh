#!/usr/bin/env bash
# The Android app: the browser build packed with the app's dex, manifest and icons into
# build-android/wulin.apk, aligned and signed (make android).
#   scripts/android-build.sh [WEB_DIR [OUT_DIR]]   (default build-web, build-android; relative
#                                                  to the source tree)
#
# Signed with the release key when the environment names one (apksigner reads the passwords
# from the environment itself; they never appear on a command line):
#   WULIN_ANDROID_KEYSTORE       the keystore file
#   WULIN_ANDROID_KEY_ALIAS      the key's alias in it
#   WULIN_ANDROID_KEYSTORE_PASS  the keystore's password
#   WULIN_ANDROID_KEY_PASS       the key's password, when it is not the keystore's
# Otherwise with a debug key made on first use in ${XDG_DATA_HOME:-~/.local/share}/wulin-android/
# (keep it: a phone installs a build over another only when both have the same key).
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:-build-web}
out=${2:-build-android}
framework=/usr/share/android-framework-res/framework-res.apk

fail() {
  echo "android: $*" >&2
  exit 1
}
[ -f "$web/site-files.txt" ] || fail "no browser build in $web (make web builds it)"
# The dex comes from android/smali/, derived from the Java by scripts/android-smali.sh.
if ! sha256sum $(find android/src -name '*.java' | LC_ALL=C sort) | cmp -s - android/smali/from-java.sha256; then
  fail "android/src/ is not the Java android/smali/ was derived from: scripts/android-smali.sh derives it again"
fi

if [ -n "${WULIN_ANDROID_KEYSTORE:-}" ]; then
  [ -n "${WULIN_ANDROID_KEY_ALIAS:-}" ] || fail "WULIN_ANDROID_KEYSTORE is set but not WULIN_ANDROID_KEY_ALIAS"
  [ -n "${WULIN_ANDROID_KEYSTORE_PASS:-}" ] || fail "WULIN_ANDROID_KEYSTORE is set but not WULIN_ANDROID_KEYSTORE_PASS"
fi

stage=$(realpath -m "$out/stage")
rm -rf "$stage"
mkdir -p "$stage/assets/web" "$stage/res" "$stage/dex"
(cd "$web" && xargs -a site-files.txt cp -t "$stage/assets/web")
python3 android/icon_layers.py "$web/media/icons/wulin.svg" "$stage/res"
smali assemble --api 24 -o "$stage/dex/classes.dex" android/smali
aapt package -f -M android/AndroidManifest.xml -S android/res -S "$stage/res" --auto-add-overlay \
  -A "$stage/assets" -I "$framework" -F "$stage/unaligned.apk"
(cd "$stage/dex" && aapt add ../unaligned.apk classes.dex > /dev/null)
zipalign -f -p 4 "$stage/unaligned.apk" "$stage/aligned.apk"

# v2 and v3 signatures; no v1 (jar signing), which only phones before Android 7 read.
sign=(--v1-signing-enabled false --v2-signing-enabled true --v3-signing-enabled true --v4-signing-enabled false)
if [ -n "${WULIN_ANDROID_KEYSTORE:-}" ]; then
  sign+=(--ks "$WULIN_ANDROID_KEYSTORE" --ks-key-alias "$WULIN_ANDROID_KEY_ALIAS" --ks-pass env:WULIN_ANDROID_KEYSTORE_PASS)
  if [ -n "${WULIN_ANDROID_KEY_PASS:-}" ]; then sign+=(--key-pass env:WULIN_ANDROID_KEY_PASS); fi
  key="the release key of $WULIN_ANDROID_KEYSTORE"
else
  keys=${XDG_DATA_HOME:-$HOME/.local/share}/wulin-android
  if [ ! -f "$keys/debug.p12" ]; then
    (
      umask 077
      mkdir -p "$keys"
      head -c 18 /dev/urandom | base64 > "$keys/debug.pass"
      keytool -genkeypair -keystore "$keys/debug.p12" -storetype PKCS12 -storepass:file "$keys/debug.pass" \
        -alias debug -keyalg RSA -keysize 2048 -validity 10950 -dname "CN=Wulin debug"
    )
    echo "android: made a debug key in $keys/"
  fi
  sign+=(--ks "$keys/debug.p12" --ks-key-alias debug --ks-pass "file:$keys/debug.pass")
  key="the debug key of $keys/"
fi
apksigner sign "${sign[@]}" --out "$out/wulin.apk" "$stage/aligned.apk"
echo "android: $out/wulin.apk, $(($(stat -c %s "$out/wulin.apk") / 1000)) kB, signed with $key"
