/** Words of the panel kit. */
export const panelTexts = {
  close: '✕',
  inUse: 'Đang dùng',
  done: '✓',
  locked: '🔒',
  askSuffix: ' xem',
  buy: 'Mua ',
  tradeIn: (amount: number) => `bán đồ cũ +${amount}`,
  tab: (label: string) => `Tab ${label}`,
  minus: '−',
  plus: '+',
} as const;
