// The street's own texts, byte for byte as the game shows them: the banners
// over customers and deliveries, the hero's words to a supplier with a bill,
// a winner's receipt, and the movement labels of the developer overlay.

export const streetTexts = {
  walkOut: ['BỎ ĐI!', 'KHÔNG MUA NỮA!'],
  yum: ['NGON!', 'ĐỈNH!'],
  restocked: 'HÀNG VỀ!',
  billShort: (paid: number, owed: number) => `Đây ${paid}k, còn thiếu ${owed}k mai trả nha.`,
  billFull: (paid: number) => `Đây, đủ ${paid}k nha em.`,
  prize: 'giải thưởng',
  winReceipt: (prize: string) => `Khách đổi vé trúng ${prize}: phí đổi + lì xì`,
} as const;

/** How a person last moved, for the developer overlay. */
export const moverLabels = {
  doorway: 'ra cửa',
  route: 'A*',
  animal: 'thẳng (thú)',
  counters: 'vòng đầu quầy',
  lane: 'làn đi bộ',
  leaving: 'thẳng lối đi (ra khỏi phố)',
  follow: 'theo thẳng',
  zebraAside: 'dạt trên vạch',
  sweeperOff: 'thẳng ra phố',
  ratOut: 'ra khỏi cửa',
} as const;
