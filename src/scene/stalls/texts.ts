// The texts of the player's lots, the ticket stand, the street gate and the
// neighbours' sidewalk gear.

export const stallTexts = {
  /** An empty lot's rent offer, for the first kind that may be built. */
  rentOffer: (price: number) => `Thuê vỉa hè · ${price}k`,
  freeLot: 'Chỗ trống',
  stock: (stock: number, capacity: number) => `${stock}/${capacity} phần`,
  soldOut: 'HẾT HÀNG',
  underConstruction: 'ĐANG THI CÔNG',
} as const;

export const standTexts = {
  ticketsLeft: (n: number) => `${n} tờ`,
  ticketsOut: 'HẾT VÉ',
  stand: (name: string) => `VÉ SỐ ${name}`,
  agency: 'ĐẠI LÝ VÉ SỐ',
  company: 'CÔNG TY XỔ SỐ KIẾN THIẾT',
  companyBand: (name: string) => `XỔ SỐ KIẾN THIẾT ${name}`,
  companyFront: (name: string) => `XSKT ${name}`,
  ticker: 'TRÚNG LỚN  ★  ĐỔI SỐ TRÚNG NGAY  ★  XỔ SỐ KIẾN THIẾT  ★  ',
} as const;

export const gateTexts = {
  closed: 'PHỐ CHƯA MỞ',
  hint: 'xong màn vé số',
} as const;

export const gearTexts = {
  /** On a rice sack's label. */
  rice: 'GẠO',
} as const;
