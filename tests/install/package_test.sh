#!/usr/bin/env bash
# The program as a clinic installs it, from the README alone: the README's install lines run in
# their order as a user with sudo does, on the build as it stands (nothing rebuilt): the build
# line, `sudo cmake --install build` (into a scratch folder), `(cd build && cpack)` and
# `sudo apt install` of the package (into a scratch system, with dpkg). The package made so is
# then checked: its dependencies and desktop entries, its update over an older build's package,
# and an installed edition started offscreen on a fresh program folder, where it must make its
# databases and remember that folder, and close as its Exit does when it is sent SIGTERM.
#   package_test.sh <build folder> <source folder>
# lintian (Debian's package checker) must find neither errors nor warnings.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvane-package.XXXXXX")
program=
manifest=$build/install_manifest.txt
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null && wait "$program" 2>/dev/null || true; fi
  # The build folder's list of installed files is given back to the build folder's owner.
  [ -e "$manifest" ] && chown --reference="$build" "$manifest" 2>/dev/null || true
  # What the install lines wrote as root (the scratch system, the prefix install) is removed as
  # root: a user with sudo could not remove it alone.
  rm -rf "$scratch" 2>/dev/null || { [ "$(id -u)" != 0 ] && /usr/bin/sudo -n rm -rf "$scratch"; } ||
    echo "package test: could not remove $scratch" >&2
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }
# In a sanitized build the install runs the build's own desktop-entry writer, a tool whose
# leaks at its end are of no interest here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# A scratch system for dpkg to install into: its own package database, the dependencies taken
# as present, the package's maintainer script run outside it (it looks at the system through
# DPKG_ROOT).
new_system() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates" "$1/var/lib/dpkg/triggers"
  touch "$1/var/lib/dpkg/status" "$1/var/lib/dpkg/available"
}
# dpkg installs as the README's `sudo apt install` does: through the sudo stand-in (made below),
# on sudo's secure path, which holds the sbin folders dpkg needs and a user's path lacks.
install_into() { # <system> <package>
  "$shims/sudo" dpkg --root="$1" --log=/dev/null --force-depends --force-not-root --force-script-chrootless -i "$2" > "$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log" >&2; fail "dpkg could not install $(basename "$2")"; }
}
installed_version() { dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${Version}' corvane; }

# The README's lines as they stand, run from a checkout whose scripts and build folder are this
# build's. The user's sudo: the test's own account when it is root (the build folder's owner in
# CI), with the install's DESTDIR, which sudo would not pass on; apt installs into the scratch
# system. The build folder is the user's: its list of installed files is made the user's
# (nobody's) before, and must be so still after the install run as root.
system=$scratch/system
destdir=$scratch/destdir
new_system "$system"
checkout=$scratch/checkout
shims=$scratch/shims
mkdir -p "$checkout" "$shims" "$destdir"
ln -s "$source/scripts" "$checkout/scripts"
ln -s "$build" "$checkout/build"
user_owned=0
if [ "$(id -u)" = 0 ]; then
  [ -e "$manifest" ] || fail "the build folder holds no install_manifest.txt of its owner: sudo's install would make it root's"
  chown nobody "$manifest"
  user_owned=1
fi
# After scripts/run, which builds the program alone, the install finds its desktop-entry writer:
# whatever builds the program builds the writer.
if [ -f "$build/build.ninja" ]; then
  # Read whole first: grep -q leaving early would end ninja by a broken pipe, which pipefail
  # counts as a failure.
  inputs=$(ninja -C "$build" -t query Corvane)
  grep -q corvane_desktop_entries <<< "$inputs" ||
    fail "building the program does not build the desktop-entry writer the install runs"
fi
# scripts/run with a name that is no edition's says so before it installs or builds anything:
# neither the package tools nor CMake are called.
for tool in sudo apt-get dpkg-query cmake ninja; do
  printf '#!/bin/sh\necho "%s called" >> "%s"\nexit 1\n' "$tool" "$scratch/called" > "$shims/$tool"
  chmod +x "$shims/$tool"
done
status=0
PATH="$shims:$PATH" CORVANE_BUILD_DIR="$scratch/no-build" bash "$source/scripts/run" Foo > "$scratch/run.log" 2>&1 || status=$?
[ "$status" = 2 ] && grep -q '"Foo" is not an edition' "$scratch/run.log" && grep -q '"Cardiology"' "$scratch/run.log" ||
  { cat "$scratch/run.log" >&2; fail "scripts/run Foo ends with status $status"; }
[ ! -e "$scratch/called" ] || fail "scripts/run Foo ran $(cat "$scratch/called") before it checked the name"
rm -f "$shims"/{apt-get,dpkg-query,cmake,ninja}
# As a user with sudo, the command runs on sudo's own secure path (dpkg needs the system's
# sbin folders, which a user's path lacks), with this test's shims before it. The install's
# DESTDIR is the scratch system the way being tried installs into.
sudo_into() { # <DESTDIR>
  cat > "$shims/sudo" <<SHIM
#!/usr/bin/env bash
if [ "\$(id -u)" = 0 ]; then exec env DESTDIR="$1" "\$@"; fi
exec /usr/bin/sudo -n sh -c 'shims=\$1; shift; exec env DESTDIR="\$0" PATH="\$shims:\$PATH" "\$@"' "$1" "$shims" "\$@"
SHIM
  chmod +x "$shims/sudo"
}
cat > "$shims/apt" <<SHIM
#!/usr/bin/env bash
[ "\$1" = install ] || exit 100
shift
exec dpkg --root="$system" --log=/dev/null --force-depends --force-not-root --force-script-chrootless -i "\$@"
SHIM
chmod +x "$shims/apt"
# The lines of the README's <n>th block of install lines.
readme_way() {
  awk -v n="$1" '/^## / { section = ($0 == "## Installing") }
    section && /^```sh$/ { block++; inside = 1; next }
    inside && /^```$/ { inside = 0; next }
    section && inside && block == n' "$source/README.md"
}
# Runs a README line as a user with sudo would, into the log; fails the test if it fails.
run_line() { # <line>
  command=${1%%#*}
  command=${command%"${command##*[! ]}"}
  # A user with sudo puts sudo before the lines that install or remove (the README says so).
  case "$command" in
    "cmake --install"* | "cmake -P"* | "apt install"*) command="sudo $command" ;;
  esac
  touch "$scratch/before"
  if ! (cd "$checkout" && env -u CORVANE_WERROR -u CORVANE_SANITIZE -u CORVANE_BUILD_BENCH -u CORVANE_BUILD_DIR \
    PATH="$shims:$PATH" bash -c "$command") > "$scratch/line.log" 2>&1; then
    cat "$scratch/line.log" >&2
    fail "the README's line \"$command\" fails"
  fi
  if [[ $command == "sudo cmake --install"* ]] && [ "$user_owned" = 1 ]; then
    [ "$(stat -c %U "$manifest")" = nobody ] || fail "\"$command\" leaves $manifest root's"
    # What the tests running beside this one write meanwhile (CTest's records, the fuzzers'
    # last inputs) is theirs, not the install's.
    left=$(find "$build" \( -path "$build/Testing" -o -path "$build/fuzz-findings" \) -prune -o \
      -newer "$scratch/before" ! -user nobody -print)
    [ -z "$left" ] || fail "\"$command\" leaves root's files in the build folder: $left"
  fi
}
# What of the program a system holds under a prefix: its files and links, and the entries of
# the desktop's menu that start it.
program_files() { # <system> <prefix>
  [ -d "$1$2" ] || return 0
  find "$1$2" \( -path "*/corvane" -o -path "*/corvane/*" -o -name "corvane-*.desktop" -o -name "corvane.*" \) \
    \( -type f -o -type l -o -type d \) | sort
}
package_lines=$(readme_way 1)
prefix_lines=$(readme_way 2)
grep -q '^(cd build && cpack)' <<< "$package_lines" && grep -q '^apt install' <<< "$package_lines" ||
  fail "the README's first way is not the package's: $package_lines"
grep -q '^cmake --install' <<< "$prefix_lines" && grep -q '^cmake -P build/uninstall.cmake' <<< "$prefix_lines" ||
  fail "the README's second way is not the prefix install and its removal: $prefix_lines"

# The package's way, on a system of its own: the program under /usr alone, on the shell's path
# and in the menu once.
sudo_into "$destdir"
while IFS= read -r line; do run_line "$line"; done <<< "$package_lines"
[ -x "$system/usr/bin/corvane" ] || fail "the package's way installs no command corvane"
[ -z "$(program_files "$system" /usr/local)" ] || fail "the package's way installs under /usr/local too"
[ "$(find "$system" -name corvane -path '*/bin/*' | wc -l)" = 1 ] || fail "the package's way installs two commands corvane"

# The prefix way, on another system: the install lists every file it made, the package
# installed over it warns of the install in front and names its removal, and the removal
# leaves nothing of the program under the prefix, what other programs keep there untouched.
prefixed=$scratch/prefixed
new_system "$prefixed"
mkdir -p "$prefixed/usr/local/share/applications" "$prefixed/usr/local/bin"
echo "[Desktop Entry]" > "$prefixed/usr/local/share/applications/other.desktop"
echo "#!/bin/sh" > "$prefixed/usr/local/bin/other"
sudo_into "$prefixed"
while IFS= read -r line; do
  if [[ $line == "cmake -P build/uninstall.cmake"* ]]; then
    install_into "$prefixed" "$build"/corvane_*.deb
    grep -q -F "/usr/local/bin/corvane" "$scratch/dpkg.log" && grep -q -F "uninstall.cmake" "$scratch/dpkg.log" ||
      { cat "$scratch/dpkg.log" >&2; fail "the package installed over a prefix install does not warn of it"; }
  fi
  run_line "$line"
  if [[ $line == "cmake --install"* ]]; then
    prefix=$prefixed/usr/local
    [ -x "$prefix/lib/corvane/Corvane" ] || fail "cmake --install put no program in /usr/local/lib/corvane"
    grep -q -x -F 'Exec="/usr/local/lib/corvane/Cardiology"' "$prefix/share/applications/corvane-cardiology.desktop" ||
      fail "the installed cardiology entry does not start /usr/local/lib/corvane/Cardiology"
    [ -f "$prefix/share/man/man1/corvane.1.gz" ] || fail "cmake --install put no manual page"
    unlisted=$(comm -23 <(find "$prefix" \( -type f -o -type l \) ! -name other ! -name other.desktop | sort) \
      <(sed "s|^|$prefixed|" "$manifest" | sort))
    [ -z "$unlisted" ] || fail "install_manifest.txt does not list what the install made: $unlisted"
  fi
done <<< "$prefix_lines"
left=$(program_files "$prefixed" /usr/local)
[ -z "$left" ] || fail "the removal of the prefix install leaves $left"
[ -f "$prefixed/usr/local/bin/other" ] && [ -f "$prefixed/usr/local/share/applications/other.desktop" ] ||
  fail "the removal of the prefix install removes other programs' files"
[ -x "$prefixed/usr/bin/corvane" ] || fail "the removal of the prefix install removes the package's program"

version=$(installed_version "$system")
debs=("$build"/corvane_*.deb)
[ "${#debs[@]}" = 1 ] || fail "the build folder holds ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "apt install installed $version, not $(basename "$deb")"
[[ $version =~ ^3\.0(\+git[0-9]{8}\.[0-9]{6}(\.[0-9a-f]{8})?)?$ ]] || fail "the package's version is $version"
# Its changelog's latest entry is the package's version.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/corvane/changelog.gz | gzip -dc | head -1 |
  grep -q -F "corvane ($version)" || fail "the changelog does not begin with the version $version"

# An update: the package of an older build (this one with an older version, its program
# carrying that version) installed first, then this build's: the newer replaces it, and the
# program installed is the newer build's.
older_version=$(tr '1-9' '0' <<< "$version")
dpkg --compare-versions "$version" gt "$older_version" || fail "$version does not sort after $older_version"
older=$scratch/older
dpkg-deb -R "$deb" "$older"
sed -i "s/^Version: .*/Version: $older_version/" "$older/DEBIAN/control"
replaced=$(OLD="$version" NEW="$older_version" perl -0777 -i -pe '$n = s/\Q$ENV{OLD}\E\0/$ENV{NEW}\0/g; END { print STDERR $n }' \
  "$older/usr/lib/corvane/Corvane" 2>&1)
[ "$replaced" = 1 ] || fail "the program carries its version $version $replaced times, not once"
dpkg-deb --root-owner-group -Zgzip -z1 -b "$older" "$scratch/older.deb" > /dev/null
updated=$scratch/updated
new_system "$updated"
install_into "$updated" "$scratch/older.deb"
[ "$(installed_version "$updated")" = "$older_version" ] || fail "the older package is not installed"
grep -q -a -F "$older_version" "$updated/usr/lib/corvane/Corvane" || fail "the older program is not installed"
install_into "$updated" "$deb"
[ "$(installed_version "$updated")" = "$version" ] || fail "the update left $(installed_version "$updated") installed"
grep -q -a -F "$version" "$updated/usr/lib/corvane/Corvane" && ! grep -q -a -F "$older_version" "$updated/usr/lib/corvane/Corvane" ||
  fail "the update left the older program installed"

# The libraries the program links and the packages it uses are named.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libcurl4 qt6-translations-l10n fonts-dejavu-core; do
  [[ $depends == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done

# The package as Debian's own checker sees it: no error and no warning (its copyright file,
# changelog, manual page, maintainer address and description).
# lintian keeps its working files in the temporary folder; they go with the scratch folder.
if ! TMPDIR=$scratch lintian --fail-on error,warning "$deb" > "$scratch/lintian.log" 2>&1; then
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
# Built with the distribution's hardening: its relocations read-only and bound at start, the
# stack protector, and (but in the sanitized build) the checked string functions.
# (Each output read whole before grep, as above.)
dynamic=$(readelf -d "$folder/Corvane")
segments=$(readelf -lW "$folder/Corvane")
grep -q BIND_NOW <<< "$dynamic" || fail "the program is not linked with -z now"
grep -q GNU_RELRO <<< "$segments" || fail "the program is not linked with -z relro"
symbols=$(nm -D "$folder/Corvane")
grep -q __stack_chk_fail <<< "$symbols" || fail "the program is built without the stack protector"
if ! grep -q libasan <<< "$dynamic"; then
  grep -q '_chk@' <<< "$symbols" || fail "the program is built without _FORTIFY_SOURCE"
fi
[ -f "$root/usr/share/doc/corvane/fonts/copyright" ] || fail "no licence of the fonts"
# The program names no folder of the machine that built it: its file names (the failure log's
# source locations, the debugging information) are relative to the checkout. A sanitized build
# is never a clinic's package, and GCC's AddressSanitizer records each global's file as the
# compiler was given it, which the prefix maps do not reach: there the check is left out.
for built_in in "$source" "$build"; do
  grep -q libasan <<< "$dynamic" && break
  ! grep -q -a -F "$built_in" "$folder/Corvane" || fail "the program names the folder it was built in, $built_in"
done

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
  # The edition's windows carry its link's name as their instance (X11's class pair) and the
  # entry's name as their application id (Wayland): a dock ties them to this entry alone.
  grep -q -x -F "StartupWMClass=$edition" "$entry" || fail "$(basename "$entry") does not name the window class $edition"
  [ "$(basename "$entry" .desktop)" = "corvane-$(tr 'A-Z ' 'a-z-' <<< "$edition")" ] ||
    fail "the entry of \"$edition\" is named $(basename "$entry")"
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
mkdir -m 0700 "$scratch/runtime"
# The program's runtime folder (Qt makes one in the temporary folder where the session has none).
CORVANE_HOME=$home CORVANE_CONFIG=$config XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen "$folder/Cardiology" > "$scratch/program.log" 2>&1 &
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
