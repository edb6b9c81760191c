// The texts of the bug report: the status dump's words, the two dialogs and
// the upload's answers.

export const reportTexts = {
  head: (version: string, iso: string) => `QNVL báo lỗi · v${version} · ${iso}`,
  autoSupplyOn: 'bật',
  autoSupplyOff: 'TẮT',
  none: '-',
  investorWaiting: ' · ĐANG CHỜ HIỆN',
  streetOpen: 'đã mở',
  houseVacant: 'bỏ trống',
  houseRented: 'mình thuê',
  walkIn: ' (khách đi vào được)',
  tableFree: 'trống',
  tableSeated: (id: number) => `có #${id} ngồi`,
  signLit: ' sáng',
  onVehicle: 'trên xe',
  standing: 'đứng',
  riding: (state: string) => `chạy xe (${state})`,
  idleStuck: 'ĐỨNG ',
  idleQuiet: 'yên ',
  onBoard: ' (trên xe)',
  tail: (lines: number) => `— HẾT · ${lines} dòng —`,

  dialogTitle: 'Gặp lỗi?',
  dialogText: 'Gửi toàn bộ dữ liệu cho admin để sửa lỗi cho bạn.',
  notePlaceholder: 'Mô tả ngắn (không bắt buộc)',
  send: 'Gửi admin',
  sending: 'Đang gửi…',
  sent: 'Đã gửi',
  sendAgain: 'Gửi lại',
  cancel: 'Thôi',
  details: 'Xem chi tiết kỹ thuật',

  statusTitle: 'Báo lỗi · trạng thái lúc này',
  statusHint: 'Chép rồi dán gửi cho nhà làm game (kèm ảnh chụp màn hình nếu có).',
  copy: 'Chép',
  copied: 'Đã chép ✓',
  share: 'Chia sẻ',
  shareTitle: 'Quenvale · báo lỗi',
  close: 'Đóng',

  alreadyHave: 'Admin đã có đúng dữ liệu này rồi — không cần gửi lại.',
  justSent: (minutes: number) => `Vừa gửi rồi — admin đã có dữ liệu. Gửi tiếp sau ${minutes} phút nếu còn lỗi.`,
  serverTooSoon: 'Vừa gửi rồi — admin đã có dữ liệu của bạn.',
  serverTooMany: 'Hôm nay máy này gửi nhiều rồi — mai gửi tiếp nha.',
  failed: 'Chưa gửi được — kiểm tra mạng rồi thử lại.',
  duplicate: 'Admin đã có đúng dữ liệu này rồi.',
  thanks: (id: string) => `Đã gửi cho admin (mã #${id}). Cảm ơn bạn!`,
} as const;

/** The status dump's line heads, in their order. */
export const dumpHeads = {
  day: 'Ngày ',
  fps: 'FPS ',
  perf: 'HIỆU NĂNG: ',
  camera: 'Camera x ',
  investor: 'Nhà đầu tư: đã báo ',
  slot: 'Quầy ',
  map: 'BẢN ĐỒ y: ',
  cross: 'Ngã tư x 0–',
  houses: 'NHÀ',
  zones: 'VÙNG QUẦY CHẶN',
  tables: 'BÀN GHẾ',
  tableRule: ' [chặn x-72…x+30, y-14…y+12; ghế ở x-46]:',
  bins: 'THÙNG RÁC: ',
  litter: 'RÁC',
  hero: 'Chủ ',
  staff: 'NHÂN VIÊN',
  people: 'NGƯỜI TRÊN MÀN',
  stuck: 'KẸT NGOÀI MÀN',
  vehicles: 'XE TRÊN MÀN',
} as const;

/** The eight street lines' names in the map line, in the order of the map's `y`. */
export const streetLineNames = ['mặt tiền', 'chân quầy', 'khách đứng', 'lối đi', 'bó vỉa', 'đỗ xe', 'làn xa', 'làn gần'] as const;
