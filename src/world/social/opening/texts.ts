// The player-facing texts of the opening scene, the owner's tower visit and
// the ticket snatch.

export const openingTexts = {
  tuName: 'Tư',
  signStep: 'Ký hợp đồng',
  lixiBooking: 'Chú Tư lì xì lấy hên',
  lixiLabel: 'Lì xì',
  ownerNote:
    'Dựng xong Công ty Xổ số Kiến thiết, chú Tư quay lại dẫn mối vào giới tài chính, giới buôn đất và dân đá gà ngầm',
  heroFallback: 'Chủ quầy',
  clawedBackLabel: 'Đòi lại được',
  clawedBack: (q: number) => `Đòi lại tiền ${q} tờ vé bị giật (đã gồm VAT)`,
  stolen: (q: number) => `Vé số bị giật ${q} tờ (không đòi lại được)`,
  stolenNote: (q: number) => `Bị giật ${q} tờ vé số`,
};
