#!/usr/bin/env bash
# Runs a desktop test binary inside its own virtual X display.
exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$@"
