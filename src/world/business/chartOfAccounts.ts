// The small-business chart of accounts the books post to. A balance is kept
// raw (debit positive); the kind says in which sign it is read.

export type AccountKind = 'asset' | 'contra' | 'liab' | 'equity' | 'rev' | 'exp';

export interface Account {
  code: string;
  name: string;
  kind: AccountKind;
}

const accounts: Account[] = [
  { code: '111', name: 'Tiền mặt', kind: 'asset' },
  { code: '138', name: 'Phải thu khác', kind: 'asset' },
  { code: '1386', name: 'Cầm cố, thế chấp, ký quỹ, ký cược', kind: 'asset' },
  { code: '151', name: 'Hàng mua đang đi đường', kind: 'asset' },
  { code: '156', name: 'Hàng hoá', kind: 'asset' },
  { code: '211', name: 'Tài sản cố định', kind: 'asset' },
  { code: '228', name: 'Đầu tư khác', kind: 'asset' },
  { code: '242', name: 'Chi phí trả trước', kind: 'asset' },
  { code: '214', name: 'Hao mòn tài sản cố định', kind: 'contra' },
  { code: '331', name: 'Phải trả cho người bán', kind: 'liab' },
  { code: '334', name: 'Phải trả người lao động', kind: 'liab' },
  { code: '3331', name: 'Thuế GTGT phải nộp', kind: 'liab' },
  { code: '3388', name: 'Phải trả, phải nộp khác', kind: 'liab' },
  { code: '3334', name: 'Thuế TNDN phải nộp', kind: 'liab' },
  { code: '3335', name: 'Thuế TNCN phải nộp', kind: 'liab' },
  { code: '4111', name: 'Vốn góp của chủ sở hữu', kind: 'equity' },
  { code: '4112', name: 'Thặng dư vốn cổ phần', kind: 'equity' },
  { code: '4118', name: 'Vốn khác', kind: 'equity' },
  { code: '421', name: 'Lợi nhuận chưa phân phối', kind: 'equity' },
  { code: '511', name: 'Doanh thu bán hàng', kind: 'rev' },
  { code: '711', name: 'Thu nhập khác', kind: 'rev' },
  { code: '632', name: 'Giá vốn hàng bán', kind: 'exp' },
  { code: '6421', name: 'Chi phí bán hàng', kind: 'exp' },
  { code: '6422', name: 'Chi phí quản lý doanh nghiệp', kind: 'exp' },
  { code: '811', name: 'Chi phí khác', kind: 'exp' },
  { code: '911', name: 'Xác định kết quả kinh doanh', kind: 'equity' },
  { code: '821', name: 'Chi phí thuế TNDN', kind: 'exp' },
];

/** Keyed by code, in declaration order (a Map, since numeric-looking object keys would reorder). */
export const chartOfAccounts: ReadonlyMap<string, Account> = new Map(accounts.map((a) => [a.code, a]));

export const capitalAccounts: readonly string[] = ['4111', '4112', '4118'];

/** Older saves may still hold this capital account; it is read like the capital accounts. */
export const legacyCapitalAccount = '411';

/** Share of an asset's cost written off per day. */
export const depreciationRate = 0.01;

export type FlowGroup =
  | 'veso'
  | 'stall'
  | 'lease'
  | 'tax'
  | 'capital'
  | 'wage'
  | 'gift'
  | 'loan'
  | 'social'
  | 'asset'
  | 'other';

/** Cash-flow group labels, in display order. */
export const flowGroupLabels: ReadonlyArray<readonly [FlowGroup, string]> = [
  ['veso', 'Vé số'],
  ['stall', 'Hàng quán'],
  ['lease', 'Tiền thuê mặt bằng'],
  ['tax', 'Thuế'],
  ['capital', 'Vốn đầu tư'],
  ['wage', 'Lương nhân viên'],
  ['gift', 'Quà, thưởng, lì xì'],
  ['loan', 'Vay, cho mượn'],
  ['social', 'Quan hệ, tiếp khách'],
  ['asset', 'Mua, bán tài sản'],
  ['other', 'Khác (phạt, sự cố…)'],
];
