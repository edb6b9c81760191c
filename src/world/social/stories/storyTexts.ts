// The director's own words.

export const storyTexts = {
  /** How a story addresses the player. */
  me: 'chủ quán',
  /** The host of an interior whose resident is unknown. */
  houseOwner: 'chủ nhà',
  hint: 'Sổ tay khu phố có điều mới',
  /** A story choice card's title when the story has none. */
  untitled: 'Chuyện trong phố',
} as const;
