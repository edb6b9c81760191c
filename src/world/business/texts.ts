// Player-facing texts of the street trade, byte for byte as the game shows
// them: refusals the HUD shows as toasts, journal texts, the hero's lines
// and the pops over the street.

export const lotTexts = {
  noLot: 'Ô không tồn tại',
  streetClosed: 'Phố chưa mở — xong màn vé số trước',
  lotTaken: 'Ô này đã có quầy',
  takeoverPending: 'Căn này đang chờ bàn giao sang nhượng',
  unknownKind: 'Loại quầy lạ',
  locked: 'Chưa mở khoá',
  needWithStock: (sum: number) => `Cần ${sum}k (gồm ít nhất 10 phần nguyên liệu khai trương)`,
  need: (sum: number) => `Cần ${sum}k`,
  raiseFirst: (name: string) => `Nâng ${name} lên Mặt bằng trước`,
  openFirst: (name: string) => `Mở ${name} trước`,
  noStall: 'Ô chưa có quầy',
  topTier: 'Đã lên nấc cao nhất',
  liquidating: (name: string) => `Đang thanh lý ${name} — xong rồi làm tiếp`,
  building: (name: string, left: string) => `Đang thi công ${name} · còn ${left}`,
  handingOver: (name: string, left: string) => `Đang bàn giao ${name} · còn ${left}`,
  awaitingOwner: 'Chờ chủ nhận bàn giao',
  settingChairs: 'Đang kê bàn ghế · sắp xong',
  buildLabel: (left: string) => `Thi công · ${left}`,
  handoverLabel: (left: string) => `Bàn giao · ${left}`,
  buildBill: (name: string) => `Thuê chỗ + mở ${name}`,
  upgradeBill: (short: string, tier: string) => `Nâng cấp ${short}: ${tier}`,
  tradeIn: (old: string) => `Bán lại đồ cũ (${old}) khi lên đời`,
  paidAtHandover: (bill: string) => `${bill} — trả lúc nhận bàn giao`,
  owedToDeliverer: (bill: string) => `${bill} — còn nợ bên giao`,
  openingStock: (qty: number) => `Nhập ${qty} phần nguyên liệu khai trương`,
  handedOver: (price: string) => `Nhận bàn giao · trả ${price}`,
  handedOverOwing: (owed: string) => ` (nợ ${owed})`,
  crewOpened: (short: string) => `Đội giao hàng đã bàn giao xong ${short} — mở bán!`,
  questReward: (title: string) => `Thưởng nhiệm vụ: ${title}`,
} as const;

export const goodsTexts = {
  maxed: 'Đã tối đa',
  notYet: 'Chưa đủ điều kiện',
  upgrade: (level: string) => `Nâng cấp: ${level}`,
  tradeIn: (old: string) => `Bán lại cơ sở cũ (${old}) khi lên đời`,
} as const;

export const extrasTexts = {
  noStall: 'Chưa có quầy',
  noRoom: 'Hết chỗ kê thêm',
  hasStandee: 'Đã có bảng hiệu',
  hasLightbox: 'Đã có biển hộp đèn',
  table: (short: string) => `Mua thêm bộ bàn ghế cho ${short} (công cụ, tính thẳng chi phí)`,
  standee: (short: string) => `Mua bảng hiệu đứng cho ${short} (công cụ, tính thẳng chi phí)`,
  lightbox: (short: string) => `Mua biển hộp đèn cho ${short} (công cụ, tính thẳng chi phí)`,
} as const;

export const saleTexts = {
  bulk: (qty: number, unit: number) => `Bán sỉ ${qty} tờ (${unit}k/tờ, đã gồm VAT) cho người bán dạo`,
  retail: 'Bán vé lẻ (đã gồm VAT)',
  tip: 'Tiền boa (không chịu VAT)',
  owner: 'Chủ quầy',
  ticketSeller: 'Nhân viên vé số',
  bulkPop: 'CHỐT ĐƠN SỈ!',
  handEmpty: 'Hết vé trên tay, vô tủ lấy!',
  allGone: 'Hết vé rồi!',
  refund: (qty: number) => `Trả ${qty} tờ vé ế cho đại lý, hoàn 80% vốn`,
  drawnReturned: (hour: number, qty: number, refund: number) =>
    `${hour}h xổ rồi — đại lý thu ${qty} tờ số cũ (lấy lại ${refund}k)`,
  newBatchComing: ', giao vé kỳ mới!',
  drawn: (hour: number) => `${hour}h xổ rồi`,
  tomorrowComing: ' — đại lý giao vé kỳ mai',
  tomorrowSell: ', bán vé kỳ mai',
  dish: (short: string) => `Bán ${short}`,
  tipPops: ['TIỀN BO!', 'KHÁCH SỘP!'],
  tripPop: 'TÉ CÁI RẦM!',
} as const;

export const supplyTexts = {
  agentBusy: 'Đại lý đang giao',
  creditCapped: (cap: number) => `Nợ đại lý chạm ${cap}k rồi, trả bớt mới lấy vé được!`,
  batchTomorrow: 'vé kỳ ngày mai',
  batchToday: (clock: string) => `vé xổ ${clock} hôm nay`,
  riderName: 'Hai',
  agentBill: 'Đại lý giao vé — ghi nợ',
  agentPay: 'Trả nợ đại lý',
  agentDust: 'Xoá phần lẻ nợ đại lý dưới 0,5k',
  truckComing: 'Xe hàng đang tới',
  liquidating: 'Quầy đang thanh lý',
  noCash: 'Không đủ tiền nhập nguyên liệu',
  paidOnDelivery: (short: string) => `Trả tiền nguyên liệu ${short} (gồm phí xe) khi giao`,
  owedOnDelivery: (short: string) => `Nợ tiền nguyên liệu ${short} — giao rồi, chưa đủ tiền trả`,
  repaidPart: (left: number) => `Trả bớt nợ tiền nguyên liệu (còn ${left}k)`,
  repaidAll: 'Trả hết nợ tiền nguyên liệu',
} as const;

export const lotteryTexts = {
  bonus: (wins: number) => `Đại lý thưởng quầy bán ${wins} vé trúng`,
} as const;

export const closeTexts = {
  cogs: (day: number) => `Kiểm kê cuối ngày ${day}: giá vốn hàng đã bán / hư`,
  surplus: (day: number) => `Kiểm kê cuối ngày ${day}: hàng tồn thừa so với sổ`,
  depreciation: (day: number) => `Khấu hao quầy, đồ nghề ngày ${day}`,
  outputVat: (day: number) => `Thuế GTGT đầu ra vé số ngày ${day} (10%, đã gồm trong giá)`,
  closeAccount: (name: string, day: number) => `Kết chuyển ${name} ngày ${day}`,
  profit: (day: number) => `Kết chuyển lãi ngày ${day} vào lợi nhuận chưa phân phối`,
  loss: (day: number) => `Kết chuyển lỗ ngày ${day} vào lợi nhuận chưa phân phối`,
  opening: (label: string) => `Số dư đầu kỳ: ${label}`,
  difference: (label: string) => `Chênh lệch đối chiếu ${label}`,
  cashLabel: 'tiền mặt',
  payablesLabel: 'nợ đại lý + nợ tiền nguyên liệu',
  wagesLabel: 'nợ lương',
  stockLabel: 'hàng tồn',
  transitLabel: 'hàng đang tới',
  openingGear: (short: string) => `Số dư đầu kỳ: quầy ${short}`,
  openingCodes: 'Số dư đầu kỳ: vốn từ mã ưu đãi đã nhập',
  investorNote: (deals: number) => `${deals} lần nhà đầu tư rót vốn trước khi có sổ cái (gộp trong vốn chủ)`,
  comply: 'Điều chỉnh theo TT133: vốn nhà đầu tư góp chuyển sang TK 4111',
  periodClosed: (k: number, from: number, to: number) => `Đã chốt sổ kỳ ${k} (ngày ${from}–${to})`,
} as const;

export const giftTexts = {
  needCertificate: 'Cần chứng chỉ kế toán — Tavin không rót vốn cho người chưa có chuyên môn',
  unknownCode: 'Mã ưu đãi không đúng hoặc đã hết hạn',
  usedCode: 'Mã đã dùng rồi',
  journal: (note: string) => `Nhà đầu tư rót vốn · ${note}`,
} as const;

export const courseTexts = {
  needFee: (fee: number) => `Cần ${fee}k học phí`,
  foodSafetyFee: 'Học phí tập huấn kiến thức an toàn thực phẩm (Trạm y tế phường)',
  foodSafetyOrg: 'Trạm y tế phường Hoa Sữa',
  foodSafetyPaperTitle: 'Giấy xác nhận tập huấn kiến thức an toàn thực phẩm',
  certificateOrg: 'Học viện Quenvale · Lớp Kế toán',
  certificateTitle: 'Chứng chỉ Kế toán cấp tốc',
} as const;
