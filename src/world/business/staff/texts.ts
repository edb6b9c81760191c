// Player-facing texts of the staff and the build crews, byte for byte as
// the game shows them: the hiring refusals, the payroll's journal texts and
// the lines of a worker who leaves in the middle of the day.

export const staffTexts = {
  settingUp: 'Quầy đang lắp đặt — khai trương xong mới thuê người',
  wagesUnpaid: (owed: number) => `Còn nợ lương ${owed}k mà không đủ tiền mặt trả — chưa ai chịu vô làm`,
  noRoom: 'Quầy hết chỗ đứng',
  unknownGoods: 'Không có loại hàng này',
  defaultName: 'Nhân viên',
  debtSettled: 'Trả nợ lương nhân viên',
  dayAccrued: (day: number) => `Lương phải trả nhân viên ngày ${day}`,
  dayPaid: (day: number) => `Trả lương nhân viên ngày ${day}`,
  stillOwed: (owed: number) => ` (còn nợ ${owed}k)`,
  debtPart: (left: number) => `Trả bớt nợ lương (còn ${left}k)`,
  debtAll: 'Trả hết nợ lương nhân viên',
  leaverAccrued: (name: string) => `Lương ${name} (nghỉ việc giữa ngày)`,
  leaverPaid: (name: string) => `Trả lương ${name} nghỉ việc`,
  leaverAsks: 'Dạ em xin nghỉ, anh chị tính lương hôm nay giùm em.',
  leaverNothing: 'Hôm nay em chưa làm, không sao, đi mạnh giỏi nha.',
  leaverOwed: (paid: number, rest: number) => `Đây ${paid}k, còn ${rest}k anh ghi sổ nợ, mai trả em.`,
  leaverPaidAll: (paid: number) => `Đây, lương hôm nay ${paid}k của em.`,
  leaverThanks: 'Dạ em cảm ơn, chào anh chị.',
  lunchBought: (name: string, dish: string) => `Nhân viên ${name} mua ${dish}`,
} as const;

export const crewTexts = {
  heroPays: 'Nhận bàn giao, gửi tiền nha!',
  haulOld: (tier: string) => `Thu hồi ${tier} cũ · thanh lý`,
  building: (tier: string) => `Thi công ${tier}…`,
} as const;
