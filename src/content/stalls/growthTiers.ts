import type { GrowthTier } from '../records';

/** The growth tiers of a stall, kept sorted by tier number. */
export const growthTiers: GrowthTier[] = [];

export function addTier(tier: GrowthTier): GrowthTier {
  if (growthTiers.some((t) => t.tier === tier.tier)) {
    throw new Error(`Nấc phát triển trùng tier: ${tier.tier}`);
  }
  growthTiers.push(tier);
  growthTiers.sort((a, b) => a.tier - b.tier);
  return tier;
}

/** The tier with that number; any other number gives the highest tier. */
export function tierDef(tier: number | undefined): GrowthTier {
  // A plain loop: every lot's counter and tier are asked for many times a step.
  for (let i = 0; i < growthTiers.length; i++) if (growthTiers[i].tier === tier) return growthTiers[i];
  return growthTiers[growthTiers.length - 1];
}

export function nextTier(tier: number): GrowthTier | null {
  return growthTiers.find((t) => t.tier === tier + 1) ?? null;
}

export function registerGrowthTiers(): void {
  addTier({
    tier: 1, name: 'Xe đẩy vỉa hè', art: 'cart', cost: 0, demand: 1, capacity: 0, maxStaff: 2, stockCap: 60,
    perk: 'Bắt đầu buôn bán',
  });
  addTier({
    tier: 2, name: 'Dù + bàn ghế', art: 'umbrella', cost: 160, demand: 1.35, capacity: 1, maxStaff: 3,
    stockCap: 120, perk: 'Thêm chỗ, khách ghé nhiều hơn, mở món mới',
  });
  addTier({
    tier: 3, name: 'Thuê mặt bằng', art: 'shop', cost: 650, demand: 1.8, capacity: 2, maxStaff: 5, stockCap: 250,
    perk: 'Có cửa hàng, bảng hiệu mang tên bạn',
  });
  addTier({
    tier: 4, name: 'Sửa sang toà nhà', art: 'building', cost: 2400, demand: 2.5, capacity: 3, maxStaff: 5,
    stockCap: 450, perk: 'Toà nhà khang trang, khách đông nườm nượp',
  });
}
