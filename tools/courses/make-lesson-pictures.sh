#!/usr/bin/env bash
# Draws the accounting course's ten lesson pictures (public/khoa-ke-toan/
# bai-1.jpg to bai-10.jpg): the project's own placeholders, a green chalk
# board with the lesson's number over a row of ledger columns and coins that
# grows with it. The lesson card shows the title beside the picture. Run
# again after changing the drawing; the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=public/khoa-ke-toan
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$out"

readonly BOARD='#2F4A3A' FRAME='#8A5A2E' CHALK='#F4F1E6' GOLD='#F2C14E' RED='#D9544D'

for n in $(seq 1 10); do
  columns=""
  for i in $(seq 1 "$n"); do
    x=$((60 + (i - 1) * 60))
    h=$((30 + (i * 13) % 90))
    columns+="fill '$CHALK' stroke none rectangle $x,$((400 - h)) $((x + 36)),400 "
    columns+="fill '$GOLD' stroke '$FRAME' stroke-width 2 circle $((x + 18)),$((388 - h)) $((x + 18)),$((376 - h)) "
  done
  convert -size 720x480 xc:"$FRAME" \
    -fill "$BOARD" -draw "roundrectangle 18,18 702,462 16,16" \
    -stroke "$CHALK" -strokewidth 3 -draw "line 60,402 660,402" \
    -draw "$columns" \
    -font "$font" -fill "$CHALK" -stroke none -pointsize 64 -gravity north -annotate +0+46 "BÀI $n" \
    -fill "$RED" -draw "circle 640,90 640,62" \
    -fill "$CHALK" -pointsize 30 -gravity northeast -annotate +67+72 "$n" \
    -quality 82 "$out/bai-$n.jpg"
done
