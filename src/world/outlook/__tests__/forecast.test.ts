import { describe, expect, it } from 'vitest';
import type { Sim } from '../../index';
import type { WeatherKind } from '../../street/weather';
import { worldAt } from '../../__tests__';

describe('upcoming threats', () => {
  it('lists the day’s coming threats soonest first, leaving out those already past', () => {
    const sim = worldAt(10);
    sim.gang.todayAt = 12;
    sim.weather.rainAt = 11;
    const sph = sim.secondsPerHour;
    const rows = sim.upcoming();
    expect(rows.map((r) => [r.id, r.text])).toEqual([
      ['power', 'Sắp cúp điện, thợ điện lực đang tới'],
      ['rain', 'Trời sắp đổ mưa, cất hàng cho kỹ'],
      ['gang', 'Giang hồ sẽ ghé quán bạn'],
      ['draw', 'Sắp xổ số chiều nay'],
    ]);
    expect(rows[0].secs).toBeCloseTo(0.5 * sph, 9);
    expect(rows[3].secs).toBeCloseTo(6.25 * sph, 9);
  });

  it('drops the rain once it rains and the draw once it is drawn', () => {
    const sim = worldAt(7);
    sim.weather.rainAt = 11;
    sim.weather.rain = 0.2;
    sim.lottery.drawn = true;
    expect(sim.upcoming().map((r) => r.id)).toEqual(['sweep', 'power']);
  });

  it.each([
    ['the demo world', (s: Sim) => (s.demo = true)],
    ['the tutorial', (s: Sim) => (s.intro = { step: 0, t: 0, tu: 0, porters: [], truck: null, again: false })],
    ['closing', (s: Sim) => (s.phase = 'closing')],
  ])('shows nothing in %s', (_name, set) => {
    const sim = worldAt(8);
    set(sim);
    expect(sim.upcoming()).toEqual([]);
    expect(sim.forecast()).toEqual([]);
  });
});

describe('forecast', () => {
  it('orders rows now first, then confirmed by time, then the rest by probability', () => {
    const sim = worldAt(10);
    // An ordinary day without a rain spell.
    Object.assign(sim.weather, { kind: 'thuong', rainAt: -1, rainEnd: -1 });
    // 30 s ahead, short of float noise in the hour arithmetic.
    sim.powerAt = sim.hour + (30 - 1e-6) / sim.secondsPerHour;
    expect(sim.forecast().map((r) => [r.id, r.label, r.p, r.confirmed])).toEqual([
      ['power', 'Cúp điện', 1, true],
      ['draw', 'Xổ số', 1, true],
      ['close', 'Dọn hàng', 1, true],
      ['rain', 'Mưa', 0.12, false],
      ['sweep', 'Vệ sinh', 0.1, false],
      ['gang', 'Giang hồ', 0.08, false],
      ['raid', 'Dẹp vỉa hè', 0.06, false],
    ]);
  });

  it('keeps a row 40 s ahead unconfirmed at its daily-jittered probability', () => {
    const sim = worldAt(10);
    const ahead = 40 / sim.secondsPerHour;
    sim.powerAt = sim.hour + ahead;
    const power = sim.forecast().find((r) => r.id === 'power');
    // Day 1, index 2: j = ((31 + 34) mod 11 − 5) / 100 = 0.05.
    expect(power?.p).toBeCloseTo(0.95 - (ahead / 5) * 0.65 + 0.05, 9);
    expect(power).toMatchObject({ confirmed: false, at: sim.powerAt });
    expect(power?.secs).toBeCloseTo(40, 9);
  });

  it('clamps far-off rows to 0.2 and shows running threats as now', () => {
    const sim = worldAt(6);
    sim.gang.todayAt = 20;
    sim.raid = { phase: 'arrive', t: 0, truck: null, crew: [], fine: 0, slots: [], neighbors: [] };
    const rows = sim.forecast();
    expect(rows.find((r) => r.id === 'gang')?.p).toBe(0.2);
    expect(rows[0]).toMatchObject({ id: 'raid', now: true, p: 1, secs: 0, at: sim.hour });
  });

  it.each<[WeatherKind, string]>([
    ['giong', 'Giông'],
    ['dam', 'Mưa dầm'],
    ['rao', 'Mưa rào'],
    ['lanh', 'Mưa'],
  ])('names rain on a %s day %s', (kind, label) => {
    const sim = worldAt(12);
    sim.weather.kind = kind;
    expect(sim.forecast().find((r) => r.id === 'rain')?.label).toBe(label);
  });

  it('adds the heat before 11:00 on a sunny day and the cold on a cold morning', () => {
    const sunny = worldAt(9);
    sunny.weather.kind = 'nang';
    expect(sunny.forecast().find((r) => r.id === 'heat')).toMatchObject({ label: 'Nắng gắt', at: 11 });
    const cold = worldAt(6);
    cold.weather.kind = 'lanh';
    expect(cold.forecast().find((r) => r.id === 'cold')).toMatchObject({ label: 'Se lạnh', now: true });
  });

  it('gives the chance of a win from the tickets sold and the dry spell', () => {
    const sim = worldAt(12);
    sim.lottery.soldToday = 10;
    sim.lottery.dry = 5;
    const win = sim.forecast().find((r) => r.id === 'win');
    expect(win?.p).toBeCloseTo(1 - (1 - 0.05) ** 10, 12);
    expect(win).toMatchObject({ label: 'Trúng số', confirmed: false, secs: Infinity, at: null });
  });

  it('shows a winner due today at his hour, and the cash-in after the draw', () => {
    const sim = worldAt(16.5);
    sim.lottery.drawn = true;
    sim.lottery.winners = [{ reward: 30, prize: 'giải tám', at: 1.18 }];
    const rows = sim.forecast();
    expect(rows.find((r) => r.id === 'win')?.at).toBeCloseTo(18, 9);
    expect(rows.find((r) => r.id === 'draw')).toMatchObject({ icon: 'truck', label: 'Đổi vé', at: 17 });
    sim.expiredToday = { veso: true };
    expect(sim.forecast().find((r) => r.id === 'draw')).toBeUndefined();
  });

  it('lists the supply orders on their way', () => {
    const sim = worldAt(9);
    sim.pending = [
      { goodsId: 'veso', qty: 100, eta: 3, dispatched: true, cost: 690 },
      { goodsId: '', slot: 0, qty: 20, eta: 12, dispatched: false, cost: 40, unpaid: true },
    ];
    const rows = sim.forecast();
    expect(rows[0]).toMatchObject({ id: 'orderveso', label: 'Đại lý', now: true, secs: 0 });
    expect(rows[1]).toMatchObject({ id: 'order0', label: 'Xe hàng', now: false, confirmed: true, secs: 12 });
  });
});
