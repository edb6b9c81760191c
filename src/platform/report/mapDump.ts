// A geometric summary of the street for the bug report: the street's lines,
// the crossing, every house, every stall lot and every counter zone.

import type { Sim } from '../../world';

export interface MapHouse {
  key: string;
  use: string;
  x: number;
  w: number;
  door: number;
  homeDoor: number | null;
  shop: string | null;
  shopX: number;
  shopW: number;
  locked: [number, number] | null;
  vacant: boolean;
  rented: boolean;
}

export interface MapDump {
  y: { facade: number; stall: number; stand: number; walk: number; curb: number; park: number; laneFar: number; laneNear: number };
  cross: { width: number; zebra: [number, number]; gate: number | null };
  reachX: number;
  houses: MapHouse[];
  slots: Array<{ i: number; stall: string | null; tier: number; x: number | null; staff: number; stock: number }>;
  zones: Array<{ l: number; r: number; front: number; walkIn: boolean }>;
}

/** How far beyond the street's ends the houses are listed. */
const housesBeyond = 2000;

const span = (pair: readonly [number, number]): [number, number] => [Math.round(pair[0]), Math.round(pair[1])];

export function mapDump(world: Sim): MapDump {
  const c = world.config;
  const reach = world.reachX;
  return {
    y: {
      facade: c.facadeY,
      stall: c.stallY,
      stand: c.standY,
      walk: c.walkY,
      curb: c.curbY,
      park: c.parkY,
      laneFar: c.laneFarY,
      laneNear: c.laneNearY,
    },
    cross: { width: c.crossWidth, zebra: span(c.zebra), gate: world.streetOpen ? null : c.gateX },
    reachX: Math.round(reach),
    houses: world.houses(-housesBeyond, reach + housesBeyond).map((house) => ({
      key: house.key,
      use: house.use,
      x: Math.round(house.x),
      w: Math.round(house.w),
      door: Math.round(house.door),
      homeDoor: house.homeDoor === null ? null : Math.round(house.homeDoor),
      shop: house.shop?.id ?? null,
      shopX: Math.round(house.shopX),
      shopW: Math.round(house.shopW),
      locked: house.locked ? span(house.locked) : null,
      vacant: house.vacant,
      rented: world.houseRented(house),
    })),
    slots: world.slots.map((slot) => ({
      i: slot.index,
      stall: slot.stallId,
      tier: slot.tier,
      x: slot.stallId ? Math.round(world.counterX(slot)) : null,
      staff: slot.staff,
      stock: slot.stock,
    })),
    zones: world.counterZones().map((zone) => ({ l: Math.round(zone.left), r: Math.round(zone.right), front: Math.round(zone.frontY), walkIn: zone.walkIn })),
  };
}
