#!/usr/bin/env bash
# The program as a clinic installs it: the Debian package made from the build folder (the
# build as it stands, nothing rebuilt), unpacked into a scratch root with dpkg, its
# dependencies and desktop entries checked, and an installed edition started offscreen on a
# fresh program folder, where it must make its databases and remember that folder, and close
# as its Exit does when it is sent SIGTERM.
#   package_test.sh <build folder>
# lintian (Debian's package checker) must find neither errors nor warnings.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvane-package.XXXXXX")
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null && wait "$program" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

# In a sanitized build the install runs the build's own desktop-entry writer, a tool whose
# leaks at its end are of no interest here.
if ! ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" > "$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack could not make the package"
fi
debs=("$scratch"/package/corvane_*.deb)
[ -f "${debs[0]}" ] || fail "no corvane_*.deb in $(ls "$scratch/package")"
deb=${debs[0]}

# The libraries the program links and the packages it uses are named.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libcurl4 qt6-translations-l10n fonts-dejavu-core; do
  [[ $depends == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done

# The package as Debian's own checker sees it: no error and no warning (its copyright file,
# changelog, manual page, maintainer address and description).
if ! lintian --fail-on error,warning "$deb" > "$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log" >&2
  fail "lintian finds errors or warnings in $(basename "$deb")"
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
# Installed-Size is what the files take, each edition link counted as a link, not as a copy.
installed=$(dpkg-deb -f "$deb" Installed-Size)
files=$(find "$root" -type f -printf '%s\n' | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
others=$(find "$root" -mindepth 1 ! -type f | wc -l)
(( installed >= files && installed <= files + others )) ||
  fail "Installed-Size is $installed KiB for $files KiB of files"
for doc in copyright changelog.gz; do
  [ -f "$root/usr/share/doc/corvane/$doc" ] || fail "no /usr/share/doc/corvane/$doc"
done
[ -f "$root/usr/share/man/man1/corvane.1.gz" ] || fail "no manual page of corvane"
folder=$root/usr/lib/corvane
[ -x "$folder/Corvane" ] || fail "no program in /usr/lib/corvane"
[ "$(readlink "$root/usr/bin/corvane")" = ../lib/corvane/Corvane ] || fail "/usr/bin/corvane does not start the program"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/corvane.svg" ] || fail "no icon"
[ -f "$root/usr/share/doc/corvane/fonts/copyright" ] || fail "no licence of the fonts"

# Every edition link the build lays beside the program is installed, and starts from its own
# valid desktop entry with an English and a Turkish name and the program's icon.
editions=0
for link in "$build"/*; do
  [ -L "$link" ] && [ "$(readlink "$link")" = Corvane ] || continue
  edition=$(basename "$link")
  editions=$((editions + 1))
  [ "$(readlink "$folder/$edition")" = Corvane ] || fail "the edition link \"$edition\" is not installed"
  entry=$(grep -l -x -F "Exec=\"/usr/lib/corvane/$edition\"" "$root"/usr/share/applications/*.desktop) ||
    fail "no desktop entry starts \"$edition\""
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  grep -q '^Name=Corvane .' "$entry" && grep -q '^Name\[tr\]=Corvane .' "$entry" &&
    grep -q -x 'Icon=corvane' "$entry" || fail "$(basename "$entry") lacks its names or icon"
done
[ "$editions" -eq 15 ] || fail "$editions edition links in the build folder, not 15"
entries=("$root"/usr/share/applications/*.desktop)
[ "${#entries[@]}" -eq "$editions" ] || fail "${#entries[@]} desktop entries for $editions editions"
grep -q -x 'Name\[tr\]=Corvane Kardiyoloji' "$root/usr/share/applications/corvane-cardiology.desktop" ||
  fail "the cardiology edition is not named in Turkish"

# The installed cardiology edition on a fresh program folder: it makes its databases there and
# stores the folder in its own speciality's settings.
home=$scratch/clinic
config=$scratch/config
mkdir -p "$home" "$config"
CORVANE_HOME=$home CORVANE_CONFIG=$config QT_QPA_PLATFORM=offscreen "$folder/Cardiology" > "$scratch/program.log" 2>&1 &
program=$!
for _ in $(seq 600); do
  if [ -f "$home/Data/Corvane.mdb" ] && [ -f "$home/Data/Personal.mdb" ] && grep -q -s "^Path=$home" "$config/Corvane.ini"; then
    break
  fi
  kill -0 "$program" 2>/dev/null || { cat "$scratch/program.log" >&2; fail "the installed program ended at its start"; }
  sleep 0.1
done
[ -f "$home/Data/Corvane.mdb" ] || { cat "$scratch/program.log" >&2; fail "the installed program made no databases in $home"; }
grep -q -s "^Path=$home" "$config/Corvane.ini" || fail "the installed program did not keep its folder"
kill -0 "$program" 2>/dev/null || fail "the installed program ended"
# Ended as a shutdown ends it: it closes as its Exit does, freeing its slot.
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=
[ "$status" = 0 ] || { cat "$scratch/program.log" >&2; fail "the installed program did not close at SIGTERM (status $status)"; }
grep -q -s "^NS=0" "$config/Corvane.ini" || fail "the installed program kept its slot counted at SIGTERM"
echo "package test: $(basename "$deb") installs and starts"
