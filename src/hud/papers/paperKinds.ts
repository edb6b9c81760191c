/** How a kind of paper looks: its tint, its stamp and the line under its heading. */
export interface PaperKindLook {
  tint: string;
  stamp: string;
  line: string;
}

export const paperKinds: Readonly<Record<string, PaperKindLook>> = {
  cert: { tint: '#9a3b28', stamp: 'ĐẠT', line: 'Hoàn thành khoá huấn luyện' },
  attp: { tint: '#3e8e41', stamp: 'ĐÃ TẬP HUẤN', line: 'Đã tập huấn kiến thức' },
  reloc: { tint: '#8a5a2e', stamp: 'ĐÃ CHI', line: 'Chúc mừng gia đình nhận đền bù' },
  tax: { tint: '#3f5f8a', stamp: 'ĐÃ THU', line: 'Cảm ơn anh/chị đã nộp thuế đúng hạn' },
  lease: { tint: '#8a5a2e', stamp: 'ĐÃ NHẬN', line: 'Đã nhận đủ tiền thuê, cảm ơn anh/chị' },
  tow: { tint: '#9a3b28', stamp: 'ĐÃ LẬP', line: 'Mặt bằng đã bàn giao lại cho chủ nhà' },
  fine: { tint: '#9a3b28', stamp: 'ĐÃ LẬP', line: 'Mong anh/chị lưu ý để buôn bán suôn sẻ' },
  capital: { tint: '#4e8b46', stamp: 'ĐÃ NHẬN', line: 'Cảm ơn đã tin tưởng góp vốn' },
  contract: { tint: '#6b4f9a', stamp: 'ĐÃ KÝ', line: 'Hai bên đã thống nhất và ký kết' },
  close: { tint: '#5a4632', stamp: 'ĐÃ XÁC NHẬN', line: 'Hộ kinh doanh đã khép lại một chặng đường' },
};

/** The heads a paper's title may begin with, tested in this order. */
export const titleHeads: readonly string[] = [
  'Quyết định',
  'Giấy xác nhận',
  'Giấy nhận cọc',
  'Biên lai',
  'Biên nhận',
  'Biên bản',
  'Hợp đồng',
  'Thông báo',
  'Chứng từ',
  'Chứng chỉ',
  'Giấy',
];

/** Words drawn on papers. */
export const paperTexts = {
  defaultHead: 'Giấy tờ',
  rentLine: 'Hai bên thống nhất thuê mặt bằng',
  holder: 'Chủ quầy',
  tenant: 'Bên thuê / bên nhận',
  sentTo: 'Gửi tới',
  issuedTo: 'Cấp cho',
  fineAmount: 'Số tiền phạt',
  rentAmount: 'Tiền thuê mỗi tháng',
  amount: 'Số tiền',
  gameDay: (day: number) => `thứ ${day} trong game`,
  date: (date: string) => `Ngày ${date}`,
  used: 'ĐÃ DÙNG',
  unused: 'CÒN ƯU ĐÃI',
  made: 'ĐÃ LẬP',
  passed: 'ĐẠT',
  whyClosed: 'VÌ SAO ĐÓNG CỬA',
  imageAlt: 'Giấy tờ',
  dong: (amount: string) => `${amount}đ`,
} as const;

/** The accounting certificate's texts; a course may pass its own. */
export interface CertificateTexts {
  org: string;
  head: string;
  line: string;
  title: string;
}

export const accountingCertificate: CertificateTexts = {
  org: 'HỌC VIỆN QUENVALE · QUENVALE',
  head: 'CHỨNG CHỈ',
  line: 'Hoàn thành khoá huấn luyện',
  title: 'KẾ TOÁN DOANH NGHIỆP',
};

/** The tint of a paper with no kind of its own. */
export const DEFAULT_TINT = '#9a3b28';
