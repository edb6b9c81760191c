// Texts of the taxes and the tax officer's visit, byte for byte as the game shows them.

export const taxTexts = {
  citEntry: (rate: number) => `Thuế TNDN tạm tính 30 ngày (${rate}% lãi)`,
  reliefEntry: (pct: number) => `Giảm ${pct}% thuế kỳ đầu (sau chấm dứt kinh doanh)`,
  reliefOrg: 'Chi cục Thuế khu vực',
  reliefTitle: (pct: number) => `Thông báo giảm ${pct}% thuế kỳ đầu`,
  reliefNote:
    'Áp dụng cho kỳ thuế đầu tiên của hộ kinh doanh mới sau khi chấm dứt hoạt động kinh doanh cũ',
  reliefStory: (pct: number, amount: string) => `Được giảm ${pct}% thuế kỳ đầu · bớt ${amount}`,
  dueStory: (month: number, amount: string, grace: number) =>
    `Tới kỳ nộp thuế tháng ${month} · ${amount} · hạn ${grace} ngày`,
  notDue: (days: number) => `Chưa tới kỳ nộp thuế tháng · còn ${days} ngày`,
  needCash: (amount: string) => `Cần ${amount} tiền mặt`,
  vat: 'Nộp thuế GTGT',
  cit: 'Tạm nộp thuế TNDN',
  pit: 'Nộp thuế TNCN đã khấu trừ',
  month: (label: string, month: number) => `${label} tháng ${month}`,
  lateFee: (days: number) => `Tiền chậm nộp thuế ${days} ngày (0,03%/ngày)`,
  paidStory: (month: number, amount: string) => `Đã nộp thuế tháng ${month} · ${amount}`,
  reminder: (month: number, owed: string, left: number) =>
    `Chi cục Thuế nhắn: thuế tháng ${month} ${owed} · hạn nộp còn ${left} ngày`,
  officerName: 'Tín',
  lastDay: (month: number, owed: string) => `Thuế tháng ${month} vẫn chưa thấy nộp: ${owed}. Mai là ngày cuối rồi đó.`,
  dueNotice: (month: number, owed: string, grace: number, left: number) =>
    `Thuế tháng ${month} anh/chị phải nộp ${owed}. Hạn ${grace} ngày, còn ${left} ngày, tự lên Chi cục nộp nghen.`,
  promise: 'Ký xác nhận hẹn nộp',
  owedPaid: (text: string) => `Trả nợ: ${text}`,
} as const;
