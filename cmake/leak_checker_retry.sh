#!/usr/bin/env bash
# Runs a sanitized test program. LeakSanitizer now and then fails on its own at the program's
# end, after every test has passed: the tracer that stops the threads to look for leaks crashes
# ("LeakSanitizer has encountered a fatal error"), and no leak is looked for at all. Only then is
# the program run once more. A leak found, a sanitizer's report, and a test's failure all stand.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/leak-check.XXXXXX")
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" != 0 ] &&
  grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
  grep -q '^\[  PASSED  \]' "$log" &&
  ! grep -q -e '^\[  FAILED  \]' -e 'detected memory leaks' -e 'ERROR: AddressSanitizer' -e 'runtime error:' "$log"; then
  echo "leak_checker_retry: the leak checker itself failed after every test passed; running once more" >&2
  "$@"
  exit $?
fi
exit "$status"
