// Texts of the food-safety inspections, byte for byte as the game shows them.

export const inspectTexts = {
  rumour:
    'Tin đồn: một nguồn tin nội bộ cho hay mấy bữa tới phường sẽ kiểm tra các quán ăn chưa đủ điều kiện — trạm y tế đang mở lớp tập huấn (nút Học)',
  coming: 'Đoàn kiểm tra an toàn thực phẩm đang tới quầy!',
  healthName: 'cán bộ y tế phường',
  marketName: 'quản lý thị trường',
  arrivedPop: 'ĐOÀN KIỂM TRA!',
  workerLines: ['Chết rồi, đoàn kiểm tra!', 'Dạ… dạ để em gọi chủ!', 'Giấy tờ… giấy tờ để đâu ta?'],
  customerLines: ['Thôi đi quán khác…', 'Có đoàn kiểm tra kìa, đi thôi!', 'Ủa quán này bị gì vậy?'],
  askAgain:
    'Đoàn kiểm tra quay lại. Anh/chị cho xem giấy xác nhận tập huấn kiến thức an toàn thực phẩm giúp.',
  ask: 'Đoàn kiểm tra an toàn thực phẩm phường đây. Cho xem giấy xác nhận tập huấn kiến thức an toàn thực phẩm.',
  marketAgain: 'Nguyên liệu chưa rõ nguồn gốc, dao thớt sống chín đang dùng chung.',
  market: 'Nguyên liệu nhập ở đâu, có hoá đơn chứng từ không?',
  thirdTime: 'Đây là lần vi phạm thứ ba, đoàn lập biên bản và đề nghị cưỡng chế.',
  untrained: 'Người chế biến chưa được tập huấn kiến thức an toàn thực phẩm, đoàn xin lập biên bản.',
  enforcePop: 'CƯỠNG CHẾ!',
  reportPop: 'LẬP BIÊN BẢN!',
  thirdFine: 'Vi phạm lần thứ ba — xử phạt và đề nghị cưỡng chế!',
  fined: (fine: string) => `Phạt ${fine}. Lần sau tới kiểm tra lại, nhớ đi học tập huấn ở trạm y tế!`,
  certified: 'À, có giấy tập huấn rồi thì thôi. Giữ vệ sinh cho tốt nha!',

  finePaid: (strike: number) => `Nộp phạt vi phạm an toàn thực phẩm lần ${strike}`,
  fineOwed: (strike: number) => `Phạt vi phạm an toàn thực phẩm lần ${strike} (chưa nộp đủ)`,
  fineDue: (strike: number) => `tiền phạt an toàn thực phẩm lần ${strike} còn thiếu`,
  paperOrg: 'Đoàn kiểm tra liên ngành an toàn thực phẩm',
  paperTitle: (strike: number) => `Quyết định xử phạt vi phạm hành chính về an toàn thực phẩm (lần ${strike})`,
  paperNote: (stall: string, fixed: string, pct: number) =>
    `Quầy ${stall}: người chế biến chưa có giấy xác nhận tập huấn kiến thức ATTP (căn cứ NĐ 115/2018/NĐ-CP Điều 15, sửa bởi NĐ 124/2021) · ${fixed} + ${pct}% doanh thu 7 ngày`,
  fineStory: (fine: string, strike: number) => `Đoàn kiểm tra an toàn thực phẩm: phạt ${fine} (lần ${strike})`,
  gameOver: 'Vi phạm an toàn thực phẩm 3 lần — bị xử phạt và cưỡng chế',
} as const;
