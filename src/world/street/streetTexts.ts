// The street scenes' own texts, byte for byte as the game shows them: the
// address words, the flood's big words and the football mother's name.

export const sceneTexts = {
  /** How a kid or a stranger addresses a person: an old woman, an old man, a woman, a man. */
  address: { elderFemale: 'Bà', elderMale: 'Ông', female: 'Cô', male: 'Chú' },
  /** A rider down in the flood. */
  splash: ['TÕM!', 'ÙM!'],
  horn: 'BÍP BÍP!',
  /** A rider gives up on a drowned motorbike. */
  stalled: ['CHẾT MÁY!', 'BỎ XE LUÔN!'],
  /** A kid's call name when it has none of its own. */
  kidCall: 'Con',
  /** The football kid's mother: "má " and his nickname. */
  mother: (nick: string) => `má ${nick}`,
  /** What ties a bettor to the cook who takes the illegal lottery's bets. */
  betLink: 'ghi lô đề',
} as const;
