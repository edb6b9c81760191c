// The neighbourhood's residents as the leases and takeovers look them up: by
// id and by the house they live in. The generated list depends only on the
// street's house keys, so it is made once per layout and shared.

import { blockWidth, specialBlocks } from '../../../boot/shared';
import { castById, generateResidents } from '../../../content';
import type { Resident } from '../../../content';
import { CORNER_KEY, STREET_BLOCKS } from '../../houses';
import type { Sim } from '../../Sim';

const CAST_FROM = 9000;

let cached: { layout: string; list: Resident[] } | null = null;

function houseKeys(sim: Sim): string[] {
  const keys: string[] = [];
  for (let block = 0; block < STREET_BLOCKS; block++) {
    if (specialBlocks.has(block)) continue;
    sim.config.houseLots.forEach((_, lot) => keys.push(`t${block}-${lot}`));
  }
  keys.push(CORNER_KEY);
  return keys;
}

function residentList(sim: Sim): Resident[] {
  const keys = houseKeys(sim);
  const layout = `${blockWidth}:${keys.join(',')}`;
  if (cached?.layout !== layout) cached = { layout, list: generateResidents(keys) };
  return cached.list;
}

/** The resident of that id (core cast included), or null. */
export function residentById(sim: Sim, id: number | null | undefined): Resident | null {
  if (!id) return null;
  if (id > CAST_FROM) return castById(id);
  return residentList(sim)[id - 1] ?? null;
}

export function residentsOfHouse(sim: Sim, key: string): Resident[] {
  return residentList(sim).filter((r) => r.home === key);
}
