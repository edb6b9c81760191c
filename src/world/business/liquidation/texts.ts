// Texts of selling off a lot and of the closing of a lot, byte for byte as
// the game shows them.

export const liquidationTexts = {
  depWrittenOff: (n: number) => `Thanh lý quầy ô ${n}: xoá hao mòn luỹ kế`,
  bookValueWrittenOff: (n: number) => `Thanh lý quầy ô ${n}: giá trị còn lại`,
  takeoverRestWrittenOff: (n: number) => `Phân bổ nốt tiền sang nhượng khi thôi quầy ô ${n}`,
} as const;

export const closingTexts = {
  emptyStock: 'Kho đã trống',
  stockSold: (qty: number) => `Bán lại ${qty} phần nguyên liệu tồn`,
  stockLabel: 'Bán hàng tồn',
  settingUp: 'Quầy đang lắp đặt',
  another: 'Đang thanh lý một quầy khác',
  towing: 'Chủ nhà đang thu hồi mặt bằng này',
  rentOwed: 'Còn nợ tiền thuê chỗ này — trả xong mới thanh lý',
  openOnly: 'Chỉ thanh lý được trong giờ mở cửa',
  orderCancelled: 'Huỷ đơn nhập nguyên liệu (thanh lý quầy)',
  giveUp: 'Thôi, để lo xong việc quầy đã…',
  wagesSomePaid: (paid: number) => `Bán quầy xong, trả trước ${paid}k lương, còn lại mai trả nha!`,
  wagesAllPaid: (paid: number) => `Bán quầy xong, trả đủ ${paid}k lương còn thiếu nha!`,
} as const;

export const sceneTexts = {
  retailSale: (name: string) => `Bán lẻ đồ quầy ${name} cho hàng xóm`,
  retailLabel: 'Bán lẻ',
  transferSale: (name: string) => `Sang nhượng quầy ${name}`,
  transferLabel: 'Sang nhượng',
  buyerSale: (name: string) => `Thanh lý quầy ${name} (bên thu mua trả)`,
  buyerLabel: 'Thanh lý',
  buyerName: 'Chú Hai thu mua',
  closeOrg: 'Bộ phận một cửa phường Hoa Sữa',
  closeTitle: 'Giấy xác nhận chấm dứt hoạt động kinh doanh',
  closeNote: (name: string) => `${name} · lý do: chủ quầy thanh lý / sang nhượng`,
} as const;

export const chainTexts = {
  losses: (losses: number, records: number) => `Lỗ ${losses}/${records} ngày gần nhất`,
  tickets: 'Vé số',
  aStall: 'Một quầy',
  lossOf: (name: string, amount: string) => `${name} lỗ ${amount}`,
  wagesEat: (pct: number) => `Lương ăn ${pct}% doanh thu`,
  wagesNoSales: 'Trả lương mà không có thu',
  rentRaised: 'Chủ nhà tăng tiền nhà',
  wagesOwed: (amount: string) => `Nợ lương ${amount}`,
  hygiene: 'Vi phạm vệ sinh lần 3',
  lostStand: 'Mất chỗ tủ vé số',
  taxOverdue: 'Nợ thuế quá hạn',
  agentDebt: 'Nợ đại lý quá 10 ngày',
  noCourse: 'Chưa học lớp an toàn thực phẩm',
  cashDrained: 'Tiền mặt cạn dần',
} as const;
