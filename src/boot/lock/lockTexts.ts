export const lockTexts = {
  movedTitle: 'Đã chuyển sang cửa sổ khác',
  openTitle: 'Game đang mở ở cửa sổ khác',
  line: 'Mỗi lúc chỉ chơi ở một nơi để không mất tiến trình.',
  playHere: 'Chơi ở cửa sổ này',
  moving: 'Đang chuyển…',
  yieldFailed: '[cửa sổ] lưu trước khi nhường',
};
