// What the favours of the perks say to the player.

export const perkTexts = {
  locked: 'Chưa mở khóa',
  inUse: 'Đã nhờ rồi — đang có hiệu lực',
  wait: (days: number) => `Còn ${days} ngày nữa mới nhờ tiếp được`,
  closed: 'Chờ sáng mai mở hàng',
  streetBusy: 'Ngoài phố đang có chuyện, lát nữa nha',
  giftBooking: 'Bà con trong xóm góp vốn',
  giftLabel: 'Bà con góp vốn',
  gift: (k: number) => `Bà con góp ${Math.round(k)}k`,
  quiet: (days: number, loss: string) => `${days} ngày không ra quân (đỡ phạt ~${loss})`,
  gangAway: 'Giang hồ không ghé mấy bữa',
  group: (n: number, worth: string) => `Dẫn tới ${n} khách ≈ +${worth}`,
  oldFriends: (n: number) => `${n} ông bạn già tới mua vé`,
  ticketCut: 'Giá vé nhập −6%',
} as const;
