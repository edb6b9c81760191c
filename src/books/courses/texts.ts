// The course card's and the course button's texts.

export const courseCardTexts = {
  title: 'Học',
  close: '✕',
  done: 'Đã có chứng chỉ',
  view: 'Xem',
  open: (fee: number) => `Đang mở · học phí ${fee}k`,
  enroll: 'Đăng ký học',
  button: 'Học',
  accounting: 'Kế toán doanh nghiệp',
  accountingPlace: 'Học viện Quenvale · cô Hạnh',
  accountingLock: 'Mở sau màn khởi nghiệp đầu tiên',
  foodSafety: 'An toàn vệ sinh thực phẩm',
  foodSafetyPlace: 'Trạm y tế phường · bác sĩ Phúc',
  foodSafetyNote: 'bắt buộc với quán ăn',
  foodSafetyLock: 'Sắp mở',
  owner: 'Chủ quầy',
  doctor: 'Bác sĩ',
} as const;
