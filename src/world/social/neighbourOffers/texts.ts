// What the neighbour offers say to the player and write in the books.

import { formatK } from '../../../shared';

export const offerTexts = {
  noTurn: 'Hết lượt rồi',
  needCash: (cost: number) => `Cần ${formatK(cost)} tiền mặt`,
  someone: 'người quen',
  rentBooking: (name: string) => `Hùn nhà cho thuê với ${name}`,
  lendBooking: (name: string) => `Cho ${name} mượn`,
  lendBack: (name: string) => `${name} trả tiền mượn`,
  groupCame: (n: number) => `Hội chị em dẫn ${n} khách tới`,
} as const;
