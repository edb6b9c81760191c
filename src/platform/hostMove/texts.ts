// The texts of the move off the former web host, told as a neighbourhood
// resettlement.

export const hostMoveTexts = {
  expired: 'đã hết hạn',
  daysLeft: (days: number) => `còn ${days} ngày`,
  hoursLeft: (hours: number) => `còn ${hours} giờ`,

  inviteTitle: 'Chúc mừng! Bạn đã có tên trong danh sách tái định cư',
  /** HTML with the {date} and {left} slots. */
  deadline: 'Hạn chót chuyển nhà: <b>{date}</b> ({left}). Sau hạn này nhà cũ <b>đóng cửa</b>.',
  /** HTML with the {host} slot. */
  inviteText:
    'Theo diện <b>đối tượng mới</b>. Vui lòng thực hiện <b>chuyển nhà</b> sang <b>{host}</b> — một chạm, mang theo đủ tiền, quầy, người quen.',
  /** HTML. */
  pillHint: 'Nút <b>Chuyển nhà</b> luôn nằm ở góc màn chờ — bấm lúc nào cũng được.',
  moveNow: 'Chuyển nhà ngay',
  later: 'Để sau',

  codeTitle: 'Mã chuyển nhà',
  pendingTitle: 'Chuyển nhà đang dở',
  again: 'Chuyển lại bản mới nhất (mã mới)',
  oldHome: 'Nhà cũ',
  newHome: 'Nhà mới',
  /** HTML. */
  stepOne:
    '<b>1.</b> Bấm <b>Mở trình duyệt</b> (hoặc <b>Sao chép link</b> rồi dán vào Chrome / Safari) → <b>cài game</b> mới lên màn hình chính.<br>',
  /** HTML. */
  stepTwo: '<b>2.</b> Mở game mới: Android tự có bản lưu; iPhone bấm <b>Nhập mã chuyển nhà</b> (mã đã được chép sẵn, chỉ cần dán).',
  /** HTML. */
  receiptWarning: '<b>ĐỪNG xoá game này</b> cho tới khi thấy dấu ✓ xanh "nhà mới đã nhận".',
  receiving: 'Nhà mới đang nhận…',
  /** HTML. */
  receiptOk:
    '<b>✓ Nhà mới đã nhận ĐỦ bản lưu</b> (mã kiểm tra khớp). Thấy đúng tiền, đúng ngày trong game mới thì có thể xoá game này.',
  /** HTML. */
  receiptMismatch: '<b>Nhà mới nhận chưa khớp</b> (bản lưu ở đây mới hơn?). <b>Đừng xoá game này</b> — bấm Chuyển lại bản mới nhất.',
  /** HTML. */
  savedYet:
    '<b>Bạn đã lưu mã chưa?</b> Nhà mới chưa nhận bản lưu — lỡ xoá game này lúc này là <b>mất mã</b>. Bấm <b>Lưu mã về máy</b> hoặc chụp màn hình, rồi bấm Để sau lần nữa.',
  openBrowser: 'Mở trình duyệt',
  copyLink: 'Sao chép link',
  saveCode: 'Lưu mã về máy (gửi Zalo / Ghi chú)',
  /** HTML. */
  screenshot: '📸 <b>Chụp màn hình mã này lại</b> — lỡ mất game cũ vẫn còn mã. ',
  linkCopied: 'Đã chép link',
  linkCopiedTail: ' — mở Chrome / Safari, dán vào thanh địa chỉ.',
  copyByHand: 'Chép tay link này: ',
  shareText: (code: string, link: string) => `Mã chuyển nhà Quenvale: ${code}\n${link}`,
  shareTitle: 'Mã chuyển nhà',
  codeSaved: 'Đã lưu mã',
  codeSavedTail: ' — xem lại trong tin nhắn / ghi chú bất cứ lúc nào.',
  codeCopied: 'Đã chép mã + link',
  codeCopiedTail: ' — dán vào Zalo gửi chính mình hoặc Ghi chú.',
  /** HTML with the {code} slot. */
  writeDown: 'Ghi lại mã: <b>{code}</b>',

  notMoved: 'Chưa chuyển được',
  networkError: 'Lỗi mạng',
  saveKept: '. Bản lưu trên máy này vẫn còn nguyên.',
  retry: 'Thử lại',
  packing: 'Đang gói bản lưu…',
  wait: 'Chờ chút nha.',

  pill: 'Chuyển nhà',
  pillPending: 'Chuyển nhà (đang dở)',

  movedTitle: 'Bạn đã chuyển nhà xong',
  /** HTML with the {host} slot. */
  movedText: 'Game giờ ở <b>{host}</b> — mở game mới để chơi tiếp.',
  openNew: 'Mở game mới',
  closedTitle: 'Nhà cũ đã đóng cửa',
  /** HTML with the {date} and {host} slots. */
  closedText:
    'Hạn chuyển nhà đã hết ({date}). Dữ liệu của bạn <b>vẫn còn nguyên</b> — bấm Chuyển nhà để mang hết sang <b>{host}</b> và chơi tiếp.',
} as const;
