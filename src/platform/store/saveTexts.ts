// What the player reads from the save storage.

export const saveTexts = {
  spaceToast: 'Máy gần hết chỗ lưu — game đã dọn bớt nhật ký cũ, tiền và quầy vẫn được giữ',
  lockedNewerTitle: 'Cần cập nhật game',
  lockedTitle: 'Bản lưu chưa mở được',
  lockedNewerBody:
    'Bản lưu của bạn đến từ phiên bản game mới hơn. Dữ liệu <b>vẫn còn nguyên</b> — bấm Cập nhật ngay để mở lại đúng ván của bạn.',
  lockedBody:
    'Dữ liệu <b>vẫn được giữ nguyên</b>, chưa ghi đè gì. Nhắn nhóm hỗ trợ (kèm Mã người chơi trong Tạm dừng) để khôi phục.',
  updateNow: 'Cập nhật ngay',
  later: 'Để sau',
  understood: 'Đã hiểu',
} as const;
