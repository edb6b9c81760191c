#!/usr/bin/env bash
# Draws the accounting course's ten lesson pictures (public/khoa-ke-toan/
# bai-1.jpg to bai-10.jpg): a green chalk board on which the teacher has
# written the lesson's title and the answer to the question its card asks,
# with the entries the game's own books make for it, each as a "Nợ" and a
# "Có" line like the Books page's journal cards. Run again after changing a
# lesson's board; the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=public/khoa-ke-toan
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
plain=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
mkdir -p "$out"

readonly BOARD='#2F4A3A' FRAME='#8A5A2E' CHALK='#F4F1E6' GOLD='#F2C14E' RED='#D9544D' GREEN='#4E8B46'

# Each lesson: title|answer line 1|answer line 2|entries, the entries separated by ";",
# each "caption>debit account>credit account"; an empty field is left out.
lessons=(
  "Hệ thống tài khoản|Sáu loại, mỗi khoản tiền một chỗ:||"
  "Ghi sổ kép|Hai bên: ghi Nợ một tài khoản,|ghi Có một tài khoản, số tiền bằng nhau.|Bán 1 tờ vé 10k>111 Tiền mặt 10k>511 Doanh thu 10k"
  "Phương trình kế toán|TÀI SẢN = NỢ PHẢI TRẢ + VỐN CHỦ||"
  "Doanh thu|Ghi Nợ 111 Tiền mặt,|ghi Có 511 Doanh thu.|Bán 1 ly cà phê 15k>111 Tiền mặt 15k>511 Doanh thu 15k"
  "Tồn kho, giá vốn|Cuối ngày đếm kho: hàng thiếu, hư, đổ|là chi phí giá vốn (632).|Kiểm kê thiếu 20k>632 Giá vốn 20k>156 Hàng hoá 20k"
  "Tiền lương|Lương chưa trả nằm ở|334 Phải trả người lao động.|Cuối ngày ghi lương>6421 Chi phí lương>334 Nợ lương;Trả lương>334 Nợ lương>111 Tiền mặt"
  "Tài sản cố định|Quầy là tài sản (211),|hao mòn dần mỗi ngày (214).|Mua quầy>211 Tài sản cố định>111 Tiền mặt;Khấu hao ngày>6422 Chi phí quản lý>214 Hao mòn"
  "Công nợ|Nợ đại lý là phải trả (331);|cho người khác mượn là phải thu (138).|Lấy vé chịu>156 Hàng hoá>331 Nợ đại lý;Trả nợ đại lý>331 Nợ đại lý>111 Tiền mặt"
  "Vốn chủ sở hữu|Không phải doanh thu:|là vốn góp của chủ sở hữu (4111).|Nhà đầu tư rót vốn>111 Tiền mặt>4111 Vốn góp"
  "Kết chuyển, khoá sổ|Về 911 Xác định kết quả,|rồi lãi (lỗ) sang 421.|Kết chuyển doanh thu>511 Doanh thu>911 Kết quả;Kết chuyển lãi>911 Kết quả>421 Lãi luỹ kế"
)

# The first lesson's board: the six kinds of account, each with the game's own examples.
kinds=("Tài sản|111 · 156 · 211" "Nợ phải trả|331 · 334 · 3388" "Vốn chủ|4111 · 421"
  "Doanh thu|511 · 711" "Chi phí|632 · 6421 · 811" "Kết quả|911")

text() { # left top size colour font text
  printf -- "-font %s -pointsize %s -fill '%s' -stroke none -annotate +%s+%s %q " "$5" "$3" "$4" "$1" "$2" "$6"
}

pill() { # x y colour label
  printf -- "-fill '%s' -stroke none -draw 'roundrectangle %s,%s %s,%s 10,10' " "$3" "$1" "$2" $(($1 + 58)) $(($2 + 34))
  text $(($1 + 9)) $(($2 + 3)) 22 "$CHALK" "$bold" "$4"
}

for n in $(seq 1 10); do
  IFS='|' read -r title line1 line2 entries <<<"${lessons[$((n - 1))]}"
  args=""
  args+=$(text 50 36 34 "$CHALK" "$bold" "Bài $n · $title")
  args+="-stroke '$CHALK' -strokewidth 3 -draw 'line 50,92 670,92' "
  args+=$(text 50 106 26 "$GOLD" "$bold" "$line1")
  [[ -n $line2 ]] && args+=$(text 50 144 26 "$GOLD" "$bold" "$line2")
  y=196
  if [[ $n == 1 ]]; then
    for i in "${!kinds[@]}"; do
      IFS='|' read -r kind codes <<<"${kinds[$i]}"
      x=$((50 + (i % 3) * 210)) top=$((164 + (i / 3) * 142))
      args+="-fill none -stroke '$CHALK' -strokewidth 3 -draw 'roundrectangle $x,$top $((x + 200)),$((top + 120)) 12,12' "
      args+=$(text $((x + 14)) $((top + 16)) 26 "$CHALK" "$bold" "$kind")
      args+=$(text $((x + 14)) $((top + 70)) 21 "$GOLD" "$plain" "$codes")
    done
  elif [[ $n == 3 ]]; then
    # The two sides of the balance sheet, as columns of equal height.
    args+="-fill '$GOLD' -stroke none -draw 'rectangle 110,170 270,390' "
    args+="-fill '$RED' -draw 'rectangle 410,170 590,280' -fill '$GREEN' -draw 'rectangle 410,280 590,390' "
    args+=$(text 124 184 24 "$BOARD" "$bold" "Tài sản")
    args+=$(text 124 220 21 "$BOARD" "$plain" "tiền, hàng,")
    args+=$(text 124 248 21 "$BOARD" "$plain" "quầy")
    args+=$(text 424 184 24 "$CHALK" "$bold" "Nợ phải trả")
    args+=$(text 424 220 20 "$CHALK" "$plain" "đại lý, lương")
    args+=$(text 424 294 24 "$CHALK" "$bold" "Vốn chủ")
    args+=$(text 424 330 20 "$CHALK" "$plain" "vốn góp, lãi")
    args+=$(text 318 238 60 "$CHALK" "$bold" "=")
    args+=$(text 110 408 22 "$CHALK" "$plain" "Hai cột luôn cao bằng nhau: Nợ = Có")
  fi
  IFS=';' read -r -a rows <<<"$entries"
  for entry in "${rows[@]}"; do
    [[ -z $entry ]] && continue
    IFS='>' read -r caption debit credit <<<"$entry"
    args+=$(text 50 "$y" 22 "$CHALK" "$plain" "$caption")
    args+=$(pill 70 $((y + 32)) "$RED" "Nợ")
    args+=$(text 142 $((y + 34)) 24 "$CHALK" "$bold" "$debit")
    args+=$(pill 110 $((y + 72)) "$GREEN" "Có")
    args+=$(text 182 $((y + 74)) 24 "$CHALK" "$bold" "$credit")
    y=$((y + 124))
  done
  eval convert -size 720x480 "xc:'$FRAME'" \
    -fill "'$BOARD'" -draw "'roundrectangle 18,18 702,462 16,16'" \
    -gravity northwest "$args" \
    -quality 82 "$out/bai-$n.jpg"
done
