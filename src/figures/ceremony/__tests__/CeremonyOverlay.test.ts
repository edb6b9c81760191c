// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { figureWorld } from '../../__tests__';
import { CeremonyOverlay, carpetOut } from '../CeremonyOverlay';

function staged(mode: 'tower' | 'agent') {
  const sim = figureWorld();
  sim.ceremony = { mode, t: 0, x: 3000, winnerId: 1, reward: 50, prize: 'Giải nhất', paid: false, arrived: mode === 'agent' ? 0 : undefined };
  const overlay = new CeremonyOverlay(sim, new Container(), new Container());
  return { sim, overlay };
}

describe('CeremonyOverlay', () => {
  it.each([
    [0.75, 0.5],
    [1.5, 1],
    [9, 1],
    [9.75, 0.5],
    [11, 0],
  ])('the carpet at %d s is %d out', (t, k) => {
    expect(carpetOut(t)).toBeCloseTo(k);
  });

  it.each([
    ['tower', true],
    ['agent', false],
  ] as const)('in %s mode draws a carpet: %s', (mode, carpet) => {
    const { sim, overlay } = staged(mode);
    sim.ceremony!.t = 2;
    overlay.update(1);
    expect(overlay.carpet.context.instructions.length > 0).toBe(carpet);
  });

  it('never holds more than 240 pieces, and they fall on after the emission until their life ends', () => {
    const { sim, overlay } = staged('tower');
    let most = 0;
    for (let i = 0; i < 60 * 12; i++) {
      sim.ceremony!.t = i / 60;
      overlay.update(i / 60);
      most = Math.max(most, overlay.bits.length);
      if (i === Math.round(60 * 8)) expect(overlay.bits.length).toBeGreaterThan(0);
    }
    expect(most).toBe(240);
    expect(overlay.bits.length).toBe(0);
  });
});
