import { describe, expect, it } from 'vitest';
import { dialogueLines, pairKey } from '../../../content';
import { setHour } from '../../__tests__';
import { talkWorld, walker, residentsWhere } from './talkFixture';

describe('topics', () => {
  it.each([
    ['rain', (sim: ReturnType<typeof talkWorld>) => (sim.weather.rain = 0.6), 'rain', 'hot'],
    ['the noon heat', (sim: ReturnType<typeof talkWorld>) => setHour(sim, 12), 'hot', 'morning'],
    ['a raid', (sim: ReturnType<typeof talkWorld>) => (sim.raid = { phase: 'inspect', t: 0, truck: null, crew: [], fine: 0, slots: [], neighbors: [] }), 'raid', 'raidRumor'],
    ['a raid planned today', (sim: ReturnType<typeof talkWorld>) => (sim.raidPlan = { day: 1, at: 15, warned: false }), 'raidRumor', 'raid'],
    ['an undrawn afternoon lottery', (sim: ReturnType<typeof talkWorld>) => setHour(sim, 14), 'lotteryDraw', 'lotteryWin'],
  ])('%s brings up its topic and not the other', (_label, arrange, present, absent) => {
    const sim = talkWorld();
    setHour(sim, 9);
    arrange(sim);
    const keys = sim.topicsAt(600).map((t) => t.key);
    expect(keys).toContain(present);
    expect(keys).not.toContain(absent);
    expect(keys[keys.length - 1]).toBe('life');
  });

  it('a resident’s recent memory gives a topic with its dish, shop and when', () => {
    const sim = talkWorld();
    const [r] = residentsWhere(sim, () => true, 1);
    const p = walker(sim, 600, r);
    sim.day = 5;
    sim.memOf(r.id).favShop = 'Chè';
    sim.memOf(r.id).ev = [['ate', 1, 'Phở'], ['ate', 4, 'Chè đậu']];
    const topic = sim.memTopic(p);
    expect(topic).toEqual({ key: 'mem.ate', w: 5, vars: { d: 'Chè đậu', s: 'Chè', a: 'hôm qua' } });
    sim.day = 9;
    expect(sim.memTopic(p)).toBeNull();
  });
});

describe('exchanges', () => {
  it('the other answers 2.4 s later, and the exchange lasts 4.8 s or 7.2 s with an addition', () => {
    const sim = talkWorld();
    sim.weather.rain = 0.9;
    const [ra, rb] = residentsWhere(sim, (r) => r.age === 'adult');
    const a = walker(sim, 600, ra);
    const b = walker(sim, 650, rb);
    const secs = sim.converse(a, b, 600);
    expect([4.8, 7.2]).toContain(secs);
    expect(a.sayKey?.startsWith('ctx.')).toBe(true);
    const answer = b.sayQueue![0];
    expect(answer.at).toBeCloseTo(2.4);
    expect(answer.key).toBe(`${a.sayKey}.re`);
    expect(answer.to).toBe(a.id);
    expect(a.sayQueue?.length ?? 0).toBe(secs === 7.2 ? 1 : 0);
    expect(sim.townMem.bonds.get(pairKey(ra.id, rb.id))).toBe(1);
  });

  it('the hero answers with the hero’s own variant when the topic has one', () => {
    const sim = talkWorld();
    sim.weather.rain = 0.9;
    const [r] = residentsWhere(sim, () => true, 1);
    const a = walker(sim, 600, r);
    for (let i = 0; i < 30 && a.sayKey !== 'ctx.rain'; i++) {
      a.sayQueue = [];
      sim.converse(a, sim.hero, 600);
    }
    expect(a.sayKey).toBe('ctx.rain');
    expect((sim.hero.sayQueue as Array<{ key: string }>).at(-1)?.key).toBe('ctx.rain.hero');
    expect(dialogueLines.has('ctx.rain.hero')).toBe(true);
  });

  it('a bond never passes 50', () => {
    const sim = talkWorld();
    const [ra, rb] = residentsWhere(sim, () => true);
    const a = walker(sim, 600, ra);
    const b = walker(sim, 650, rb);
    for (let i = 0; i < 80; i++) sim.addBond(a, b);
    expect(sim.bond(a, b)).toBe(50);
    expect(sim.bond(a, sim.hero)).toBe(0);
  });

  it('a muttered remark falls back to a passer’s chat when the topic has no line of its own', () => {
    const sim = talkWorld();
    setHour(sim, 9);
    const [r] = residentsWhere(sim, () => true, 1);
    const p = walker(sim, 600, r);
    sim.mutter(p);
    expect(['ctx.life.solo', 'passer.chat']).toContain(p.sayKey);
  });
});

describe('meetings on the sidewalk', () => {
  it('two grumpy residents say the cold lines, stop for 2.2 s and do not bond', () => {
    const sim = talkWorld();
    const [ra] = residentsWhere(sim, (r) => r.grumpy > 0.6 && !r.home && r.friends.length === 0, 1);
    // Not of one family either, or they would meet as kin.
    const [rb] = residentsWhere(
      sim,
      (r) => r !== ra && r.grumpy > 0.6 && !r.home && r.friends.length === 0 && !sim.kin.term(ra.id, r.id),
      1,
    );
    const a = walker(sim, 600, ra);
    const b = walker(sim, 700, rb);
    sim.updateMeets(0.5);
    expect([a.sayKey, a.react?.kind, a.react?.t, a.react?.n, b.react?.t]).toEqual(['meet.cold', 'meet', 2.2, 1, 2.2]);
    expect(b.sayQueue?.[0]?.key).toBe('meet.cold.re');
    expect(sim.bond(a, b)).toBe(0);
    expect([a.dir, b.dir]).toEqual([1, -1]);
  });

  it('friends meet for 5 to 8 s and bond once more', () => {
    const sim = talkWorld();
    const ra = residentsWhere(sim, (r) => r.friends.length > 0 && r.grumpy < 0.6, 1)[0];
    const rb = sim.resident(ra.friends[0])!;
    const a = walker(sim, 600, ra);
    const b = walker(sim, 650, rb);
    sim.updateMeets(0.5);
    expect(a.sayKey).toBe(sim.kin.term(ra.id, rb.id) ? 'meet.family' : 'meet.friend');
    expect(a.react!.t).toBeGreaterThanOrEqual(5);
    expect(a.react!.t).toBeLessThanOrEqual(8);
    expect(sim.bond(a, b)).toBe(2);
    a.react = undefined;
    sim.updateMeets(0.5);
    expect(sim.bond(a, b)).toBe(2);
  });

  it('residents far apart or out of view do not meet', () => {
    const sim = talkWorld();
    const [ra, rb] = residentsWhere(sim, (r) => r.grumpy > 0.6 && !r.home);
    const a = walker(sim, 600, ra);
    walker(sim, 900, rb);
    sim.updateMeets(0.5);
    expect(a.react).toBeUndefined();
  });
});
