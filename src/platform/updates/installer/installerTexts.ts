// The installer dialog's texts. A body is a list of pieces, each plain or
// bold, so that nothing of it is ever read as markup.

export type Piece = string | { b: string };
export type Body = readonly Piece[];

export const installerTexts = {
  title: 'Có bản app mới',
  opened: ['Bản mới chạy mượt hơn và có tính năng mới. Dữ liệu chơi ', { b: 'giữ nguyên' }, '.'],
  androidNoBridge: (host: string): Body => [
    'Mở trình duyệt, vào ',
    { b: `${host}/tai/android` },
    ' để tải bản mới rồi cài đè. Dữ liệu chơi giữ nguyên.',
  ],
  androidPermission: [
    'Máy cần cho phép game ',
    { b: 'cài bản cập nhật' },
    '. Bấm ',
    { b: 'Mở cài đặt' },
    ' → bật ',
    { b: 'Cho phép từ nguồn này' },
    ' → quay lại game.',
  ],
  preparing: ['Đang chuẩn bị…'],
  downloading: (percent: string): Body => ['Đang tải bản mới… ', { b: `${percent}%` }],
  androidInstall: ['Tải xong — bấm ', { b: 'Cập nhật' }, ' trên màn Android để cài. Dữ liệu chơi giữ nguyên.'],
  androidFailed: ['Chưa tải được bản mới. Kiểm tra mạng rồi thử lại.'],
  desktopDownloading: ['Đang tải bộ cài mới…'],
  macOpened: ['Đã mở bộ cài — kéo game vào ', { b: 'Applications' }, ' (thay bản cũ), rồi mở lại.'],
  desktopInstalling: ['Đang cài bản mới…'],
  desktopFailed: ['Chưa tải được bản mới. Thử lại sau.'],
  update: 'Cập nhật',
  later: 'Để sau',
  understood: 'Đã hiểu',
  openSettings: 'Mở cài đặt',
  close: 'Đóng',
  retry: 'Thử lại',
} as const;
