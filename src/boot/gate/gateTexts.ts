// The install gate's and the referral toast's own texts. Step texts and the
// invitation lines are HTML; a referral code enters them escaped.

export const gateTexts = {
  cheer: 'Tuyệt vời quá!',
  invited: (codeHtml: string) => `<b>${codeHtml}</b> mời bạn xây đế chế riêng!`,
  title: 'Cài game để chơi',
  installNow: 'Cài ngay',
  copyLink: 'Chép link để mở bằng trình duyệt',
  about: 'Tìm hiểu thêm về game',
  installing: 'Đang cài… xong thì mở Quenvale trên màn hình chính nha!',
  copied: 'Đã chép link — dán vào Safari / Chrome để mở.',
  installedHtml: '<b style="color:#4e8b46">Cài xong rồi!</b> Mở <b>Quenvale</b> trên màn hình chính để bắt đầu.',
  referredHtml: (codeHtml: string) => `Bạn được <b>${codeHtml}</b> giới thiệu tới đây.`,
  buildYourOwn: 'Hãy xây dựng đế chế riêng cho mình!',
};
