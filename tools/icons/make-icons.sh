#!/usr/bin/env bash
# Draws the game's mark (a red lottery-ticket cabinet on the dark street
# brown) and writes every icon the page and the desktop shell ship:
#   public/icons/   page icons, web-app icons and the share-card logo
#   native/icons/   window and executable icons (PNG, ICO, ICNS)
# The mark is drawn afresh at every size rather than scaled down from one big
# picture, so small icons keep crisp edges. Run again after changing the mark;
# the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."

page_dir=public/icons
native_dir=native/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$page_dir" "$native_dir"

readonly BG='#2B211B' INK='#1E1712' RED='#D9544D' RED_DARK='#A93A34' \
  GLASS='#FFF3D6' WOOD='#A96F38' GOLD='#F2C14E'

# The cabinet in a 100 x 100 frame: sign board, glass case with a fan of
# tickets (outer ones first, so the fan overlaps symmetrically), drawer, legs
# and wheels.
cabinet() {
  cat <<MVG
stroke '$INK' stroke-width 2.4 stroke-linejoin round
fill '$WOOD' rectangle 31,74 36,86 rectangle 64,74 69,86
fill '$INK' circle 33.5,87 33.5,90.5 circle 66.5,87 66.5,90.5
fill '$RED_DARK' roundrectangle 25,64 75,77 3,3
fill '$GOLD' roundrectangle 45,68.5 55,72.5 1.5,1.5
fill '$RED' roundrectangle 22,30 78,66 5,5
fill '$GLASS' roundrectangle 28,36 72,60 2.5,2.5
stroke-width 1.4
push graphic-context translate 50,60 rotate -38 fill '#5DA9E9' rectangle -4,-21 4,0 pop graphic-context
push graphic-context translate 50,60 rotate 38 fill '#B58BD6' rectangle -4,-21 4,0 pop graphic-context
push graphic-context translate 50,60 rotate -19 fill '#7FB069' rectangle -4,-22 4,0 pop graphic-context
push graphic-context translate 50,60 rotate 19 fill '#E07A5F' rectangle -4,-22 4,0 pop graphic-context
push graphic-context translate 50,60 fill '$GOLD' rectangle -4,-23 4,0 pop graphic-context
stroke-width 2.4
fill '$RED' roundrectangle 18,14 82,31 5,5
fill '$GOLD' stroke none roundrectangle 24,19.5 76,25.5 2,2
fill '$GLASS' stroke none circle 29,22.5 29,24 circle 71,22.5 71,24
MVG
}

# mark <size> <out.png> <background: rounded|square|none> <mark scale>
mark() {
  local size=$1 out=$2 background=$3 scale=$4
  local k offset backdrop=""
  k=$(awk -v s="$size" 'BEGIN { printf "%.5f", s / 100 }')
  offset=$(awk -v f="$scale" 'BEGIN { printf "%.3f", 50 * (1 - f) }')
  case $background in
    rounded) backdrop="fill '$BG' stroke none roundrectangle 0,0 99.6,99.6 22,22" ;;
    square) backdrop="fill '$BG' stroke none rectangle 0,0 100,100" ;;
    none) ;;
  esac
  convert -size "${size}x${size}" xc:none \
    -draw "scale $k,$k $backdrop translate $offset,$offset scale $scale,$scale $(cabinet | tr '\n' ' ')" \
    -strip -define png:exclude-chunks=date,time PNG32:"$out"
}

# Page and web-app icons: the touch icon is opaque (the phone rounds it), the
# maskable one keeps the mark inside the central safe circle.
mark 180 "$page_dir/apple-touch-icon.png" square 0.86
mark 192 "$page_dir/icon-192.png" rounded 0.86
mark 512 "$page_dir/icon-512.png" rounded 0.86
mark 512 "$page_dir/maskable-512.png" square 0.68
mark 512 "$page_dir/logo.png" none 1

# Desktop icons.
mark 32 "$native_dir/32x32.png" rounded 0.9
mark 128 "$native_dir/128x128.png" rounded 0.86
mark 256 "$native_dir/128x128@2x.png" rounded 0.86

ico_layers=()
for s in 16 24 32 48 64 256; do
  mark "$s" "$work/ico-$s.png" rounded 0.9
  ico_layers+=("$work/ico-$s.png")
done
convert "${ico_layers[@]}" "$native_dir/icon.ico"

# ICNS: a header, then one PNG per slot type (ImageMagick cannot write ICNS).
be32() { printf "\\x$(printf %02x $((($1 >> 24) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $(($1 & 255)))"; }
icns_slots=(icp4:16 icp5:32 ic11:32 ic12:64 ic07:128 ic13:256 ic08:256 ic14:512 ic09:512 ic10:1024)
body="$work/icns-body"
: >"$body"
for slot in "${icns_slots[@]}"; do
  type=${slot%%:*} s=${slot##*:} png="$work/icns-$s.png"
  [ -f "$png" ] || mark "$s" "$png" rounded 0.86
  { printf '%s' "$type"; be32 $(($(stat -c %s "$png") + 8)); cat "$png"; } >>"$body"
done
{ printf 'icns'; be32 $(($(stat -c %s "$body") + 8)); cat "$body"; } >"$native_dir/icon.icns"

echo "icons written to $page_dir and $native_dir"
