/** The words painted and hung on the shop fronts. */
export const frontTexts = {
  forRent: 'CHO THUÊ',
  forRentSub: 'MẶT BẰNG · LH 09xx.xxx.xxx',
  powerCut: 'CÚP ĐIỆN',
} as const;
