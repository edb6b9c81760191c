// Texts of the papers the folder derives, byte for byte as the folder shows them.

export const paperTexts = {
  fineHead: 'Biên bản xử phạt',
  fineDecision: 'Quyết định xử phạt',
  landlordOrg: 'Chủ nhà cho thuê mặt bằng',
  leaseTitle: 'Hợp đồng thuê mặt bằng',
  leaseNote: (place: string) =>
    `${place} · trả tiền thuê mỗi 30 ngày · chậm tối đa 5 ngày, quá hạn chủ nhà được thu hồi mặt bằng`,
  wardOrg: 'Bộ phận một cửa phường Hoa Sữa',
  closeTitle: 'Giấy xác nhận chấm dứt hoạt động kinh doanh',
  towCloseNote: (place: string) => `${place} · lý do: bị thu hồi mặt bằng`,
  towPlaceFallback: 'Mặt bằng',
  taxOrg: 'Chi cục Thuế khu vực',
  taxTitle: (month: number) => `Biên lai nộp thuế tháng ${month}`,
  taxNote: (vat: string, cit: string, pit: string) => `GTGT ${vat} · TNDN ${cit} · TNCN ${pit}`,
  taxLate: (late: string, days: number) => ` · chậm nộp ${late} (${days} ngày)`,
  investorOrg: 'Nhà đầu tư Tavinor',
  otherCapitalOrg: 'Vốn góp khác',
  capitalTitle: 'Giấy xác nhận góp vốn',
} as const;
