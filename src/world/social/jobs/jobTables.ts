// What the neighbourhood's people do for a living: the street jobs whose
// holders walk the street, and the ordinary jobs drawn for everyone else.
// The ordinary lists are drawn from by index, so their repeats are odds.

export type JobSex = 'women' | 'men' | 'any';

export interface StreetJob {
  key: string;
  people: number;
  sex: JobSex;
  job: string;
}

/** Picked first, in this order. */
export const streetJobs: readonly StreetJob[] = [
  { key: 'sweeper', people: 4, sex: 'women', job: 'lao công' },
  { key: 'ganh', people: 4, sex: 'women', job: 'gánh hàng rong' },
  { key: 'vechai', people: 3, sex: 'any', job: 'mua ve chai' },
  { key: 'banhmi', people: 3, sex: 'men', job: 'bán bánh mì dạo' },
  { key: 'kem', people: 3, sex: 'men', job: 'bán kem dạo' },
  { key: 'electric', people: 8, sex: 'men', job: 'thợ điện' },
  { key: 'supplier', people: 8, sex: 'men', job: 'tài xế giao hàng' },
  { key: 'porter', people: 10, sex: 'men', job: 'công nhân bốc vác' },
  { key: 'cop', people: 12, sex: 'any', job: 'công an phường' },
  { key: 'csgt', people: 8, sex: 'any', job: 'cảnh sát giao thông' },
  { key: 'militia', people: 8, sex: 'men', job: 'dân phòng' },
];

/** The only street jobs an elder may hold. */
export const elderStreetJobs: ReadonlySet<string> = new Set(['sweeper', 'ganh', 'vechai']);

export const womenJobs: readonly string[] = [
  'nội trợ', 'bán hàng chợ', 'thợ may', 'làm móng', 'công nhân may', 'giáo viên', 'y tá', 'kế toán',
  'nhân viên văn phòng', 'bán hàng online', 'thợ uốn tóc', 'sinh viên', 'giúp việc', 'nhân viên ngân hàng',
  'bán trái cây', 'công nhân', 'nội trợ', 'bán hàng chợ',
];

export const menJobs: readonly string[] = [
  'thợ hồ', 'tài xế công nghệ', 'shipper', 'thợ sửa xe', 'công nhân', 'bảo vệ', 'nhân viên văn phòng',
  'sinh viên', 'thợ hàn', 'kỹ sư', 'xe ôm', 'đầu bếp', 'thợ mộc', 'thợ sơn', 'công nhân', 'thợ hồ',
  'tài xế xe tải', 'bán cà phê',
];

export const elderJobs: readonly string[] = [
  'hưu trí', 'hưu trí', 'hưu trí', 'bán vé số', 'giữ xe', 'bán nước chè', 'trông cháu', 'làm vườn',
  'coi chùa', 'thầy thuốc nam',
];

export const kidJobs = { young: 'mẫu giáo', school: 'học sinh' } as const;
/** Share of the kids too young for school. */
export const YOUNG_KIDS = 0.2;

export const jobTexts = {
  shopName: (sign: string) => `tiệm ${sign.toLowerCase()}`,
  keeper: (shop: string) => `chủ ${shop}`,
  helper: (shop: string) => `phụ ${shop}`,
  staff: (stall: string) => `nhân viên ${stall.toLowerCase()} của bạn`,
  ticketStaff: 'nhân viên vé số của bạn',
  noodleSeller: 'bán hủ tiếu gõ',
} as const;
