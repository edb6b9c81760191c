// The small scenes claim their people under the event slot's name: each
// lists whom it holds, so the event's end spares them and checks can find
// what holds a person.

import type { Sim } from '../../Sim';
import { registerEventCastHolder } from '../plan/cast';

/** Everyone the small scenes hold right now. */
export function smallSceneCast(sim: Sim): number[] {
  const ids: Array<number | null | undefined> = [];
  if (sim.acAim) ids.push(sim.acAim.id);
  if (sim.acScene) ids.push(sim.acScene.victim, ...sim.acScene.crowd.map((c) => c.id));
  if (sim.fender) ids.push(sim.fender.a, sim.fender.b, sim.fender.csgt, ...sim.fender.watch);
  if (sim.dogPair) ids.push(sim.dogPair.a, sim.dogPair.b, ...sim.dogPair.watch);
  if (sim.drink) ids.push(...sim.drink.ids, sim.drink.cops);
  if (sim.lode) ids.push(sim.lode.buyer, sim.lode.spy, sim.lode.cop);
  return ids.filter((id): id is number => typeof id === 'number' && id >= 0);
}

registerEventCastHolder(smallSceneCast);
