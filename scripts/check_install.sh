#!/usr/bin/env bash
# Checks the game as players get it, from a build tree (default build/):
#  1. installs it into a temporary prefix, moves the prefix elsewhere and runs the
#     installed game headless through a short play script from another directory;
#  2. validates the installed desktop entry and AppStream metadata;
#  3. builds the Debian package and, as root, installs it with dpkg, runs it from
#     /tmp the same way and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
script=$PWD/tests/packaging/installed_game.play
app_id=com.orlaine.dressup
work=$(mktemp -d /tmp/orlaine-install-XXXXXX)
trap 'rm -rf "$work"' EXIT

# Runs an installed orlaine from a fresh directory; the screenshots must appear.
run_installed() {
  local exe=$1 dir
  dir=$(mktemp -d "$work/run-XXXXXX")
  cp "$script" "$dir/"
  if ! (cd "$dir" && env -u ORLAINE_CONTENT "$exe" --headless --lang en --data-dir "$dir/data" \
          --play-script installed_game.play >"$dir/log" 2>&1); then
    cat "$dir/log"
    echo "the installed game failed its play script ($exe)" >&2
    return 1
  fi
  for shot in installed-title.png installed-dress.png; do
    [ -s "$dir/$shot" ] || { echo "no $shot from $exe" >&2; return 1; }
  done
  "$exe" --version
}

echo "-- install into a prefix, moved afterwards"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
run_installed "$work/moved/bin/orlaine"

echo "-- desktop entry and metadata"
desktop-file-validate "$work/moved/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/moved/share/metainfo/$app_id.metainfo.xml"
for size in 16x16 32x32 48x48 64x64 128x128 256x256 512x512; do
  [ -s "$work/moved/share/icons/hicolor/$size/apps/$app_id.png" ] || { echo "no $size icon" >&2; exit 1; }
done
[ -s "$work/moved/share/icons/hicolor/scalable/apps/$app_id.svg" ]
[ -s "$work/moved/share/man/man6/orlaine.6.gz" ]

echo "-- Debian package"
(cd "$build" && cpack >/dev/null)
deb=$(ls -t "$build"/packages/orlaine_*.deb | head -n 1)
dpkg-deb --field "$deb" Package Version Depends
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is built but not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' orlaine 2>/dev/null | grep -q "install ok installed"; then
  echo "orlaine is installed already; not touching it" >&2
  exit 1
fi
dpkg -i "$deb" >/dev/null
trap 'dpkg -r orlaine >/dev/null; rm -rf "$work"' EXIT
run_installed /usr/bin/orlaine
echo "install checks passed"
