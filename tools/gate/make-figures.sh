#!/usr/bin/env bash
# Draws the install gate's two animated figures, two frames each, into
# public/gate/: the waving girl of the referral note (girl-wave-a/b) and the
# pointing hero beside the install steps (hero-point-a/b). Drawn at twice the
# size they are shown at, on a transparent background, with the game's ink
# outline. Run again after changing a figure; the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=public/gate
mkdir -p "$out"

readonly INK='#5A4632' SKIN='#F3C9A0' CHEEK='#EE9A86' HAIR='#2E221B'

# An arm from the shoulder (sx,sy) through the elbow (ex,ey) to the hand (hx,hy).
arm() {
  local sx=$1 sy=$2 ex=$3 ey=$4 hx=$5 hy=$6 sleeve=$7
  cat <<MVG
stroke '$INK' stroke-width 15 stroke-linecap round stroke-linejoin round fill none
path 'M $sx,$sy L $ex,$ey L $hx,$hy'
stroke '$sleeve' stroke-width 10
path 'M $sx,$sy L $ex,$ey'
stroke '$SKIN' stroke-width 9
path 'M $ex,$ey L $hx,$hy'
stroke '$INK' stroke-width 2.6 fill '$SKIN'
circle $hx,$hy $((hx + 7)),$hy
MVG
}

# The girl in a 128 x 160 frame: pigtails, a yellow shirt, a blue skirt; the
# right arm waves between two angles.
girl() {
  local hand_x=$1 hand_y=$2 elbow_x=$3 elbow_y=$4
  cat <<MVG
stroke '$INK' stroke-width 3 stroke-linejoin round stroke-linecap round
fill '$HAIR' circle 38,48 38,34 circle 90,48 90,34
fill '#3F6FB5' path 'M 44,112 L 84,112 L 92,140 L 36,140 Z'
fill '#F2C43D' roundrectangle 44,80 84,116 10,10
$(arm 48 88 38 106 40 120 '#F2C43D')
$(arm 80 88 "$elbow_x" "$elbow_y" "$hand_x" "$hand_y" '#F2C43D')
fill '$SKIN' rectangle 52,140 60,152 rectangle 68,140 76,152
fill '$INK' roundrectangle 46,150 62,156 3,3 roundrectangle 66,150 82,156 3,3
fill '$SKIN' circle 64,52 64,24
fill '$HAIR' path 'M 40,50 Q 40,22 64,22 Q 88,22 88,50 Q 78,36 64,36 Q 50,36 40,50 Z'
stroke none fill '$INK' circle 55,56 55,59.5 circle 73,56 73,59.5
fill '$CHEEK' circle 49,64 49,68 circle 79,64 79,68
stroke '$INK' stroke-width 3 fill none path 'M 57,66 Q 64,73 71,66'
MVG
}

# The hero in a 176 x 220 frame: a red cap, a white shirt, dark trousers; the
# right arm points left at the steps, lifting a little in the second frame.
hero() {
  local hand_x=$1 hand_y=$2 elbow_x=$3 elbow_y=$4
  cat <<MVG
stroke '$INK' stroke-width 3 stroke-linejoin round stroke-linecap round
fill '#3C4A5C' path 'M 96,150 L 136,150 L 140,200 L 122,200 L 116,168 L 110,200 L 92,200 Z'
fill '$INK' roundrectangle 88,196 112,204 3,3 roundrectangle 120,196 144,204 3,3
fill '#FFFDF6' roundrectangle 92,100 140,156 12,12
stroke '#D9544D' stroke-width 4 path 'M 116,104 L 116,152'
stroke '$INK' stroke-width 3
$(arm 134 110 146 132 140 152 '#FFFDF6')
$(arm 98 110 "$elbow_x" "$elbow_y" "$hand_x" "$hand_y" '#FFFDF6')
fill '$SKIN' circle 116,70 116,40
fill '#D9544D' path 'M 86,62 Q 88,32 118,32 Q 146,34 146,62 Z'
fill '#D9544D' roundrectangle 64,56 104,66 5,5
stroke none fill '$INK' circle 104,74 104,78 circle 124,74 124,78
fill '$CHEEK' circle 98,84 98,88 circle 132,84 132,88
stroke '$INK' stroke-width 3 fill none path 'M 106,88 Q 114,96 124,88'
MVG
}

# A pointing hand: the index finger stretched toward the steps.
finger() {
  local x=$1 y=$2
  cat <<MVG
stroke '$INK' stroke-width 2.6 stroke-linecap round fill '$SKIN'
path 'M $x,$y L $((x - 16)),$((y - 2)) L $((x - 16)),$((y + 4)) L $x,$((y + 5)) Z'
MVG
}

draw() {
  local name=$1 size=$2 body=$3
  convert -size "$size" xc:none -draw "$body" -depth 8 -strip "$out/$name.png"
}

draw girl-wave-a 128x160 "$(girl 104 40 100 68)"
draw girl-wave-b 128x160 "$(girl 116 52 104 72)"
draw hero-point-a 176x220 "$(hero 44 118 70 116)$(finger 40 116)"
draw hero-point-b 176x220 "$(hero 46 104 72 110)$(finger 42 102)"
echo "figures written to $out/"
