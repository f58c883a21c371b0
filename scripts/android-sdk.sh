#!/usr/bin/env bash
# Debian 11's android.jar (libandroid-23-java, API 23) and dx (dalvik-exchange), which Debian 12
# does not have. They serve only to turn the app's Java into dex (scripts/android-smali.sh); the
# APK itself is assembled from android/smali/ without them.
#
# Fetched with apt through a configuration of our own: a source list for Debian 11 derived from
# the machine's own entry for its Debian release (the same archive, another suite), with its own
# lists and cache under the cache folder below; the system's sources are not touched. The two
# packages are unpacked there with dpkg -x, not installed.
#
#   scripts/android-sdk.sh     prints the folder holding usr/lib/... of both packages;
#                              exits 1, saying why, when they cannot be had
# Cache: ${XDG_CACHE_HOME:-~/.cache}/wulin-android/
set -euo pipefail

suite=bullseye
packages=(libandroid-23-java dalvik-exchange)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/wulin-android
root=$cache/debian-11
android_jar=$root/usr/lib/android-sdk/platforms/android-23/android.jar
dx_jar=$root/usr/lib/android-sdk/build-tools/debian/lib/dx.jar

if [ -f "$android_jar" ] && [ -f "$dx_jar" ]; then
  echo "$root"
  exit 0
fi

say() { echo "android-sdk: $*" >&2; }

# The machine's Debian archive: the entry whose release is this system's own.
. /etc/os-release
archive=$(apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(RELEASE)|$(TARGET_OF)|$(REPO_URI)' 2>/dev/null |
  awk -F'|' -v release="${VERSION_CODENAME:-}" '$1 == "Debian" && $2 == "Debian" && $3 == release && $4 == "deb" { print $5; exit }')
if [ -z "$archive" ]; then
  say "no Debian archive for '${VERSION_CODENAME:-?}' among this machine's apt sources (run apt-get update first?)"
  exit 1
fi

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/debs"
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" > "$apt_dir/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=$(id -un)"
  -o "Debug::NoLocking=1"
)
if ! apt-get "${apt_options[@]}" -qq update > "$apt_dir/update.log" 2>&1; then
  say "the archive no longer serves Debian 11 ('$suite'): $(tail -n 2 "$apt_dir/update.log" | tr '\n' ' ')"
  exit 1
fi
if ! (cd "$apt_dir/debs" && apt-get "${apt_options[@]}" -qq download "${packages[@]}") > "$apt_dir/download.log" 2>&1; then
  say "Debian 11 no longer has ${packages[*]}: $(tail -n 2 "$apt_dir/download.log" | tr '\n' ' ')"
  exit 1
fi

rm -rf "$root.partial"
for deb in "$apt_dir"/debs/*.deb; do
  dpkg -x "$deb" "$root.partial"
done
rm -rf "$root"
mv "$root.partial" "$root"
for file in "$android_jar" "$dx_jar"; do
  if [ ! -f "$file" ]; then
    say "the packages unpacked, but without ${file#"$root"/}"
    exit 1
  fi
done
say "Debian 11's ${packages[*]} unpacked into $root"
echo "$root"
