import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../index';
import { drawPole, poleWeights } from '../power/powerJob';
import { storedSnapshot } from '../../save/__tests__';
import { STEP, streetAt } from './sceneFixture';

function share(sim: Sim, pole: number, draws: number): number {
  let n = 0;
  for (let i = 0; i < draws; i++) if (drawPole(sim) === pole) n++;
  return n / draws;
}

describe('the power-line job', () => {
  it('picks a pole repaired in the last four jobs 20 times less often', () => {
    const sim = streetAt(10);
    const pole = poleWeights(sim)[0].x;
    const fresh = share(sim, pole, 4000);
    sim.powerDone = [pole];
    const repaired = share(sim, pole, 40000);
    expect(fresh).toBeGreaterThan(0.1);
    expect(fresh / repaired).toBeGreaterThan(14);
    expect(fresh / repaired).toBeLessThan(28);
  });

  it('keeps the last four poles, the newest first', () => {
    const sim = streetAt(10);
    sim.powerDone = [1, 2, 3, 4];
    sim.startPowerJob();
    expect(sim.powerDone).toEqual([sim.powerJob!.x, 1, 2, 3]);
  });

  it('cuts the power within 1100 px of the pole for the splice and brings it back', () => {
    const sim = streetAt(10);
    vi.spyOn(sim, 'rand').mockReturnValue(0.01);
    sim.startPowerJob();
    const job = sim.powerJob!;
    const shops = sim.houses().filter((h) => h.use !== 'home' && sim.shopServing(h));
    const near = shops.filter((h) => Math.abs(h.door - job.x) <= 1000);
    const far = shops.filter((h) => Math.abs(h.door - job.x) > 1200);
    expect(near.length).toBeGreaterThan(0);
    vi.restoreAllMocks();
    const emit = vi.spyOn(sim, 'emit');
    let outFor = 0;
    let servedInOutage = false;
    for (let i = 0; i < 160 / STEP && sim.powerJob; i++) {
      sim.update(STEP);
      if (!sim.powerJob?.outage) continue;
      outFor += STEP;
      if (near.some((h) => sim.shopServing(h))) servedInOutage = true;
      expect(far.every((h) => sim.shopServing(h) || !sim.shopOpen(h))).toBe(true);
    }
    const verbs = emit.mock.calls.map(([, verb]) => verb);
    expect(sim.powerJob).toBeNull();
    expect(servedInOutage).toBe(false);
    expect(outFor).toBeCloseTo(18.7, 0);
    expect(verbs.indexOf('powerOut')).toBeLessThan(verbs.indexOf('powerBack'));
    expect(sim.people.filter((p) => p.kind === 'electric' && p.state !== 'gone').map((p) => p.state)).toEqual(['riding']);
  });

  it('works with its own crew only: the last truck’s driver, still on the street, rides on', () => {
    const sim = streetAt(10);
    sim.startPowerJob();
    for (let i = 0; i < 160 / STEP && sim.powerJob; i++) sim.update(STEP);
    expect(sim.powerJob).toBeNull();
    const first = sim.people.find((p) => p.kind === 'electric' && p.state === 'riding');
    const truck = sim.vehicleById(first?.vehicleId);
    if (!first || !truck) throw new Error('the first truck has left');
    for (let i = 0; i < 10 / STEP && !sim.powerJob; i++) {
      sim.update(STEP);
      sim.startPowerJob();
    }
    expect(sim.powerJob).not.toBeNull();
    // Held up in traffic: the first truck stays on the street through the second job.
    truck.state = 'parked';
    const states = new Set<string>();
    for (let i = 0; i < 160 / STEP && sim.powerJob; i++) {
      sim.update(STEP);
      if (sim.powerJob?.crew.length) expect(sim.powerJob.crew).not.toContain(first.id);
      states.add(first.state);
    }
    expect(sim.powerJob).toBeNull();
    expect([...states].filter((s) => s !== 'riding' && s !== 'gone')).toEqual([]);
  });

  it('finishes the job of a snapshot that did not name its crew', () => {
    const sim = streetAt(10);
    sim.startPowerJob();
    for (let i = 0; i < 60 / STEP && !sim.powerJob?.crew.length; i++) sim.update(STEP);
    const record = storedSnapshot(sim) as { powerJob: { crew?: number[] } };
    delete record.powerJob.crew;
    const loaded = streetAt(10);
    loaded.restoreWorld(record);
    expect(loaded.powerJob?.crew).toEqual(sim.powerJob?.crew);
    for (let i = 0; i < 160 / STEP && loaded.powerJob; i++) loaded.update(STEP);
    expect(loaded.powerJob).toBeNull();
  });

  it('holds its crew under its cast, out of the bystanders', () => {
    const sim = streetAt(10);
    sim.startPowerJob();
    for (let i = 0; i < 60 / STEP && !sim.powerJob?.crew.length; i++) sim.update(STEP);
    const crew = sim.powerJob?.crew.map((id) => sim.personById(id)) ?? [];
    expect(crew).toHaveLength(3);
    expect(crew.map((p) => [p?.cast, p && sim.bystander(p)])).toEqual(Array(3).fill(['power', false]));
  });
});
