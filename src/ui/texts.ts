/** The UI kit's own words. */
export const kitTexts = {
  /** The street's name on every house-number plate. */
  streetName: 'HOA SỮA',
} as const;
