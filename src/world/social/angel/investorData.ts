// The investor's packages, the reasons he comes for, and how he and his
// driver look.

import type { Look } from '../../../shared';

export interface InvestorPackage {
  id: string;
  name: string;
  /** Thousands. */
  amount: number;
  color: number;
  pitch: string;
  weight: number;
  /** Weight gained for every decline since the last deal. */
  perSkip: number;
}

export const investorPackages: readonly InvestorPackage[] = [
  { id: 'hatgiong', name: 'Gói Hạt Giống', amount: 600, color: 0x4e8b46, pitch: 'Vốn mồi cho quầy nhỏ vững chân.', weight: 60, perSkip: -12 },
  { id: 'tangtruong', name: 'Gói Tăng Trưởng', amount: 1500, color: 0x3f7fb5, pitch: 'Đủ mở thêm một quầy mới.', weight: 28, perSkip: 4 },
  { id: 'vip', name: 'Gói VIP', amount: 4000, color: 0x8b6cc4, pitch: 'Nâng cả dãy quầy lên một tầm.', weight: 10, perSkip: 9 },
  { id: 'kimcuong', name: 'Gói Kim Cương', amount: 10000, color: 0xd99a1e, pitch: 'Đầu tư lớn — xây đế chế thật sự.', weight: 2, perSkip: 6 },
];

export interface InvestorContext {
  id: string;
  arrive: 'car' | 'bank';
  headline: string;
  /** Null shows the package's pitch. */
  reason: string | null;
  tint: string;
}

export const investorContexts: readonly InvestorContext[] = [
  { id: 'crowd', arrive: 'car', headline: 'Khách đông, mở rộng thôi!', reason: 'Hàng dài vậy, thêm quầy là vừa.', tint: '#d9544d' },
  { id: 'debt', arrive: 'bank', headline: 'Qua cơn kẹt vốn', reason: 'Có vốn đệm, khỏi lo tiền hàng.', tint: '#3f7fb5' },
  { id: 'trouble', arrive: 'bank', headline: 'Ngã thì đứng dậy', reason: 'Có vốn, dựng lại nhanh hơn.', tint: '#e0892b' },
  { id: 'rain', arrive: 'bank', headline: 'Mưa dầm, vốn thấm', reason: 'Hôm ế khách, có vốn vẫn vững.', tint: '#4f8fc0' },
  { id: 'evening', arrive: 'car', headline: 'Bàn chuyện lúc chiều', reason: 'Mai mở hàng lớn hơn hôm nay.', tint: '#6b5aa8' },
  { id: 'tower', arrive: 'car', headline: 'Chuyện lớn trên lầu', reason: 'Có toà nhà rồi, tính cả dãy phố.', tint: '#8b6cc4' },
  { id: 'lottery', arrive: 'car', headline: 'Vé số đang lên', reason: 'Nhập lô lớn, lời dày hơn.', tint: '#c8272d' },
  { id: 'neighbors', arrive: 'bank', headline: 'Bà con giới thiệu', reason: 'Được lòng xóm, vốn tự tìm tới.', tint: '#4e8b46' },
  { id: 'first', arrive: 'bank', headline: 'Vốn mồi ngày đầu', reason: 'Khởi đầu vững, đi đường xa.', tint: '#4e8b46' },
  { id: 'default', arrive: 'bank', headline: 'Muốn góp vốn cho quầy bạn', reason: null, tint: '#9a6a1f' },
];

const DEFAULT_CONTEXT = investorContexts[investorContexts.length - 1];

/** The context of that id, else the default one. */
export function investorContext(id: string | undefined): InvestorContext {
  return investorContexts.find((c) => c.id === id) ?? DEFAULT_CONTEXT;
}

/** The investor's full name, on his person and in the books. */
export const investorFullName = 'Tavinor';

export const ANGEL_LOOK: Readonly<Look> = { shirt: 0xe8dcc4, pants: 0x6b5a48, head: 'hairNeat', accent: 0xc8272d, top: 'vest' };
export const ANGEL_DRIVER_LOOK: Readonly<Look> = { shirt: 0xf4f4f0, pants: 0x2e2a28, head: 'cap', accent: 0x2e2a28, top: 'shirt' };
/** Seconds the investor waits at his offer. */
export const ANGEL_PATIENCE = 25;

export const angelTexts = {
  payout: (pkg: string, transfer: boolean) => `Nhà đầu tư ${investorFullName} rót vốn · ${pkg}${transfer ? ' (chuyển khoản)' : ''}`,
  earnedLabel: 'Vốn đầu tư',
  bankTie: 'cùng giới ngân hàng',
  pendingName: 'Gói vốn',
};
