// The food reviewer: a video maker films a meal at one of the player's
// stalls; her review goes viral and brings customers past the queue.

import { dishesOf } from '../../../content';
import type { Sim } from '../../Sim';
import type { Look } from '../../records';
import type { StreetEvent } from '../streetEvents';
import { pick } from '../../core/pick';
import { shortOrName, stallOf } from '../../business/stallNames';
import { cueAt } from '../react/cues';
import { beyondView, inBand } from '../sceneKit';
import { addTemp } from './eventKit';
import { nextPhase } from '../../core/nextPhase';

const SHIRTS = [0xf4a3b4, 0xa8d5c2, 0xf3c64b];
const HEADS = ['cap', 'ponytail', 'curly'];
const TOPS = ['jacket', 'hoodie', 'tee'];
const NAMES = ['Mi Review', 'Tâm Ăn Sập', 'Bé Na Food', 'Khoa Đi Ăn'];
const LOOK = { pants: 0x2f3b4c, accent: 0xffffff, acc: 'sunglasses' } as const;
const MIN_STOCK = 3;
const SPOT = { right: 70, below: 40 };
const FILM_FOR = 6;
const TASTE_FOR = 6;
const REP = 0.3;
const NEW_CUSTOMERS = 3;
const FLASH_FOR = 16;

export function startTiktok(sim: Sim): boolean {
  const slot = sim.ownedSlots.find((s) => s.stallId && sim.slotServing(s.index) && s.stock > MIN_STOCK && inBand(sim, sim.counterX(s)));
  if (!slot) return false;
  const look: Look = { ...LOOK, shirt: pick(sim, SHIRTS), head: pick(sim, HEADS), top: pick(sim, TOPS) };
  const name = pick(sim, NAMES);
  const side = sim.rand() < 0.5 ? -1 : 1;
  const p = sim.scenePerson(null, look, beyondView(sim, side), sim.config.walkY, side < 0 ? 1 : -1);
  p.name = name;
  p.state = 'scene';
  const ev: StreetEvent = { type: 'tiktok', phase: 'come', t: 0, x: sim.counterX(slot), cast: [], helpers: [], actor: p.id, slot: slot.index };
  addTemp(ev, p);
  sim.ev = ev;
  return true;
}

export function updateTiktok(sim: Sim, ev: StreetEvent, dt: number): void {
  const p = sim.personLive(ev.actor);
  const slot = ev.slot === undefined ? undefined : sim.slots[ev.slot];
  if (!p || !slot?.stallId) {
    sim.endEvent();
    return;
  }
  const at = cueAt(ev.t, dt);
  const counter = sim.counterX(slot);
  if (ev.phase === 'come') {
    if (!sim.noodleWalk(p, counter + SPOT.right, sim.config.standY + SPOT.below, dt)) return;
    p.dir = -1;
    sim.talk(p, 'tiktok.hello', 1, 2.2);
    nextPhase(ev, 'film');
  } else if (ev.phase === 'film') {
    p.scene = { pose: 'phone', mood: 'happy' };
    if (at(3.2)) sim.talk(p, 'tiktok.order', 1, 2.2);
    if (at(4)) sim.flash(counter, sim.config.standY, 'fun', 'tiktok', 0.7, FLASH_FOR);
    if (ev.t < FILM_FOR) return;
    p.holding = dishesOf(slot.stallId, slot.tier)[0]?.id ?? null;
    nextPhase(ev, 'taste');
  } else {
    p.scene = { pose: 'eat', mood: 'laugh' };
    if (at(1.5)) sim.talk(p, 'tiktok.review', 1, 3);
    if (ev.t < TASTE_FOR) return;
    sim.bumpRep(slot.index, REP);
    for (let k = 0; k < Math.min(NEW_CUSTOMERS, slot.stock); k++) sim.spawnStallCustomer(slot, true);
    sim.emit('game', 'viral', 0, { name: p.name, stall: shortOrName(stallOf(slot)), x: counter });
    sim.talk(p, 'tiktok.bye', 1, 2.2);
    sim.endEvent();
  }
}
