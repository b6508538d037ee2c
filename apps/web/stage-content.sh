#!/usr/bin/env bash
# Copies the content folder for the page's data package, each sound as Ogg Opus (32 kbit/s)
# instead of WAV: a seventh of the bytes. The page decodes them back to WAV as the package loads
# (start.js), so the game reads its sounds as on the desktop. Usage: stage-content.sh FROM TO
set -euo pipefail
from="$1"
to="$2"
rm -rf "$to.new"
cp -r "$from" "$to.new"
for wav in "$to.new"/sounds/*.wav; do
  # A fixed stream serial keeps the build reproducible.
  opusenc --quiet --serial 1 --bitrate 32 "$wav" "${wav%.wav}.opus"
  rm "$wav"
done
rm -rf "$to"
mv "$to.new" "$to"
