// The hero's own words and the labels of his short jobs, byte for byte.

export const heroTexts = {
  creditUsedUp: (cap: number) => `Hết vé mà nợ đại lý chạm ${cap}k — trả bớt nợ mới gọi vé được!`,
  callAgent: 'Alô! Giao thêm vé nha!',
  callLabel: 'Gọi đại lý',
  refillLabel: 'Lấy vé trong tủ',
  cabinetEmpty: 'Tủ hết vé rồi!',
  receiveLabel: 'Nhận vé',
  received: (qty: number) => `Có thêm ${qty} tờ!`,
} as const;
