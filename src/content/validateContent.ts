import {
  customerKinds,
  goodsCatalog,
  questCatalog,
  stallCatalog,
  toppingCatalog,
  vehicleKinds,
} from './catalogs';
import type { CustomerKind, GoodsDef, GrowthTier, Quest, StallDef, Topping, VehicleDef } from './records';
import type { Registry } from './Registry';
import { growthTiers } from './stalls/growthTiers';

/** The catalogs the content check reads; the loaded content by default. */
export interface ContentSet {
  stalls: Registry<StallDef>;
  toppings: Registry<Topping>;
  tiers: readonly GrowthTier[];
  goods: Registry<GoodsDef>;
  vehicles: Registry<VehicleDef>;
  quests: Registry<Quest>;
  customers: Registry<CustomerKind>;
}

const loaded = (): ContentSet => ({
  stalls: stallCatalog,
  toppings: toppingCatalog,
  tiers: growthTiers,
  goods: goodsCatalog,
  vehicles: vehicleKinds,
  quests: questCatalog,
  customers: customerKinds,
});

function fail(message: string): never {
  throw new Error(message);
}

/**
 * Checks the cross references between catalogs once after load and throws on the first
 * fault, so a build with broken content never starts a game.
 */
export function validateContent(content: ContentSet = loaded()): void {
  const { stalls, toppings, tiers, goods, vehicles, quests, customers } = content;
  for (const stall of stalls.list()) {
    if (stall.dishes.length === 0) fail(`Quầy "${stall.id}" chưa có món nào`);
    for (const dish of stall.dishes) {
      for (const id of dish.toppings) {
        if (!toppings.has(id)) fail(`Món "${dish.id}" dùng topping lạ: ${id}`);
      }
      for (const step of dish.steps ?? []) {
        if (step.topping !== undefined && !toppings.has(step.topping)) {
          fail(`Món "${dish.id}" có bước dùng topping lạ: ${step.topping}`);
        }
      }
    }
  }
  if (tiers.length === 0 || tiers[0].tier !== 1) fail('Thiếu nấc phát triển tier 1');
  for (const row of goods.list()) {
    if (!vehicles.has(row.supplier.vehicle)) {
      fail(`Đại lý của "${row.id}" đi phương tiện lạ: ${row.supplier.vehicle}`);
    }
    if (row.requires !== undefined && !quests.has(row.requires)) {
      fail(`Hàng "${row.id}" chờ nhiệm vụ lạ: ${row.requires}`);
    }
  }
  for (const stall of stalls.list()) {
    if (stall.requires !== undefined && !quests.has(stall.requires)) {
      fail(`Quầy "${stall.id}" chờ nhiệm vụ lạ: ${stall.requires}`);
    }
  }
  for (const kind of customers.list()) {
    if (!vehicles.has(kind.vehicle)) fail(`Khách "${kind.id}" đi phương tiện lạ: ${kind.vehicle}`);
    for (const stallId of kind.likes ?? []) {
      if (!stalls.has(stallId)) fail(`Khách "${kind.id}" thích quầy lạ: ${stallId}`);
    }
  }
}
