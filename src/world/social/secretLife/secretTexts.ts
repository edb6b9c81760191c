// The secrets' own words: what the generator writes for money actions, the
// lines of the generic scenes, the value of each action, the layer rewards,
// the day summary's teaser and the refusals.

import { formatK } from '../../../shared';

/** Texts of the generated money actions (amounts in plain thousands). */
export const generatedTexts = {
  investResult: (n: number) => `Góp vốn xong · +${n}k mỗi sáng`,
  investDetail: (cost: number, n: number) => `Góp ${cost}k, mỗi sáng chia ${n}k.`,
  lendResult: (days: number, n: number) => `Cho mượn · ${days} ngày sau thu ${n}k`,
  lendDetail: (cost: number, days: number, n: number) => `Mượn ${cost}k, ${days} ngày sau trả ${n}k.`,
  huiResult: (days: number, n: number) => `Đã chơi hụi · ${days} ngày nữa hốt ${n}k`,
  huiDetail: (cost: number, days: number, n: number) => `Góp ${cost}k, ${days} ngày sau hốt ${n}k (có khi bể).`,
};

/** The generic teller scene's lines, one of each drawn. */
export const tellerLines = {
  openers: ['Nè, lại đây nói nhỏ nghe cái này…', 'Chuyện này chỉ nói với em thôi nha…', 'Em rảnh không, chị kể cái này…'],
  reactions: ['Thiệt vậy hả?', 'Trời, vậy mà em không biết.', 'Chuyện này lạ ghê…', 'Ủa sao lại vậy?'],
  closers: ['Thôi, đừng nói ai nghe nha.', 'Nói vậy thôi, em biết là được rồi.', 'Giữ kín giùm nghen.'],
};

/** The decision scene's lines. */
export const decisionLines = {
  think: '(nghĩ thầm) Giờ mình biết hết chuyện rồi…',
  asks: 'Em… biết chuyện của anh chị rồi phải không?',
  answers: 'Dạ… em biết rồi. Để em tính coi sao cho phải.',
  alone: 'Chuyện này… mình nên làm gì đây?',
};

/** The automatic action scene's three lines by effect kind: actor, player, actor. */
export const autoActionLines: Record<string, [string, string, string]> = {
  gift: ['Cảm ơn em đã giữ kín giùm chuyện này nha.', 'Dạ chuyện của anh chị, em không nói với ai đâu.', 'Chút quà cảm ơn, em cầm giùm cho anh chị vui.'],
  invest: ['Em chịu hùn vốn với anh chị thiệt hả?', 'Dạ, em tin anh chị làm ăn đàng hoàng.', 'Vậy mình bắt tay, lời lỗ có nhau nghen!'],
  lend: ['Em cho mượn thiệt hả? Anh chị nhớ ơn lắm.', 'Dạ có gì đâu, lúc khó thì giúp nhau.', 'Tới hẹn là trả đủ, không để em chờ.'],
  hui: ['Em vô hụi với chị nghen?', 'Dạ chị ghi tên em một phần.', 'Được, tới kỳ hốt chị báo liền.'],
  bond: ['Nhờ em mà tụi này nói chuyện lại với nhau.', 'Dạ thấy anh chị vui là em vui rồi.', 'Bữa nào ghé nhà ăn cơm nghen!'],
  match: ['Nhờ em mà tụi này nên duyên đó.', 'Dạ chúc anh chị trăm năm hạnh phúc!', 'Đám hỏi nhớ tới dự nghen!'],
  child: ['Cảm ơn em đã giúp gia đình này.', 'Dạ có gì đâu, người trong xóm mà.', 'Ơn này nhà chị nhớ hoài.'],
  trust: ['Chuyện này chỉ nói với em thôi đó.', 'Dạ em giữ kín, anh chị yên tâm.', 'Có em làm chỗ dựa, anh chị an tâm rồi.'],
  crowdbuy: ['Em làm vậy cả xóm ai cũng khen.', 'Dạ bà con thương thì em mừng.', 'Để chị rủ mọi người ra quầy em ủng hộ!'],
  other: ['Chuyện này cảm ơn em nhiều lắm.', 'Dạ không có gì đâu, người trong xóm mà.', 'Em tốt bụng quá, chị nhớ nghen.'],
};

/** What each action brings, as its tag shows it. */
export const valueTexts = {
  invest: (cost: number, n: number) => `${formatK(cost)} → +${formatK(n)}/sáng`,
  lend: (cost: number, days: number, n: number) => `${formatK(cost)} → ${days} ngày thu ${formatK(n)} (lời ${formatK(n - cost)})`,
  hui: (cost: number, days: number, n: number, riskPct: number) => `${formatK(cost)} → ${days} ngày hốt ${formatK(n)} · ${riskPct}% bể`,
  gift: (n: number) => `+${formatK(n)}`,
  crowdbuy: (guests: number, money: number, repPct: number) => `+${guests} khách ≈ +${formatK(money)} · tiếng tăm +${repPct}%`,
  match: 'Đám hỏi · khách kéo tới',
  closer: (people: number) => `${people} người thân hơn`,
  trust: 'Thân hơn · mau lên bậc',
  siblings: (repPct: number) => `Tiếng tăm quầy +${repPct}%`,
  exes: 'Hai người thân hơn',
  tell: 'Mất lòng 2 người',
};

/** The rewards of a whole layer revealed. */
export const layerTexts = {
  1: (repPct: number) => `Lộ hết tầng 1 · cả xóm tin quầy bạn · tiếng tăm +${repPct}%`,
  2: (rent: number) => `Lộ hết tầng 2 · được sang lại căn nhà trọ · +${formatK(rent)} mỗi sáng`,
  3: (pct: number) => `Lộ hết tầng 3 · mối ruột cả chợ · nguyên liệu −${pct}% nữa`,
  4: (gift: number) => `Huyền thoại khu phố! · +${formatK(gift)}`,
  giftBooking: 'Huyền thoại khu phố: bà con góp mừng',
} as const;

export const secretTexts = {
  unknown: 'Chưa biết chuyện này',
  chosen: 'Đã chọn rồi',
  needCash: (cost: number) => `Cần ${cost}k tiền mặt`,
  /** A cast member who cannot be found. */
  someone: 'ai đó',
  payback: '{A} trả nợ',
  huiPayout: 'Hốt hụi của {A}',
  valueJoin: ' · ',
  teaserWaiting: (label: string, value: string) => `Đang chờ bạn: ${label} · ${value}`,
  teaserPerk: (label: string, value: string) => `Có thể ${label.charAt(0).toLowerCase()}${label.slice(1)} · ${value}`,
  teaserTellers: (n: number) => `${n} người sắp kể chuyện cho bạn`,
  teaserFriend: (name: string, perk: string) => `Thân thêm với ${name} → ${perk}`,
};

/** The bankruptcy scene's lines, and the one the game-over reason picks. */
export const bankruptLines = {
  denial: 'Không… không thể nào…',
  food: 'Phạt tới lần thứ ba… quán bị đóng cửa rồi!',
  rent: 'Chủ nhà lấy lại chỗ cuối cùng rồi…',
  tax: 'Nợ thuế… bị cưỡng chế hết rồi!',
  agent: 'Nợ đại lý… người ta siết hết rồi!',
  lost: 'Bao nhiêu mồ hôi nước mắt… MẤT HẾT RỒI!',
  sorry: 'Quầy ơi… tui xin lỗi mày…',
  rise: 'Không! Ngã ở đâu thì đứng dậy ở đó!',
};

/** The player character's name in a cut-scene when the player has none. */
export const heroStageName = 'Chủ quầy';
