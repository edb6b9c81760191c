// The twelve closed circles of the neighbourhood and the fixed tables their
// people are made from.

import { CAST_BASE } from '../../../content';

/** A circle: whose jobs open its door, its titles by depth 1..5, and what is rumoured of it. */
export interface CircleDef {
  id: string;
  name: string;
  anchorJobs: readonly string[];
  titles: readonly [string, string, string, string, string];
  /** Women only. */
  women?: boolean;
  /** A closed circle keeps more of its second depth aloof. */
  closed?: boolean;
  rumor: string;
}

export const circleDefs: readonly CircleDef[] = [
  {
    id: 'hui', name: 'Hội hụi chợ', anchorJobs: ['bán hàng chợ', 'bán trái cây', 'nội trợ'],
    titles: ['con hụi', 'thủ quỹ hụi', 'chủ hụi nhỏ', 'chủ hụi lớn', 'bà trùm hụi'], women: true,
    rumor: 'Chị em bán chợ rỉ tai chuyện chơi hụi',
  },
  {
    id: 'dat', name: 'Giới buôn đất', anchorJobs: ['tài xế công nghệ', 'xe ôm', 'bảo vệ'],
    titles: ['cò đất', 'môi giới nhà đất', 'chủ nhà trọ', 'đại gia đất', 'ông trùm đất'],
    rumor: 'Xe ôm đầu hẻm biết hết ai mua đất',
  },
  {
    id: 'chim', name: 'Hội cà phê chim', anchorJobs: ['hưu trí', 'bán nước chè'],
    titles: ['người nuôi chim', 'tay chơi chim', 'chủ tiệm chim cảnh', 'vua chào mào', 'trưởng hội chim'],
    rumor: 'Mấy ông cụ sáng nào cũng treo lồng chim',
  },
  {
    id: 'nhau', name: 'Hội nhậu công trình', anchorJobs: ['thợ hồ', 'thợ sơn', 'thợ hàn', 'công nhân'],
    titles: ['thợ phụ', 'cai thầu', 'chủ thầu', 'giám đốc xây dựng', 'chủ đầu tư dự án'],
    rumor: 'Thợ hồ nhậu với ai là có việc với người đó',
  },
  {
    id: 'spa', name: 'Hội chị em làm đẹp', anchorJobs: ['làm móng', 'thợ uốn tóc', 'bán hàng online'],
    titles: ['khách spa', 'chủ tiệm nail', 'chủ spa', 'hoa hậu phường', 'phu nhân đại gia'], women: true,
    rumor: 'Tiệm nail là nơi nghe chuyện nhà giàu',
  },
  {
    id: 'phuong', name: 'Tổ dân phố', anchorJobs: ['hưu trí', 'giáo viên'],
    titles: ['tổ viên', 'tổ phó', 'tổ trưởng', 'cán bộ phường', 'chủ tịch phường'],
    rumor: 'Muốn việc suôn phải quen tổ trưởng',
  },
  {
    id: 'ga', name: 'Dân đá gà ngầm', anchorJobs: ['xe ôm', 'thợ sửa xe', 'bảo vệ'],
    titles: ['dân cá độ', 'sư kê', 'chủ trường gà', 'đại ca', 'ông trùm ngầm'], closed: true,
    rumor: 'Chiều chủ nhật có người ôm gà đi đâu đó',
  },
  {
    id: 'chua', name: 'Hội Phật tử chùa', anchorJobs: ['coi chùa', 'trông cháu', 'hưu trí'],
    titles: ['Phật tử', 'trưởng ban lễ', 'mạnh thường quân', 'đại thí chủ', 'sư trụ trì'],
    rumor: 'Rằm nào chùa cũng có xe hơi đậu kín',
  },
  {
    id: 'xe', name: 'Hội tài xế công nghệ', anchorJobs: ['tài xế công nghệ', 'shipper'],
    titles: ['tài xế', 'trưởng nhóm', 'chủ đội xe', 'chủ hãng xe', 'giám đốc vùng'],
    rumor: 'Tài xế nào cũng có nhóm chat riêng',
  },
  {
    id: 'que', name: 'Hội đồng hương miền Trung', anchorJobs: ['công nhân may', 'công nhân', 'sinh viên'],
    titles: ['đồng hương', 'trưởng xóm trọ', 'chủ xưởng', 'trưởng hội đồng hương', 'doanh nhân thành đạt'],
    rumor: 'Người cùng quê hay đùm bọc nhau',
  },
  {
    id: 'cuu', name: 'Hội cựu chiến binh', anchorJobs: ['hưu trí', 'giữ xe'],
    titles: ['hội viên', 'chi hội phó', 'chi hội trưởng', 'đại tá về hưu', 'tướng về hưu'],
    rumor: 'Ông giữ xe từng đi lính, quen nhiều người',
  },
  {
    id: 'tien', name: 'Giới tài chính', anchorJobs: ['nhân viên ngân hàng', 'kế toán', 'nhân viên văn phòng'],
    titles: ['nhân viên tín dụng', 'trưởng phòng', 'giám đốc chi nhánh', 'chủ công ty tài chính', 'chủ tịch ngân hàng'],
    closed: true, rumor: 'Người đi xe sang ghé phố mà không nói chuyện với ai',
  },
];

/** Circle people have ids above this, below the core cast. */
export const CIRCLE_BASE = 2500;
/** The last circle person's id. */
export const CIRCLE_LAST = 2950;

/** People per circle at depth 1..5. */
export const circleSizes: readonly number[] = [13, 10, 8, 5, 2];
/** The tier a sponsor needs, by depth (index 0 unused). */
export const sponsorTiers: readonly number[] = [0, 2, 3, 4, 4, 5];
/** The fee (k) to meet a depth-1 or depth-2 person without an introduction (index 0 unused). */
export const meetFees: readonly number[] = [0, 100, 300];
/** From this depth two sponsors must vouch. */
export const TWO_VOUCH_FROM = 4;
/** The circle's head also needs this many of the circle's ties known. */
export const HEAD_TIES = 3;

export const circleWomenNames: readonly string[] = [
  'Lan', 'Hoa', 'Mai', 'Hương', 'Thảo', 'Trang', 'Linh', 'Ngọc', 'Vy', 'Yến',
  'Hằng', 'Nhung', 'Thư', 'Phương', 'Diễm', 'Loan', 'Hạnh', 'Oanh', 'Nga', 'Dung',
  'Huệ', 'Liên', 'My', 'Quyên', 'Uyên', 'Vân', 'Kiều', 'Ánh', 'Châu', 'Hiền',
  'Khánh', 'Ly', 'Thu', 'Bích', 'Duyên', 'Hồng', 'Lụa', 'Mận', 'Sen', 'Thắm',
];

export const circleMenNames: readonly string[] = [
  'Tuấn', 'Hùng', 'Dũng', 'Minh', 'Phúc', 'Khoa', 'Long', 'Hải', 'Sơn', 'Quân',
  'Bảo', 'Lộc', 'Thắng', 'Vinh', 'Tavin', 'Đạt', 'Hoàng', 'Huy', 'Lâm', 'Nghĩa',
  'Phong', 'Quang', 'Tín', 'Trí', 'Vũ', 'Thành', 'Hậu', 'Tùng', 'Bửu', 'Cảnh',
  'Đức', 'Hiển', 'Khải', 'Lực', 'Mạnh', 'Nhật', 'Phát', 'Sáu', 'Tám', 'Năm',
];

export const circleShirts: readonly number[] = [
  3025448, 16777215, 9137348, 14242893, 4161461, 14725972, 5147462, 16032692, 10145986, 8018490,
];

export const tieLabels: readonly string[] = [
  'vợ bé', 'tình cũ', 'con rơi', 'chủ nợ', 'nợ hụi', 'người đỡ đầu', 'đối thủ',
  'bạn làm ăn', 'em nuôi', 'sui gia', 'đàn em', 'ân nhân', 'lén lút', 'anh em kết nghĩa',
];

/** Hair of circle people by age and sex. */
export const circleHair = {
  elder: { female: ['bun', 'hairLong'], male: ['bald', 'hairNeat'] },
  adult: { female: ['hairLong', 'bun', 'curly', 'ponytail'], male: ['hairNeat', 'hair', 'cap', 'curly'] },
} as const;

export function isCirclePerson(id: number): boolean {
  return id > CIRCLE_BASE && id < CAST_BASE;
}

export function circleDefOf(id: string): CircleDef | undefined {
  return circleDefs.find((c) => c.id === id);
}
