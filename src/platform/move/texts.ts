// The texts of the device move: progress, failures and the dialog's views.

export const moveTexts = {
  packing: 'Đang gói bản lưu…',
  locking: 'Đang khoá mã bản lưu…',
  uploading: 'Đang gửi lên máy chủ…',

  noSave: 'Chưa tìm thấy bản lưu trên máy này — vào chơi một lúc rồi chuyển lại nha',
  sendOffline: 'Máy đang mất mạng — bật Wi-Fi / 4G rồi bấm Thử lại',
  sendSlow: 'Mạng chậm quá, gửi chưa xong — kiểm tra mạng rồi bấm Thử lại',
  sendUnreachable: 'Không kết nối được máy chủ — kiểm tra mạng rồi bấm Thử lại',
  tooBig: 'Bản lưu quá lớn',
  tooMany: 'Thử nhiều quá, chờ 1 phút',
  notTaken: 'Máy chủ chưa nhận được, thử lại sau ít phút',
  /** This build has no maker's server: it plays offline and cannot carry a game. */
  noServer: 'Bản game này chơi không cần mạng, không có máy chủ để chuyển nhà',

  receiveOffline: 'Máy đang mất mạng — bật Wi-Fi / 4G rồi thử lại',
  receiveSlow: 'Mạng chậm quá, tải chưa xong — kiểm tra mạng rồi thử lại',
  receiveUnreachable: 'Không kết nối được máy chủ — kiểm tra mạng rồi thử lại',
  usedTooOften: 'Mã này đã dùng quá nhiều lần — tạo mã mới ở máy cũ, hoặc nhắn nhóm hỗ trợ mở lại mã',
  unknownCode: 'Mã không đúng hoặc đã hết hạn (30 ngày)',
  cannotUnpack: 'Máy này chưa mở được gói nén — cập nhật trình duyệt / hệ điều hành rồi thử lại',
  wrongCode: 'Mã không đúng',
  shortWrite: 'Ghi bản lưu chưa đủ (máy hết chỗ?) — thử lại',
  brokenSave: 'Bản lưu nhận được bị lỗi — tạo mã mới ở máy cũ rồi thử lại',
  needsUpdate:
    'Game trên máy này là bản cũ hơn máy gửi — bấm Cập nhật ngay rồi nhập lại mã (không bị trừ lượt, dữ liệu máy này vẫn nguyên)',

  title: 'Chuyển nhà',
  homeText: 'Mang dữ liệu sang điện thoại / máy tính khác — Android, iPhone, máy tính, web đều được.',
  sendAway: 'Chuyển đi',
  sendAwayText: 'Máy này gửi dữ liệu đi — vẫn giữ nguyên, chơi tiếp bình thường.',
  receiveHere: 'Chuyển đến đây',
  receiveHereText: 'Máy này nhận dữ liệu từ máy khác (nhập mã).',
  close: 'Đóng',

  packingTitle: 'Đang gói dữ liệu…',
  wait: 'Chờ chút nha.',
  checkingPlayer: 'Đang kiểm tra mã người chơi…',
  busy: 'Máy đang bận hoặc mạng chậm — bấm Thử lại nhé',
  makingCode: 'Đang tạo mã…',
  notSent: 'Chưa gửi được',
  networkError: 'Lỗi mạng',
  dataKept: '. Dữ liệu trên máy này vẫn còn nguyên.',
  retry: 'Thử lại',

  codeTitle: 'Mã chuyển nhà',
  /** HTML. */
  codeSteps:
    'Trên máy mới: mở game → <b>Tạm dừng</b> → <b>Chuyển nhà</b> → <b>Chuyển đến đây</b> → nhập mã (hoặc quét QR). Mã dùng được 30 ngày. <b>Máy này vẫn giữ nguyên</b>.',
  copyCode: 'Chép mã',
  codeCopied: 'Đã chép mã',
  codeCopiedTail: ' — gửi qua Zalo / Messenger cho chính mình.',
  done: 'Xong',

  receiveText: 'Nhập mã 8 ký tự hiện trên máy kia (bấm Chuyển đi ở máy kia để có mã).',
  /** HTML with the {summary} slot. */
  localData: '<b>Máy này đang có dữ liệu ({summary}).</b>',
  /** HTML. */
  replaceWarning: 'Nhận sẽ <b>THAY</b> bằng dữ liệu từ máy kia. Dữ liệu hiện tại được sao lưu lại trong máy.',
  replace: 'Thay bằng dữ liệu máy kia',
  receive: 'Nhận dữ liệu',
  back: 'Quay lại',
  playerIdHint:
    'Đó là Mã người chơi (để nhờ hỗ trợ). Mã chuyển nhà có 8 ký tự chữ + số — lấy ở máy cũ: Tạm dừng → Chuyển nhà → Chuyển đi',
  codeHint: 'Mã chuyển nhà có đúng 8 ký tự chữ + số — lấy ở máy cũ: Tạm dừng → Chuyển nhà → Chuyển đi',
  receivingTitle: 'Đang nhận dữ liệu…',
  receivedTitle: 'Nhận xong!',
  /** HTML with the {summary} slot. */
  receivedSave: 'Dữ liệu mới: <b>{summary}</b>.',
  receivedNoSave: 'Dữ liệu đã về máy này.',
  play: 'Vào chơi',
  notReceived: (message: string) => `Chưa nhận được: ${message}.`,
  networkErrorLower: 'lỗi mạng',

  updateTitle: 'Cần cập nhật game',
  updateNow: 'Cập nhật ngay',
  updatingTitle: 'Đang cập nhật…',
  updatingText: 'Game sẽ tự mở lại.',
  later: 'Để sau',

  pill: 'Chuyển nhà',

  linkCodeTitle: 'Mã chuyển nhà của bạn',
  /** HTML. */
  linkIosSteps:
    'Trên iPhone, game phải <b>cài lên màn hình chính</b> mới giữ được dữ liệu: bấm nút Chia sẻ → <b>Thêm vào MH chính</b>, mở game vừa cài, bấm <b>Nhập mã chuyển nhà</b> rồi dán mã này (đã chép sẵn).',
  understood: 'Đã hiểu',
  linkAskTitle: 'Nhận dữ liệu từ máy khác?',
  linkReplace: 'Thay dữ liệu',
  linkKeep: 'Giữ dữ liệu máy này',
  linkReceivingTitle: 'Đang nhận bản lưu…',
  linkDoneTitle: 'Chuyển nhà xong!',
  /** HTML with the {summary} slot. */
  linkDoneSave: 'Bản lưu: <b>{summary}</b>. Thấy đúng rồi thì mới xoá game cũ nha.',
  linkDoneNoSave: (host: string) => `Bản lưu đã về ${host}.`,
  /** HTML. */
  linkInstall: 'Giờ <b>cài game</b> lên màn hình chính để chơi (iPhone: mở game vừa cài rồi bấm <b>Nhập mã chuyển nhà</b>).',
  ok: 'OK',
  linkFailedTitle: 'Chưa nhận được',
} as const;
