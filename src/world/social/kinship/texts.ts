// Kin words and the facts about people and houses, byte for byte as the game shows them.

/** Kin words as [for a woman, for a man]. */
export const kinWords = {
  spouse: ['vợ', 'chồng'],
  parent: ['mẹ', 'ba'],
  child: ['con gái', 'con trai'],
  olderSibling: ['chị', 'anh'],
  youngerSibling: ['em gái', 'em trai'],
  grandparent: ['bà', 'ông'],
  grandchildRecorded: ['cháu gái', 'cháu trai'],
  parentInLaw: ['mẹ', 'cha'],
  childInLaw: ['con dâu', 'con rể'],
  olderSiblingInLaw: ['chị dâu', 'anh rể'],
  youngerSiblingInLaw: ['em dâu', 'em rể'],
  spouseSibling: ['chị', 'anh'],
  olderCousin: ['chị họ', 'anh họ'],
} as const;

export const kinText = {
  /** Grandparents and grandchildren through a mother, or through a father. */
  maternal: 'ngoại',
  paternal: 'nội',
  grandchildOf: (maternal: boolean) => (maternal ? 'cháu ngoại' : 'cháu nội'),
  /** In-laws on the husband's side, or on the wife's. */
  husbandSide: 'chồng',
  wifeSide: 'vợ',
  youngerSpouseSibling: 'em',
  /** A parent's sister: the mother's, or the father's. */
  maternalAunt: 'dì',
  paternalAunt: 'cô',
  /** A parent's brother: the mother's, the father's older, the father's younger. */
  maternalUncle: 'cậu',
  paternalOlderUncle: 'bác',
  paternalYoungerUncle: 'chú',
  nephew: 'cháu',
  youngerCousin: 'em họ',
  sameUnit: 'người nhà',
  sameHousehold: 'ở chung nhà',
  couple: 'vợ chồng',
  sisters: 'chị em gái',
  brothers: 'anh em trai',
  siblings: 'anh chị em',
  /** Between the two words of a pair, the older person's first. */
  pairJoin: ' – ',
} as const;

/** When a person usually comes out: the deals' time-of-day table. */
export const dealHabitHours: ReadonlyArray<Readonly<{ from: number; to: number; label: string }>> = [
  { from: 7, to: 9, label: '7–9 giờ sáng' },
  { from: 9, to: 11, label: '9–11 giờ' },
  { from: 11, to: 13, label: 'giờ trưa' },
  { from: 14, to: 16, label: '2–4 giờ chiều' },
  { from: 16, to: 18, label: '4–6 giờ chiều' },
  { from: 18, to: 20, label: 'chập tối' },
];

export const factTexts = {
  house: (no: number) => `nhà số ${no}`,
  alley: (lane: number, no: number) => `hẻm ${lane} · số ${no}`,
  outOfWard: 'ngoài phường',
  onStreetNear: (no: number) => `Ngoài phố · gần nhà số ${no}`,
  onStreet: 'Ngoài phố',
  at: (address: string) => `Ở ${address}`,
  talkative: 'nói nhiều',
  quiet: 'ít nói',
  grumpy: 'khó tính',
  generous: 'hào phóng',
  thrifty: 'kỹ tiền',
  gentle: 'hiền',
  traitJoin: ', ',
} as const;
