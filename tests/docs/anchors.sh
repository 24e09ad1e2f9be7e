#!/usr/bin/env bash
# The README check by its usual name: anchors.py does it.
#   anchors.sh README.md
exec /usr/bin/python3 "$(dirname "$0")/anchors.py" "$@"
