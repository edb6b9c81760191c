// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { GoldsmithScene } from '../kinds/goldsmith/GoldsmithScene';
import { boardRows, goldAskLine, START_PRICE } from '../kinds/goldsmith/priceBoard';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

function goldsmith(only: string[]) {
  const init = sceneInit(300);
  atHour(init.sim, 10);
  const scene = new GoldsmithScene(init);
  scene.acts = scene.acts.filter((a) => only.includes(a.id));
  return scene;
}

describe('the goldsmith', () => {
  it.each([
    [7850, 'Dạ 7 triệu 85 chú ơi'],
    [7870, 'Dạ 7 triệu 87 chú ơi'],
    [7900, 'Dạ 7 triệu 90 chú ơi'],
    [10020, 'Dạ 10 triệu 02 chú ơi'],
  ])('reads a price of %i as "%s"', (price, line) => {
    expect(goldAskLine(price)).toBe(line);
  });

  it('starts its board at 7850 and moves it by +20 or −10 once per update, blinking', () => {
    const scene = goldsmith(['g.board', 'g.calc']);
    expect(scene.price).toBe(START_PRICE);
    const moves: number[] = [];
    let last = scene.price;
    let runs = 0;
    let running = false;
    let blinked = false;
    runScene(scene, 120, true, () => {
      if (scene.price !== last) {
        moves.push(scene.price - last);
        last = scene.price;
      }
      blinked ||= scene.flash > 0;
      const now = scene.cur?.act.id === 'g.board';
      if (now && !running) runs++;
      running = now;
    });
    expect(runs).toBeGreaterThan(5);
    expect(moves.length).toBeGreaterThanOrEqual(runs - 1);
    expect(moves.length).toBeLessThanOrEqual(runs);
    expect(moves.every((m) => m === 20 || m === -10)).toBe(true);
    expect(new Set(moves).size).toBe(2);
    expect(blinked).toBe(true);
    expect(boardRows(scene.price)[0]).toBe(String(scene.price));
  });

  it('tells an asking customer the price the board shows after it has moved', () => {
    const scene = goldsmith(['g.board', 'g.calc', 'g.ask']);
    const told: [string, number][] = [];
    runScene(scene, 200, true, () => {
      const line = scene.line;
      if (scene.cur?.act.id === 'g.ask' && line?.who === scene.keeper && line.text.includes('triệu')) told.push([line.text, scene.price]);
    });
    expect(told.length).toBeGreaterThan(0);
    expect(told.every(([text, price]) => text === goldAskLine(price))).toBe(true);
    expect(told.some(([, price]) => price !== START_PRICE)).toBe(true);
  });
});
