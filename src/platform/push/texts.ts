// The texts of the notification ask, the settings panel and its answers.

export const pushTexts = {
  askTitle: 'Bật thông báo nha?',
  askText: 'Báo sắp xổ số, nợ tới hạn, quà tặng và bản cập nhật mới. Không spam.',
  askDeniedTitle: 'Thông báo đang bị chặn',
  askDeniedText: 'Bạn đang lỡ quà tặng, giờ xổ số và bản mới. Bật lại:',
  enable: 'Bật thông báo',
  later: 'Để sau',
  reenabled: 'Đã bật lại',

  panelTitle: 'Thông báo',
  checking: 'Đang kiểm tra…',
  deviceRow: 'Máy này',
  serverRow: 'Máy chủ',
  deviceOn: 'Đã cho phép',
  deviceDenied: 'Đã chặn',
  deviceOff: 'Chưa bật',
  deviceUnsupported: 'Chưa hỗ trợ',
  serverHas: 'Đã nhận',
  serverHasNot: 'Chưa có máy này',
  serverUnreachable: 'Không kết nối được',
  onText: 'Máy này nhận tin sắp xổ số, nợ tới hạn, quà tặng và bản mới — kể cả khi đã đóng game.',
  /** HTML: the asker is "Máy" inside the shell, "Trình duyệt" in a browser. */
  offText: (asker: string) => `Bật để không lỡ giờ xổ số, quà tặng và bản cập nhật. ${asker} sẽ hỏi — chọn <b>Cho phép</b>.`,
  askerShell: 'Máy',
  askerBrowser: 'Trình duyệt',
  /** HTML. */
  deniedText: 'Máy đã <b>chặn</b> thông báo của game nên không hỏi lại được. Muốn bật lại:',
  /** HTML. */
  installText:
    'iPhone chỉ nhận thông báo khi game đã <b>cài lên màn hình chính</b> (Chia sẻ → Thêm vào MH chính), iOS 16.4 trở lên. Mở game từ biểu tượng đó rồi bật.',
  unsupportedText: 'Trình duyệt / thiết bị này chưa hỗ trợ thông báo đẩy.',
  test: 'Gửi thử',
  off: 'Tắt',
  recheck: 'Tôi đã bật lại — kiểm tra',
  close: 'Đóng',

  turnedOn: 'Đã bật.',
  notTurnedOn: 'Chưa bật.',
  turnedOff: 'Đã tắt.',
  recheckOk: 'Đã bật lại.',
  recheckStillDenied: 'Máy vẫn đang chặn — làm theo hướng dẫn rồi thử lại.',

  testSentShell: 'Đã gửi — xem trên thanh thông báo.',
  testTooSoon: 'Vừa gửi rồi, chờ 1 phút nha.',
  testNotSubscribed: 'Máy chủ chưa có máy này — bấm Bật lại.',
  testSent: 'Đã gửi — thông báo sẽ hiện trong vài giây.',
  testServerError: (status: string) => `Máy chủ push trả lỗi ${status}.`,
  testOffline: 'Không có mạng.',
  /** The notification "Gửi thử" shows inside the shell. */
  testNotification: { title: 'Thử thông báo', body: 'Thông báo của Quenvale đã chạy trên máy này.' },
} as const;

/** HTML steps to unblock notifications, by where the game runs. */
export const unblockTexts = {
  shellIos: 'Mở <b>Cài đặt</b> của iPhone → <b>Thông báo</b> → chọn <b>Quenvale</b> → bật <b>Cho phép thông báo</b>.',
  shellAndroid: 'Nhấn giữ biểu tượng game → <b>Thông tin ứng dụng</b> → <b>Thông báo</b> → bật.',
  shellMac: 'Mở <b>Cài đặt hệ thống</b> → <b>Thông báo</b> → <b>Quenvale</b> → bật <b>Cho phép thông báo</b>.',
  shellWindows: 'Mở <b>Cài đặt</b> Windows → <b>Hệ thống</b> → <b>Thông báo</b> → bật cho <b>Quenvale</b>.',
  browserIos:
    'Mở <b>Cài đặt</b> của iPhone → <b>Thông báo</b> → chọn <b>Quenvale</b> → bật <b>Cho phép thông báo</b>. Rồi quay lại game.',
  browserAndroidApp:
    'Nhấn giữ biểu tượng game ngoài màn hình chính → <b>Thông tin ứng dụng</b> → <b>Thông báo</b> → bật. Hoặc <b>Cài đặt</b> → <b>Ứng dụng</b> → <b>Quenvale</b> → <b>Thông báo</b>.',
  /** The maker's host goes in (escaped by the caller). */
  browserAndroid: (host: string) =>
    `Bấm menu <b>⋮</b> của trình duyệt → <b>Cài đặt</b> → <b>Cài đặt trang web</b> → <b>Thông báo</b> → chọn <b>${host}</b> → <b>Cho phép</b>.`,
  browserOther: 'Bấm biểu tượng <b>ổ khoá / cài đặt</b> cạnh thanh địa chỉ → <b>Thông báo</b> → <b>Cho phép</b>, rồi tải lại trang.',
} as const;
