// The fixed tables of property deals: what each size of deal asks of the
// owners, the meeting and price tuning, and the lines of clues and visits.

import type { DealTarget } from '../deals';

export type DealSize = 'build' | 'shop' | 'building';

/** The owner's and each co-owner's least tier, and how many co-owners there are. */
export const dealNeeds: Readonly<Record<DealSize, { owner: number; partner: number; partners: number }>> = {
  build: { owner: 2, partner: 1, partners: 1 },
  shop: { owner: 3, partner: 2, partners: 1 },
  building: { owner: 4, partner: 3, partners: 2 },
};

export const dealMeetTuning = { base: 0.07, perClue: 0.05, perSize: 0.05, perDone: 0.015, cap: 0.42, habitBoost: 1.6, gapHours: 1.5 } as const;
export const dealClueChance = 0.22;
/** The chance of a rumour at each quarter-hour check. */
export const dealRumorChance = 0.07;
/** The clue level from which a deal person's face is known. */
export const FACE_KNOWN = 2;
/** How a clue is said, by a customer or a passer-by. */
export const CLUE_SAY = { key: 'deal.clue', secs: 3.4 } as const;
/** The key of the lines said in deal meetings: a cheerful face. */
export const DEAL_SAY_KEY = 'deal.visit';
export const dealPriceTuning = {
  perDone: 0.08,
  rich: [
    [8, 0.3],
    [4, 0.15],
  ] as ReadonlyArray<readonly [number, number]>,
  favor: 0.85,
  haggle: 0.8,
} as const;

export const dealClueLines: Readonly<Record<1 | 2 | 3, readonly string[]>> = {
  1: [
    'Căn số {no} hả? Nghe đâu của {hint} trong xóm, khó tính lắm.',
    'Muốn thuê căn số {no} á? Phải qua {hint} — người đó quyết hết.',
    'Căn số {no} có mấy người hùn, nhưng tiếng nói lớn nhất là {hint}.',
  ],
  2: ['Chủ căn số {no} là {who} đó, tui quen sơ sơ.', 'À, {who} — nói chuyện được thì căn số {no} dễ lắm.', '{who} là người quyết căn số {no}, nhớ nha.'],
  3: ['{who} hay ghé ngang đây tầm {habit} đó.', 'Muốn gặp {who} thì canh tầm {habit}, bả hay đi ngang.', 'Tầm {habit} là {who} hay ra đầu hẻm.'],
};

export const dealVisitLines = {
  pitch: ['Căn này tui với mấy người hùn, muốn thuê thì phải chịu giá.', 'Chỗ này mặt tiền đẹp, nhiều người hỏi lắm đó.', 'Tui thấy con làm ăn đàng hoàng nên mới tính.'],
  partner: ['Tui có phần trong căn đó, phải hỏi ý tui nữa.', 'Giá thấp quá thì tui không chịu đâu nha.', 'Làm ăn lâu dài thì dễ nói chuyện.'],
  heroPhone: ['Để con gọi hỏi người quen chút…', 'Alô… dạ, giá vậy có được không anh?', 'Dạ, con đang bàn căn số {no}…'],
  ownerPhone: ['Alô, ông bà nó hả? Thằng nhỏ muốn thuê…', 'Để tui gọi hỏi mấy người hùn.'],
  deal: ['Vậy chốt nha!', 'Được, làm giấy tờ luôn.', 'Thôi được, tui tin con.'],
  haggleFail: ['Giá đó thì thôi, để tui nghĩ lại.', 'Trả vậy tui lỗ, bữa khác nói tiếp.', 'Không được đâu con.'],
  veto: ['Tui không đồng ý giá này.', 'Cho người lạ thuê tui không yên tâm.', 'Để tui bàn lại với nhà đã.', 'Khoan, phần tui chưa tính xong.'],
  vetoOwner: ['Cổ đông chưa chịu thì thôi con, bữa khác nha.', 'Mấy người hùn chưa gật, tui cũng chịu.', 'Thôi để vài bữa tụi tui bàn lại.'],
  later: ['Ừ, suy nghĩ kỹ rồi nói tui.', 'Khi nào tính xong thì kiếm tui.'],
  greet: ['Dạ chào {who}!', 'Dạ con chào {who}, {who} ghé chơi.', 'Chào {who}, bữa nay khoẻ hông?'],
} as const;

/** A build needs a deal past the first two lots; an upgrade from the third tier. */
export function dealNeeded(target: DealTarget): boolean {
  return target.kind === 'build' ? target.slot >= 2 : target.tier >= 3;
}

export function dealSize(target: DealTarget): DealSize {
  if (target.kind === 'build') return 'build';
  return target.tier >= 4 ? 'building' : 'shop';
}

export function dealKey(target: DealTarget): string {
  return target.kind === 'build' ? `build:${target.slot}` : `up${target.tier}:${target.slot}`;
}

/** The size's weight in the meeting chance: build 0, shop 1, building 2. */
export const SIZE_RANK: Readonly<Record<DealSize, number>> = { build: 0, shop: 1, building: 2 };
