#!/usr/bin/env bash
# The sanitized tests' wrapper (cmake/leak_checker_retry.sh) runs a program once more only when
# the leak checker itself failed after every test passed; a leak found, a sanitizer's report or a
# failed test is the program's result as it stands.
#   leak_checker_retry_test.sh <wrapper>
set -euo pipefail
wrapper=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/leak-retry.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# A program that prints <stdout> and <stderr> on its first run and passes on a later one.
fake() { # <name> <stdout> <stderr>
  printf '#!/bin/sh\necho x >> "%s/%s.runs"\nif [ "$(wc -l < "%s/%s.runs")" -gt 1 ]; then exit 0; fi\necho "%s"\necho "%s" >&2\nexit 1\n' \
    "$scratch" "$1" "$scratch" "$1" "$2" "$3" > "$scratch/$1"
  chmod +x "$scratch/$1"
}
check() { # <name> <expected status> <expected runs>
  status=0
  "$wrapper" "$scratch/$1" > /dev/null 2>&1 || status=$?
  runs=$(wc -l < "$scratch/$1.runs")
  [ "$status" = "$2" ] && [ "$runs" = "$3" ] ||
    { echo "$1: status $status after $runs runs, expected $2 after $3" >&2; exit 1; }
}
fatal="==1==LeakSanitizer has encountered a fatal error."
fake checker "[  PASSED  ] 3 tests." "$fatal"
fake leak "[  PASSED  ] 3 tests." "==1==ERROR: LeakSanitizer: detected memory leaks"
fake failed "[  FAILED  ] 1 test, listed below:" "$fatal"
fake asan "[  PASSED  ] 3 tests." "==1==ERROR: AddressSanitizer: heap-use-after-free $fatal"
fake ubsan "[  PASSED  ] 3 tests." "x.cpp:1:2: runtime error: signed integer overflow
$fatal"
check checker 0 2
check leak 1 1
check failed 1 1
check asan 1 1
check ubsan 1 1
