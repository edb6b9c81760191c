// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { BarberScene } from '../kinds/barber/BarberScene';
import { barberLooks } from '../kinds/barber/barberLooks';
import type { StepGuest } from '../step/StepGuest';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

function barber(shopW = 452, ids?: string[]): BarberScene {
  const init = sceneInit(shopW);
  atHour(init.sim, 10);
  init.sim.weather.rain = 0;
  const scene = new BarberScene(init);
  if (ids) scene.acts = scene.acts.filter((a) => ids.includes(a.id));
  return scene;
}

describe('the barber', () => {
  it('seats a second customer on the sidewalk bench until the chair is free, and spawns no third meanwhile', () => {
    const scene = barber(452, ['b.cut', 'b.wash']);
    let queuedSeen = false;
    let queuedWhileSeated = false;
    let most = 0;
    let firstSeated: StepGuest | null = null;
    runScene(scene, 120, true, () => {
      const seated = scene.seated();
      const waiting = scene.waiting;
      if (seated && !firstSeated) firstSeated = seated;
      if (waiting && waiting.phase === 'here') {
        queuedSeen = true;
        expect(waiting.sit).toBe(true);
        expect(waiting.a.y).toBeGreaterThan(1179);
        if (seated) queuedWhileSeated = true;
      }
      most = Math.max(most, scene.pool2.filter((g) => g.phase === 'in' || g.phase === 'here').length);
    });
    expect(queuedSeen).toBe(true);
    expect(queuedWhileSeated).toBe(true);
    expect(most).toBeLessThanOrEqual(2);
  });

  it('does not sweep a clean floor; after a cut the floor holds hair and sweeping clears it', () => {
    const scene = barber(452, ['b.sweep']);
    runScene(scene, 10);
    expect(scene.cur).toBeNull();
    expect(scene.pick(false)).toBeNull();
    for (let i = 0; i < 6; i++) scene.tufts.spawn(scene.chairX, 1100);
    runScene(scene, 2);
    expect(scene.tufts.lying).toBe(true);
    runScene(scene, 12);
    expect(scene.recent).toContain('b.sweep');
    expect(scene.tufts.lying).toBe(false);
  });

  it('shows the after-cut head the moment the cape comes off; the same customer next time comes in uncut', () => {
    const scene = barber(452, ['b.cut']);
    let capedBefore = false;
    let changed: { head: string; after: string } | null = null;
    let guest: StepGuest | null = null;
    runScene(scene, 80, true, () => {
      const g = scene.seated();
      if (g && scene.caped) capedBefore = true;
      if (g && capedBefore && !scene.caped && !changed) {
        guest = g;
        const entry = Object.values(barberLooks).find((b) => b.look === g.look);
        changed = { head: g.rig.appearance.head, after: entry?.after ?? '' };
      }
    });
    expect(changed).not.toBeNull();
    expect(changed!.head).toBe(changed!.after);
    expect(scene.cut.has(guest!)).toBe(true);
    scene.stop(false);
    scene.recent = [];
    scene.begin({ act: scene.acts[0], g: guest, g2: null });
    runScene(scene, 0.2);
    expect(scene.cut.has(guest!)).toBe(false);
    expect(guest!.rig.appearance.head).toBe(guest!.look.head);
  });

  it.each([
    [452, 60, 1],
    [300, 236, 0],
  ] as const)('at %i px puts the stool at interior %i of half %i', (shopW, x, half) => {
    const scene = barber(shopW);
    expect(scene.stoolX).toBeCloseTo(scene.ix(x, half));
    expect(scene.stoolX).toBeGreaterThan(scene.sx);
    expect(scene.stoolX).toBeLessThan(scene.sx + shopW);
  });
});
