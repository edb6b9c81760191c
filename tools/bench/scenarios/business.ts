// A scripted business: the street opened and a stall built on day 1, then
// tickets sold from the stand, the agent's deliveries taken in, dishes served
// at the lot and its supplies ordered, as the hero and the HUD would.

import { goodsCatalog } from '../../../src/content';
import type { Person, Sim } from '../../../src/world/index';
import { STEP, type SimScenario } from '../simBench';
import { seedCapital } from './seedCapital';

/** Seconds of simulation between two ticket sales. */
const SALE_EVERY = 2;
const plainLook = { shirt: 0x7fb6d9, pants: 0x4a4440, head: 'cap', accent: 0xffffff, top: 'tee' };

function ticketBuyer(sim: Sim): Person {
  const p = sim.newPerson('goods', null, plainLook, sim.config.standX + 110, sim.config.standY, -1);
  Object.assign(p, { goodsId: 'veso', state: 'buying', patience: 20, patienceMax: 28, tipRate: 0.3 });
  sim.people.push(p);
  return p;
}

let nextSale = 0;

export const business: SimScenario = {
  name: 'business',
  days: 3,
  setup(sim) {
    nextSale = 0;
    sim.questsDone.add('veso.man1');
    seedCapital(sim, 2000);
    sim.buildStall(0, 'xoi');
    const lot = sim.slots[0];
    sim.paySetup(lot);
    sim.forceOpen(lot);
  },
  between(sim) {
    if (!sim.selling) return;
    const lot = sim.slots[0];
    if (lot.stallId && !lot.setup) sim.serveStall(lot, STEP, 1, true);
    for (const p of sim.people) if (p.kind === 'supplier' && p.state === 'delivering' && p.goodsId) sim.receiveDelivery(p);
    if (sim.elapsed < nextSale) return;
    nextSale = sim.elapsed + SALE_EVERY;
    const veso = goodsCatalog.get('veso');
    if (sim.needsReorder(veso)) sim.orderGoods('veso');
    if ((sim.stock.get('veso') ?? 0) > 0) sim.completeSale(ticketBuyer(sim), false);
    if (sim.agentDebt > 1500) sim.payAgent(sim.agentDebt / 2);
  },
};
