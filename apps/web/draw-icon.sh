#!/usr/bin/env bash
# Draws the home-screen icon (ImageMagick): a road running into the distance under a stack of
# three bricks, on the page's colour. Drawn at 512 px and scaled. Usage: draw-icon.sh SIZE OUT KIND
# KIND "maskable": the square filled to its edges, everything inside the middle 80 % so a
# launcher's round or squircle mask cuts nothing; "any": shown as it is, so the square's corners
# are rounded off here.
set -euo pipefail
size="$1"
out="$2"
kind="$3"
case "$kind" in
  maskable) shape=() ;;
  any) shape=(\( -size 512x512 xc:none +stroke -fill white -draw 'roundrectangle 0,0 511,511 104,104' \)
              -compose DstIn -composite) ;;
  *) echo "draw-icon: unknown kind $kind (use any, maskable)" >&2; exit 2 ;;
esac
convert \( -size 512x512 xc:'#17213d' \
  -fill '#24384d' -draw 'circle 256,256 256,66' \
  -fill '#5d6b78' -draw 'polygon 196,150 316,150 420,440 92,440' \
  -stroke '#ffffff' -strokewidth 10 -draw 'line 256,190 256,230 line 256,280 256,330 line 256,380 256,440' \
  -stroke '#0f1a26' -strokewidth 6 \
  -fill '#ffd23c' -draw 'roundrectangle 176,266 336,316 10,10' \
  -fill '#ff8a3c' -draw 'roundrectangle 188,206 348,256 10,10' \
  -fill '#ff4f6d' -draw 'roundrectangle 168,146 328,196 10,10' \) \
  "${shape[@]}" -resize "${size}x${size}" -strip "$out"
