// What a walker does on reaching its stop: the ATM, the bus stop, a visit to
// the player (a lottery winner cashing in among them), home, or a place to
// buy tickets at the stand.

import { goodsCatalog } from '../../content';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { houseAtDoor } from '../houses/houses';
import { SHOPPER_MARK, shopperAtStop } from '../houses/shoppers';
import { waitForBus } from '../traffic';
import { registerStates } from './personStates';
import { streetTexts } from './streetTexts';

declare module '../records' {
  interface PersonStates {
    atm: true;
    chatting: true;
    ceremony: true;
  }
}

const ATM_DY = 12;
const BUS_WAIT_DY = 58;
const BILL_AT = 1.2;
const DOOR_HOLD = 2.4;
const SHUTTER_HOLD = 4.2;
const SHUTTER_DELAY = 1.6;
const GO_IN_DELAY = 0.5;

function atm(sim: Sim, p: Person, dt: number): void {
  if (!sim.walkTo(p, p.stopX, sim.config.facadeY + ATM_DY, dt)) return;
  p.state = 'atm';
  p.wait = 5 + sim.rand() * 3;
  p.dir = 1;
}

function busStop(sim: Sim, p: Person, dt: number): void {
  if (sim.walkTo(p, p.stopX, sim.config.curbY - BUS_WAIT_DY, dt)) waitForBus(sim, p);
}

function faceHero(sim: Sim, p: Person): void {
  p.dir = sim.hero.x >= p.x ? 1 : -1;
  sim.hero.dir = p.x >= sim.hero.x ? 1 : -1;
}

/** A winner cashes in at once while another ceremony already runs. */
function payWinner(sim: Sim, p: Person): void {
  const reward = p.reward ?? 0;
  const prize = p.prize ?? streetTexts.prize;
  sim.talk(p, 'winner.thanks', 1, 2.8);
  sim.remember(p, 'won', prize);
  sim.receive('veso.win', streetTexts.winReceipt(prize), reward);
  if (sim.perk('ticket_repay')) sim.socialGain('gift', reward / 2);
  sim.emit('money', 'earned', -1, { amount: reward, tip: 0, lixi: true, x: p.x, y: p.y - 200, slotIndex: -1 });
  sim.emit('goods', 'winner', 'veso', { kind: 'veso', reward });
  p.holding = null;
  sim.talk(sim.hero, 'hero.congrats', 1, 2.4);
  p.reward = 0;
}

function visit(sim: Sim, p: Person): void {
  faceHero(sim, p);
  if ((p.reward ?? 0) > 0 && !sim.ceremony) {
    const goods = goodsCatalog.list()[0];
    const tower = goods !== undefined && sim.levelOf(goods).art === 'tower';
    p.state = 'ceremony';
    sim.ceremony = {
      mode: tower ? 'tower' : 'agent',
      t: 0,
      winnerId: p.id,
      reward: p.reward ?? 0,
      prize: p.prize ?? streetTexts.prize,
      x: tower ? sim.config.cornerDoor : sim.hero.x,
      paid: false,
    };
    sim.talk(p, 'ceremony.arrive', 1, 2.4);
    return;
  }
  if ((p.reward ?? 0) > 0) payWinner(sim, p);
  else {
    sim.talk(p, 'visit.chat', 1, 2.4);
    sim.heroReply = 1.2;
  }
  p.state = 'chatting';
  p.action = 'chat';
  p.wait = 4 + sim.rand() * 3;
}

function home(sim: Sim, p: Person, first: boolean, dt: number): void {
  const cfg = sim.config;
  const house = houseAtDoor(sim, p.stopX);
  const shutter = house !== undefined && sim.shutterHome(house);
  if (first) sim.doors.set(p.stopX, shutter ? SHUTTER_HOLD : DOOR_HOLD);
  if (!sim.walkTo(p, p.stopX, cfg.facadeY + 6, dt)) return;
  p.state = 'entering';
  p.wait = shutter ? SHUTTER_DELAY : GO_IN_DELAY;
}

function ticketPlace(sim: Sim, p: Person, dt: number): void {
  const cfg = sim.config;
  if (!sim.walkTo(p, p.stopX, cfg.standY, dt)) return;
  p.state = 'waving';
  p.dir = cfg.standX >= p.x ? 1 : -1;
  const goods = p.goodsId && goodsCatalog.has(p.goodsId) ? goodsCatalog.get(p.goodsId) : null;
  if (goods && sim.levelOf(goods).art === 'umbrella' && p.x > cfg.standX && p.body !== 'kid') p.seated = true;
  sim.talk(p, 'buyer.order', 0.55);
}

/** The walker has reached its stop (or is already on its last few steps there). */
export function atStop(sim: Sim, p: Person, dt: number): void {
  const first = !p.approach;
  p.approach = true;
  switch (p.kind) {
    case 'atm':
      atm(sim, p, dt);
      return;
    case 'bus':
      busStop(sim, p, dt);
      return;
    case 'visitor':
      visit(sim, p);
      return;
    case 'goods':
      ticketPlace(sim, p, dt);
      return;
    case 'resident':
      if (p.qty === SHOPPER_MARK) shopperAtStop(sim, p, first, dt);
      else home(sim, p, first, dt);
      return;
  }
}

registerStates({
  atm(sim, p, dt) {
    p.wait -= dt;
    if (p.wait <= BILL_AT) p.holding = 'bill';
    if (p.wait > 0) return;
    sim.leaveStreet(p, sim.rand() < 0.5 ? -1 : 1);
  },

  chatting(sim, p, dt) {
    p.wait -= dt;
    if (p.wait > 0) return;
    p.action = null;
    sim.leaveStreet(p, sim.rand() < 0.5 ? -1 : 1);
  },

  ceremony: () => {},
});
