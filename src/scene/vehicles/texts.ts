/** The lettering painted on vehicles. */
export const vehicleTexts = {
  /** On the police pickup's door. */
  police: 'CẢNH SÁT',
} as const;
