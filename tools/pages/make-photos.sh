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
  local wall=$1 awning=$2 sky=${3:-$SKY} glass=${4:-$PAPER}
  cat <<MVG
fill '$sky' rectangle 0,0 640,420
fill '$wall' stroke '$INK' stroke-width 3 rectangle 60,60 360,300
fill '$glass' rectangle 100,100 180,170 rectangle 240,100 320,170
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
# A noodle cart on two wheels, its pot steaming.
cart() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '$WOOD' rectangle 410,220 600,280
fill '$PAPER' rectangle 425,190 520,220
fill '$STEEL' roundrectangle 535,170 590,220 6,6
fill '$INK' circle 440,292 440,306 circle 570,292 570,306
fill '$PAPER' stroke none circle 552,150 552,162 circle 568,128 568,138 circle 556,106 556,114
MVG
}
# A sticky-rice stall: the seller behind a table with a basket of rice on a leaf.
rice() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '#F7D3AD' circle 510,170 510,192
fill '$RED' roundrectangle 488,192 532,250 10,10
fill '$WOOD' rectangle 420,250 600,262 rectangle 430,262 442,300 rectangle 578,262 590,300
fill '$LEAF' ellipse 470,246 44,12 0,360
fill '$PAPER' ellipse 470,238 34,14 180,360
MVG
}
people() {
  cat <<MVG
stroke '$INK' stroke-width 3 fill '#F7D3AD' circle 470,200 470,222 circle 540,196 540,218
fill '$LEAF' roundrectangle 448,222 492,300 10,10
fill '$BROWN' roundrectangle 518,218 562,300 10,10
MVG
}
# Two people, one handing the other a pay envelope.
payday() {
  cat <<MVG
$(people)
fill '$GOLD' stroke '$INK' stroke-width 2 rectangle 494,236 520,252
MVG
}
# A street lamp lit against the evening, seen over a balcony rail.
evening() {
  cat <<MVG
stroke '$INK' stroke-width 4 line 470,300 470,120 line 470,120 510,120
fill '$GOLD' stroke none circle 512,128 512,138
fill '#FFE9A0' circle 512,128 512,160
fill '$BROWN' stroke '$INK' stroke-width 3 rectangle 0,396 640,408
stroke '$BROWN' stroke-width 5 line 40,408 40,420 line 160,408 160,420 line 280,408 280,420 line 400,408 400,420 line 520,408 520,420
MVG
}
# A painted poster of a scene: a paper frame and a red title band over it.
poster() {
  cat <<MVG
$($1)
fill none stroke '$PAPER' stroke-width 28 rectangle 14,14 626,406
fill '$RED' stroke '$INK' stroke-width 3 rectangle 170,20 470,62
fill '$PAPER' stroke none rectangle 200,36 440,46
MVG
}
poster_cart() { poster cart; }
poster_payday() { poster payday; }

draw() {
  local out=$1 wall=$2 awning=$3 extra=$4 sky=${5:-$SKY} glass=${6:-$PAPER}
  convert -size 640x420 xc:"$sky" -draw "$(street "$wall" "$awning" "$sky" "$glass") $($extra)" -quality 82 "$out"
}

draw public/tam-su/nga-tu.jpg '#E9C9A0' "$RED" cabinet '#F7DCCB'
draw public/tam-su/tu-ve-so.jpg '#DDB892' "$RED" cabinet
draw public/tam-su/hu-tieu.jpg '#E6D3B3' '#3F7FB5' cart
draw public/tam-su/poster-hu-tieu.jpg '#F0D9A8' "$GOLD" poster_cart
draw public/tam-su/poster-luong.jpg '#D8C3E0' '#8B6CC4' poster_payday
draw public/tam-su/quay-xoi.jpg '#F2E2B6' '#4E8B46' rice
draw public/tam-su/hang-xom.jpg '#CFE0C8' "$BROWN" people
draw public/tam-su/tren-lau.jpg '#8F93B8' '#3F7FB5' evening '#3B3F63' "$GOLD"

# The author's portrait: a round face on the awning stripes.
convert -size 256x256 xc:"$SKY" -draw "
fill '$RED' rectangle 0,0 42,90 rectangle 86,0 128,90 rectangle 172,0 214,90
fill '$PAPER' rectangle 42,0 86,90 rectangle 128,0 172,90 rectangle 214,0 256,90
stroke '$INK' stroke-width 5 fill '#F7D3AD' circle 128,130 128,196
fill '$INK' circle 104,124 104,132 circle 152,124 152,132
fill none arc 100,140 156,176 20,160
fill '#4A3524' stroke none ellipse 128,86 66,30 180,360
fill '$BROWN' stroke '$INK' roundrectangle 60,206 196,300 30,30" -quality 85 public/tac-gia.jpg
