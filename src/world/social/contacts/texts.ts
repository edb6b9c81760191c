// Texts of contacts and staff errands, byte for byte as the game shows them.

export const contactTexts = {
  nobody: 'Không tìm thấy người này',
  doneToday: 'Hôm nay đã làm rồi — để mai',
  ownerAway: 'Chú Tư đi xa rồi, khi nào có dịp chú sẽ ghé',
  castBusy: (a: string) => `${a} bận việc ngân hàng, rảnh sẽ tự ghé`,
  offHours: 'Đang ngoài giờ bán',
  notKnownToInvite: (a: string) => `Chưa quen ${a} để mời`,
  busy: (a: string) => `${a} đang bận, chưa ghé được`,
  invited: (a: string) => `Đã nhắn ${a} ghé quầy`,
  strangers: (a: string) => `${a} không tiếp người lạ — cần người giới thiệu`,
  short: (k: number) => `Không đủ ${k}k`,
  treatBooking: (a: string) => `Mời ${a} ly nước`,
  treated: (a: string) => `${a} cảm ơn ly nước — thân hơn một chút`,
  notCloseEnough: (a: string) => `${a} chưa đủ thân để kể chuyện nhà`,
  familyKnown: (a: string) => `Nhà ${a} bạn đã biết hết rồi`,
  familyTold: (a: string, m: string, term: string) => `${a} kể về ${m} (${term}) — gia phả thêm một người`,
  sameHouse: 'cùng nhà',
  sameHouseTerm: 'người cùng nhà',
  familyHint: 'gia phả',
} as const;

export const errandTexts = {
  workerOut: (name: string) => `${name} đang đi rồi`,
  anyWorker: 'Nhân viên',
  usedUp: (perDay: number) => `Hôm nay đã làm đủ ${perDay} lượt`,
  wait: (minutes: number) => `Chờ thêm ${minutes} phút nữa`,
  noWorker: 'Cần một nhân viên đang làm để đi',
  noFamilyTargets: 'Không còn ai đủ thân mà nhà còn người chưa biết',
  noTreatTargets: 'Hôm nay đã mời hết người quen',
  treatBooking: (worker: string, n: number) => `${worker} đi mời nước ${n} người quen`,
  familyBooking: (worker: string, n: number) => `${worker} mang quà đi thăm nhà ${n} người quen`,
  treatOff: 'Em đi mời nước bà con chút nha!',
  familyOff: 'Em đi thăm nhà mấy cô chú chút nha!',
  treatDone: (worker: string, n: number) => `${worker} mời nước xong ${n} người — ai cũng thân hơn chút`,
  familyDone: (worker: string, hits: number) => `${worker} thăm nhà xong: biết thêm ${hits} người nhà (gia phả)`,
  back: 'Em về rồi nè!',
} as const;
