#!/usr/bin/env bash
# Draws the placeholder pictures of the static about and author pages: the
# author's portrait (public/tac-gia.jpg) and the essay's pictures
# (public/tam-su/*.jpg). They are the project's own flat drawings, standing
# in for the maker's photos until those are supplied. Run again after a
# change here; the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p public/tam-su

readonly INK='#5A4632' PAPER='#FFFDF6' RED='#D9544D' BROWN='#9A3B28' SKY='#F6EFDD' \
  WALK='#F2D9B3' ROAD='#8D8780' WOOD='#C98A4B' GOLD='#F3C64B' LEAF='#6FAE5A' STEEL='#BCC7D1'

# A street corner: sky, a tube house with an awning, the sidewalk and the road.
street() {
  local wall=$1 awning=$2
  cat <<MVG
fill '$SKY' rectangle 0,0 640,420
fill '$wall' stroke '$INK' stroke-width 3 rectangle 60,60 360,300
fill '$PAPER' rectangle 100,100 180,170 rectangle 240,100 320,170
fill '$awning' polygon 50,200 370,200 385,240 35,240
fill '$WALK' stroke none rectangle 0,300 640,350
fill '$ROAD' rectangle 0,350 640,420
stroke '$PAPER' stroke-width 6 line 20,386 120,386 line 220,386 320,386 line 420,386 520,386
MVG
}

# Something on the sidewalk in front of the house.
cabinet() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '$RED' roundrectangle 430,210 560,300 8,8
fill '$PAPER' rectangle 445,222 545,262
fill '$GOLD' rectangle 455,230 475,255 rectangle 482,230 502,255 rectangle 509,230 529,255
MVG
}
bowls() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '$WOOD' rectangle 420,250 590,262
fill '$PAPER' ellipse 460,240 26,14 0,360 ellipse 530,240 26,14 0,360
fill '$STEEL' roundrectangle 540,170 600,250 6,6
MVG
}
people() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '#F7D3AD' circle 470,200 470,222 circle 540,196 540,218
fill '$LEAF' roundrectangle 448,222 492,300 10,10
fill '$BROWN' roundrectangle 518,218 562,300 10,10
MVG
}

draw() {
  local out=$1 wall=$2 awning=$3 extra=$4
  convert -size 640x420 xc:"$SKY" -draw "$(street "$wall" "$awning") $($extra)" -quality 82 "$out"
}

draw public/tam-su/nga-tu.jpg '#E9C9A0' "$RED" cabinet
draw public/tam-su/tu-ve-so.jpg '#DDB892' "$RED" cabinet
draw public/tam-su/hu-tieu.jpg '#E6D3B3' '#3F7FB5' bowls
draw public/tam-su/poster-hu-tieu.jpg '#F0D9A8' "$GOLD" bowls
draw public/tam-su/poster-luong.jpg '#D8C3E0' '#8B6CC4' people
draw public/tam-su/quay-xoi.jpg '#F2E2B6' '#4E8B46' bowls
draw public/tam-su/hang-xom.jpg '#CFE0C8' "$BROWN" people
draw public/tam-su/tren-lau.jpg '#C9D6EA' '#3F7FB5' people

# The author's portrait: a round face on the awning stripes.
convert -size 256x256 xc:"$SKY" -draw "
fill '$RED' rectangle 0,0 42,90 rectangle 86,0 128,90 rectangle 172,0 214,90
fill '$PAPER' rectangle 42,0 86,90 rectangle 128,0 172,90 rectangle 214,0 256,90
stroke '$INK' stroke-width 5 fill '#F7D3AD' circle 128,130 128,196
fill '$INK' circle 104,124 104,132 circle 152,124 152,132
fill none arc 100,140 156,176 20,160
fill '#4A3524' stroke none ellipse 128,86 66,30 180,360
fill '$BROWN' stroke '$INK' roundrectangle 60,206 196,300 30,30" -quality 85 public/tac-gia.jpg
