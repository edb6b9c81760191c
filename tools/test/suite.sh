#!/usr/bin/env bash
# Runs one test suite with its name before each line of its output, so that
# suites running side by side stay readable, and names the suite when it fails.
# Usage: tools/test/suite.sh <name> <command> [args...]
set -uo pipefail
name=$1
shift
"$@" 2>&1 | sed -u "s/^/[$name] /"
status=${PIPESTATUS[0]}
if ((status != 0)); then
  echo "suite $name failed (exit $status)" >&2
fi
exit "$status"
