// Player-facing texts of the world core, byte for byte as the game shows them.

export const worldTexts = {
  heroGreeting: 'Vé số đây!',
  demoInvite: 'Vào chơi nào!',
  agentDebtOver: (debt: number) => `Nợ đại lý ${debt}k quá 10 ngày chưa trả`,
  taxOverdue: (owed: string, grace: number) =>
    `Nợ thuế ${owed} quá hạn ${grace} ngày chưa nộp — Chi cục Thuế cưỡng chế`,
  rentShare: 'Tiền thuê nhà chia từ căn hùn vốn',
  repairSummaryHead: 'tự sửa: ',
  repairSummaryNone: 'tự sửa: chưa có',
} as const;

/** The HUD's threat list: what is coming today. */
export const upcomingTexts = {
  gang: 'Giang hồ sẽ ghé quán bạn',
  power: 'Sắp cúp điện, thợ điện lực đang tới',
  sweep: 'Công nhân vệ sinh sắp quét đường',
  rain: 'Trời sắp đổ mưa, cất hàng cho kỹ',
  draw: 'Sắp xổ số chiều nay',
} as const;

/** Labels of the HUD's forecast rows. */
export const forecastLabels = {
  gang: 'Giang hồ',
  raid: 'Dẹp vỉa hè',
  power: 'Cúp điện',
  sweep: 'Vệ sinh',
  rainGiong: 'Giông',
  rainDam: 'Mưa dầm',
  rainRao: 'Mưa rào',
  rain: 'Mưa',
  heat: 'Nắng gắt',
  cold: 'Se lạnh',
  angel: 'Nhà đầu tư',
  win: 'Trúng số',
  cashIn: 'Đổi vé',
  draw: 'Xổ số',
  agent: 'Đại lý',
  supplyTruck: 'Xe hàng',
  close: 'Dọn hàng',
} as const;

/** Names of the self-repair checks, in installation order. */
export const repairNames = {
  negativeCash: 'tiền âm',
  ledger: 'sổ cái',
  tier: 'nấc quầy',
  orphanOrders: 'đơn mồ côi',
  stuckPeople: 'người kẹt',
  stuckVehicles: 'xe kẹt',
  parkedRiders: 'xe đỗ ngồi lì',
  leftBehind: 'đi cùng bị bỏ lại',
  twitchyAnimals: 'thú giật',
  memory: 'trí nhớ phình',
} as const;

export const cashRepairText = 'Tiền mặt âm chuyển thành nợ lương nhân viên';

/** The notes on a closed neighbour shop's shutter. */
export const shopNotes = {
  letOut: ['CHO THUÊ QUENVALE', 'tạm nghỉ bán'],
  noWindows: ['NGHỈ BÁN', 'xin lỗi quý khách'],
  closed: 'ĐÃ ĐÓNG CỬA',
  tomorrow: 'mai mở ',
  lunch: 'NGHỈ TRƯA',
  pause: 'TẠM NGHỈ',
  reopens: ' mở lại',
  notYet: 'CHƯA MỞ CỬA',
  opensAt: 'mở lúc ',
} as const;

/** The banner over buyers who find the ticket stand empty. */
export const soldOutText = 'HẾT VÉ!';
