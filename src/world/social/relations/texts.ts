// Texts of the relationship book, byte for byte as the game shows them.

/** The seven tiers: name, the score and the distinct contact kinds each needs, and its perk. */
export const relationshipTiers: ReadonlyArray<Readonly<{ name: string; score: number; kinds: number; perk: string }>> = [
  { name: 'Người lạ', score: 0, kinds: 0, perk: 'hay ghé mua, dễ kể chuyện' },
  { name: 'Quen mặt', score: 6, kinds: 1, perk: 'hay ghé mua, dễ kể chuyện' },
  { name: 'Khách quen', score: 16, kinds: 1, perk: 'hay ghé mua, dễ kể chuyện' },
  { name: 'Chỗ quen biết', score: 30, kinds: 2, perk: 'dẫn bạn bè tới mua' },
  { name: 'Bạn', score: 46, kinds: 2, perk: 'mời làm ăn chung · nguyên liệu −10%' },
  { name: 'Người tin cậy', score: 64, kinds: 3, perk: 'mời hùn hạp, dẫn khách nhóm' },
  { name: 'Người nhà', score: 82, kinds: 4, perk: 'nguyên liệu −18%' },
];

export const relationTexts = {
  /** Relations gone cold; `first` is the call name of the first of them, when known. */
  cooled: (n: number, first: string | null) =>
    `Lâu không gặp: ${n} người nguội đi${first === null ? '' : ` (${first}…)`} — mời nước, hỏi thăm để hâm lại`,
} as const;
