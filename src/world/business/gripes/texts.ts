// Texts of the landlords' gripes besides their lines, byte for byte as the game shows them.

export const gripeTexts = {
  comes: (landlord: string, place: string) => `${landlord} (chủ nhà ${place}) tới đặt vấn đề`,
  popFed: 'HẾT CHỊU NỔI!',
  popHurt: 'PHẬT LÒNG!',
  popTow: 'THU HỒI MẶT BẰNG!',
  noTurn: 'Hết lượt rồi',
  need: (pay: string) => `Cần ${pay}`,
  noTalk: 'Chủ nhà không thương lượng nữa',
  liquidating: 'Đang thanh lý một quầy khác',
  raiseTitle: 'Phụ lục hợp đồng thuê: tăng tiền thuê',
  raiseNote: (place: string, pct: number, rent: string, newRent: string) =>
    `${place} · tăng ${pct}% từ kỳ tới (${rent} → ${newRent} / tháng)`,
  payText: (place: string) => `Đền bù cho chủ nhà ${place} (giữ giá thuê)`,
  payLabel: 'Đền bù',
  payTitle: 'Biên nhận tiền đền bù chủ nhà',
  payNote: (place: string) => `${place} · giữ nguyên giá thuê`,
  compensationOwed: (place: string, landlord: string) => `Tiền đền bù ${place} chưa trả (nợ ${landlord})`,
} as const;
