// The funny two-line remarks on the course certificates.

const accountingFirst = [
  'Ngủ gật 2 bài vẫn đậu.',
  'Cô hỏi Nợ hay Có? Đáp: Nợ.',
  'Mượn bút 5 lần, trả 4.',
  'Tưởng bảng cân đối là thực đơn.',
  'Ghi bài bằng điện thoại.',
  'Giơ tay đúng 1 lần: xin ra chơi.',
  'Từng ôm 3.000 tờ vé số.',
  'Đi học trễ, về thì sớm.',
];
const accountingSecond = [
  'Giờ két đầy là biết của ai.',
  'Hứa không mua dù cho sang nữa.',
  'Vay nóng giờ biết đọc lãi.',
  'Lệch 1 đồng là mất ngủ.',
  'Tiền đi đâu cũng biết.',
  'Tuyển gấp: người giữ két.',
  'Hết mua theo cảm hứng.',
  'Chủ quầy biết đếm tiền rồi!',
];
const foodSafetyFirst = [
  'Rửa tay đủ 6 bước, không sót ngón.',
  'Tủ mát giờ để sống dưới, chín trên.',
  'Đội mũ trùm tóc thấy cũng xinh.',
  'Biết đọc nhãn, hạn dùng rõ ràng.',
];
const foodSafetySecond = [
  'Khách ăn yên tâm, quán đông thêm.',
  'Đoàn kiểm tra ghé cũng không run.',
  'Thớt sống thớt chín riêng từ nay.',
  'Sổ nhập hàng ghi đủ nguồn gốc.',
];

type Chance = () => number;

const pick = (list: readonly string[], chance: Chance) => list[Math.floor(chance() * list.length)];

/** A random line of each list, joined by a line break. */
export function accountingRemark(chance: Chance = Math.random): string {
  return `${pick(accountingFirst, chance)}\n${pick(accountingSecond, chance)}`;
}

export function foodSafetyRemark(chance: Chance = Math.random): string {
  return `${pick(foodSafetyFirst, chance)}\n${pick(foodSafetySecond, chance)}`;
}
