#!/usr/bin/env bash
# The build's version (cmake/PackageVersion.cmake) as Debian compares package versions: a later
# commit's is greater, two commits of one second differ, a shallow clone of a commit gives the same version as the full history,
# SOURCE_DATE_EPOCH stands for the commit's time, and sources without their history give the
# project's version alone, older than any commit's.
#   version_test.sh <source folder>
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvane-version.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "version test: $*" >&2; exit 1; }
version() { cmake -DSOURCE="$1" -DBASE=3.0 -P "$source/cmake/PackageVersion.cmake" 2>&1; }
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t.invalid GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t.invalid
unset SOURCE_DATE_EPOCH
# The scratch folder may lie inside another checkout: git looks no higher.
export GIT_CEILING_DIRECTORIES=$scratch

repo=$scratch/repo
git init -q "$repo"
commit() {
  echo "$1" > "$repo/file"
  git -C "$repo" add file
  GIT_AUTHOR_DATE="$1" GIT_COMMITTER_DATE="$1" git -C "$repo" commit -q -m "$1"
}
commit "2026-12-28T09:30:17Z"
first=$(version "$repo")
[ "$first" = "3.0+git20261228.093017.$(git -C "$repo" rev-parse HEAD | cut -c1-8)" ] ||
  fail "the first commit's version is $first"
# Two commits of one second are two versions.
echo other > "$repo/other"
git -C "$repo" add other
GIT_AUTHOR_DATE="2026-12-28T09:30:17Z" GIT_COMMITTER_DATE="2026-12-28T09:30:17Z" git -C "$repo" commit -q -m same-second
[ "$(version "$repo")" != "$first" ] || fail "two commits of one second share the version $first"
commit "2026-12-28T09:30:18Z"
commit "2027-01-02T08:00:00Z"
later=$(version "$repo")
dpkg --compare-versions "$later" gt "$first" || fail "$later is not later than $first"

git clone -q --depth 1 "file://$repo" "$scratch/shallow"
[ "$(version "$scratch/shallow")" = "$later" ] || fail "a shallow clone gives $(version "$scratch/shallow"), not $later"

mkdir "$scratch/plain"
cp "$repo/file" "$scratch/plain/"
plain=$(version "$scratch/plain")
[ "$plain" = 3.0 ] || fail "sources without history give $plain"
dpkg --compare-versions "$plain" lt "$first" || fail "$plain is not older than $first"
[ "$(SOURCE_DATE_EPOCH=1798450217 version "$scratch/plain")" = "3.0+git20261228.093017" ] ||
  fail "SOURCE_DATE_EPOCH is not the commit's time"
echo "version test: $first < $later, shallow and plain sources sane"
