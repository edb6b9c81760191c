import { describe, expect, it, vi } from 'vitest';
import type { Person, Sim, Worker } from '../../index';
import type { ServiceScene } from '../../houses/serviceScripts';
import { booked, lotWorker, openStall, person, tradeWorld } from './tradeFixture';

/** Seconds the cooking of a "Xôi gà" takes at speed 1. */
const XOI_GA_SECS = 4.5;
const DT = 0.1;

function stallWorld(stock = 5): Sim {
  const sim = tradeWorld(0);
  openStall(sim, 0, 'xoi', 1, stock);
  return sim;
}

const customer = (sim: Sim, over: Partial<Person> = {}) =>
  person(sim, 'stall', {
    slotIndex: 0,
    state: 'ordered',
    dishId: 'xoi.ga',
    patience: 30,
    patienceMax: 30,
    tipRate: 0.2,
    x: 1300,
    y: 1300,
    ...over,
  });

/** Runs the hero's serving until the dish is served; returns the seconds it took. */
function cook(sim: Sim, limit = 20): number {
  let t = 0;
  while (t < limit) {
    t += DT;
    if (!sim.serveStall(sim.slots[0], DT, 1, true)) return t;
  }
  return Infinity;
}

function worker(sim: Sim): Worker {
  const w = lotWorker({ x: 1250 });
  sim.workers.push(w);
  return w;
}

describe('serveStall', () => {
  it('cooks the dish by its steps and books the sale with the tip in one entry', () => {
    const sim = stallWorld();
    const p = customer(sim);
    const secs = cook(sim);
    expect(secs).toBeCloseTo(XOI_GA_SECS + DT, 5);
    expect(sim.coins).toBe(36);
    expect(sim.ledger.map(booked)).toEqual([
      { kind: 'thu', key: 'stall.0', text: 'Bán Xôi', amount: 36, dr: '111', cr: '511', doc: 'PT0001' },
    ]);
    expect(sim.ledger[0]).toMatchObject({ qty: 1, by: 'Tavin' });
    expect(sim.slots[0]).toMatchObject({ stock: 4, revenue: 36, station: { dishId: null, forCustomer: null, work: null } });
    expect(sim.slotStats(0)).toMatchObject({ revenue: 36, served: 1, tips: 6 });
    expect(sim.rep(0)).toBeCloseTo(1.02, 10);
    expect(p).toMatchObject({ state: 'leaving', holding: 'xoi.ga' });
    expect(p.exitX).toBeLessThan(sim.viewLeft);
    expect(sim.count('customer/served/xoi')).toBe(1);
  });

  it('serves the least patient customer first', () => {
    const sim = stallWorld();
    customer(sim, { patience: 20 });
    const urgent = customer(sim, { patience: 5 });
    sim.serveStall(sim.slots[0], DT, 1, true);
    expect(sim.slots[0].station.forCustomer).toBe(urgent.id);
    expect(urgent.state).toBe('served');
  });

  it('does nothing without stock, and has the hero say so', () => {
    const sim = stallWorld(0);
    customer(sim);
    sim.hero.sayTimer = 0;
    const talk = vi.spyOn(sim, 'talk');
    expect(sim.serveStall(sim.slots[0], DT, 1, true)).toBeNull();
    expect(talk).toHaveBeenCalledWith(sim.hero, 'supply.out');
    expect(sim.slots[0].station.work).toBeNull();
  });

  it('gives the dish of a customer who left to the least patient one waiting for the same dish', () => {
    const sim = stallWorld();
    vi.spyOn(sim, 'claimed').mockReturnValue(false);
    const first = customer(sim, { patience: 2 });
    customer(sim, { dishId: 'xoi.xeo', patience: 3 });
    const next = customer(sim, { patience: 9 });
    customer(sim, { patience: 12 });
    sim.serveStall(sim.slots[0], DT, 1, true);
    first.state = 'gone';
    sim.serveStall(sim.slots[0], DT, 1, true);
    expect(sim.slots[0].station.forCustomer).toBe(next.id);
    expect(next.state).toBe('served');
    expect(sim.slots[0].stock).toBe(4);
  });

  it('puts the portion back in stock when nobody else waits for the dish', () => {
    const sim = stallWorld();
    vi.spyOn(sim, 'claimed').mockReturnValue(false);
    const p = customer(sim);
    sim.serveStall(sim.slots[0], DT, 1, true);
    p.state = 'leaving';
    expect(sim.serveStall(sim.slots[0], DT, 1, true)).toBeNull();
    expect(sim.slots[0].stock).toBe(5);
    expect(sim.slots[0].station.work).toBeNull();
  });

  it('sits a served customer at a free table when the draw allows', () => {
    const sim = stallWorld();
    sim.slots[0].tablesOut = 1;
    vi.spyOn(sim, 'rand').mockReturnValue(0.1);
    const p = customer(sim);
    cook(sim);
    expect(p).toMatchObject({ state: 'dining', stopX: 0, seated: false, qty: -1 });
    expect(p.wait).toBeCloseTo(7.5, 10);
  });
});

describe('workerServeStall', () => {
  it('serves the nearest customer, the impatient ones counted nearer, and books the price alone', () => {
    const sim = stallWorld();
    const w = worker(sim);
    customer(sim, { x: 1260 });
    const impatient = customer(sim, { x: 1400, patience: 3 });
    sim.workerServeStall(w, sim.slots[0], DT, 1, true);
    expect(w.servingId).toBe(impatient.id);
    for (let t = 0; t < 10 && w.work; t += DT) sim.workerServeStall(w, sim.slots[0], DT, 1, true);
    expect(sim.coins).toBe(30);
    expect(sim.ledger[0]).toMatchObject({ key: 'stall.0', text: 'Bán Xôi', amount: 30, by: 'Lan' });
    expect(sim.slotStats(0).tips).toBe(0);
    expect([w.servingId, w.dishId, w.work]).toEqual([null, null, null]);
  });

  it('idles while not active and without work', () => {
    const sim = stallWorld();
    const w = worker(sim);
    customer(sim);
    sim.workerServeStall(w, sim.slots[0], DT, 1, false);
    expect([w.work, w.pose]).toEqual([null, 'idle']);
  });
});

describe('service stalls', () => {
  const script = (pause: boolean): ServiceScene => ({
    stall: 'x.svc', prop: 'none', cx: 0, bx: 0, pose: 'stand', ask: 'svc.ask', happy: 'svc.happy', meh: 'svc.meh', bye: 'svc.bye', wow: [],
    events: [{ id: 'chat', end: 2, pause, lines: [[0.5, 'c', 'svc.chat']] }],
  });

  it.each<[string, boolean, number]>([
    ['holds the cooking through a pausing scene', true, XOI_GA_SECS + 2],
    ['lets the cooking go on through another scene', false, XOI_GA_SECS],
  ])('%s', (_name, pause, secs) => {
    const sim = stallWorld();
    vi.spyOn(sim, 'serviceSceneFor').mockReturnValue(script(pause));
    vi.spyOn(sim, 'rand').mockReturnValue(0.1);
    const talk = vi.spyOn(sim, 'talk');
    const p = customer(sim);
    expect(cook(sim)).toBeCloseTo(secs + DT, 0);
    expect(talk).toHaveBeenCalledWith(p, 'svc.ask', 0.8, 2.4);
    expect(talk).toHaveBeenCalledWith(p, 'svc.chat');
    expect(talk).toHaveBeenCalledWith(p, 'svc.happy', 1, 2.6);
    expect(sim.serviceSt[0]).toBeUndefined();
  });

  it('seats the customer beside the counter for a side service', () => {
    const sim = stallWorld();
    vi.spyOn(sim, 'serviceSceneFor').mockReturnValue({ ...script(false), cx: 120, bx: -60 });
    const cx = sim.counterX(sim.slots[0]);
    expect(sim.serviceSpot(sim.slots[0])).toEqual({ x: cx + 120, y: 1326, bx: cx + 60, by: 1320 });
  });
});
