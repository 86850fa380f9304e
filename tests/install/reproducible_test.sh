#!/usr/bin/env bash
# One commit built in two folders gives the same objects: the program names no folder of the
# machine that built it (the failure log's source locations, the debugging information and the
# build folder are written relative to the checkout). The sources are copied to two folders of
# different names and depths, configured afresh, and the objects of a file that records source
# locations compiled in each without the compiler cache, then compared.
#   reproducible_test.sh <source folder>
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvane-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "reproducible test: $*" >&2; exit 1; }
# A cached object was compiled in some other folder, which is what this test compares against.
export CCACHE_DISABLE=1
objects=(src/core/CMakeFiles/corvane_core.dir/ProgramErrors.cpp.o
  src/core/CMakeFiles/corvane_core.dir/SettingRecords.cpp.o)
for side in a "second folder/deeper"; do
  folder=$scratch/$side
  mkdir -p "$folder"
  tar -C "$source" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$folder" -xf -
  cmake -S "$folder" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_BENCH=OFF \
    > "$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "the sources in $folder do not configure"; }
  ninja -C "$folder/build" "${objects[@]}" > "$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log" >&2; fail "the objects do not build in $folder"; }
  ! grep -q -a -F "$folder" "$folder/build/${objects[0]}" || fail "an object names the folder it was built in, $folder"
done
for object in "${objects[@]}"; do
  cmp -s "$scratch/a/build/$object" "$scratch/second folder/deeper/build/$object" ||
    fail "$object differs between two folders"
done
echo "reproducible test: ${#objects[@]} objects are the same built in two folders"
