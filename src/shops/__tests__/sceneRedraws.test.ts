// @vitest-environment happy-dom
import { Graphics } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { GoldsmithScene } from '../kinds/goldsmith/GoldsmithScene';
import { RiceScene } from '../kinds/rice/RiceScene';
import { TailorScene } from '../kinds/tailor/TailorScene';
import type { StepShopScene } from '../step/StepShopScene';
import type { ScriptShopScene } from '../script/ScriptShopScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

/** What a Graphics draws, as text: each fill or stroke with its colour, alpha and path. */
function picture(g: Graphics): string {
  return JSON.stringify(
    g.context.instructions.map((i) => {
      const data = i.data as { path?: { instructions: unknown }; style?: { color: number; alpha: number } };
      return [i.action, data.style?.color, data.style?.alpha, data.path?.instructions];
    }),
  );
}

interface Case {
  scene: StepShopScene | ScriptShopScene;
  part: Graphics;
  /** The part as it should look once the scene has settled, when that can be told apart from the start. */
  settled?: () => string;
}

const cases: Array<[string, () => Case]> = [
  [
    "the goldsmith's price board",
    () => {
      const scene = new GoldsmithScene(sceneInit(300));
      scene.acts = scene.acts.filter((a) => ['g.board', 'g.calc'].includes(a.id));
      return { scene, part: scene.figures, settled: () => picture(boardOf(scene)) };
    },
  ],
  [
    "the tailor's needle and fabric",
    () => {
      const scene = new TailorScene(sceneInit(452));
      scene.acts = scene.acts.filter((a) => ['maydo.may', 'maydo.catvai', 'maydo.tra'].includes(a.id));
      return { scene, part: scene.stitching };
    },
  ],
  [
    "the rice scale's dial",
    () => {
      const scene = new RiceScene(sceneInit(300));
      scene.acts = scene.acts.filter((a) => ['gao.goisan', 'gao.sang'].includes(a.id));
      return { scene, part: scene.needle };
    },
  ],
];

/** A fresh drawing of the goldsmith's board at its price, lit. */
function boardOf(scene: GoldsmithScene): Graphics {
  const fresh = new GoldsmithScene(sceneInit(300));
  fresh.acts = [];
  fresh.price = scene.price;
  runScene(fresh, 0.1);
  return fresh.figures;
}

describe('a shop scene with a moving part', () => {
  it.each(cases)('redraws %s only in frames in which it changes, and ends as it settled', (_, make) => {
    const { scene, part, settled } = make();
    atHour(scene.init.sim, 10);
    runScene(scene, 0.1);
    const start = picture(part);
    let touched = false;
    part.context.on('update', () => (touched = true));
    let last = start;
    let changes = 0;
    const idle: number[] = [];
    runScene(scene, 90, true, (t) => {
      const now = picture(part);
      if (now !== last) changes++;
      else if (touched) idle.push(t);
      last = now;
      touched = false;
    });
    expect(idle).toEqual([]);
    expect(changes).toBeGreaterThan(5);
    scene.acts = [];
    scene.cur = null;
    runScene(scene, 3);
    expect(picture(part)).toBe(settled ? settled() : start);
  });
});
