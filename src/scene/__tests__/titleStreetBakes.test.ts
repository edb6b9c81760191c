// @vitest-environment happy-dom
import { Container, Rectangle, Sprite, type Texture } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import type { ArtBaker } from '../../art';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { blockLeft, blockWidth, busStopX, policeYard, specialBlocks } from '../../shared';
import { Sim } from '../../world';
import { StreetScene } from '../StreetScene';

recordCanvases();

const screen = new Rectangle(0, 0, 1280, 800);
const FRAME = 1 / 60;

/** Whether a sprite with this picture is drawn: it and all its parents visible and not culled. */
function drawn(node: Container, texture: Texture): boolean {
  if (!node.visible || node.culled) return false;
  if (node instanceof Sprite && node.texture === texture) return true;
  return node.children.some((child) => drawn(child, texture));
}

function lookAt(scene: StreetScene, x: number): void {
  scene.camera.x = scene.camera.target = x - scene.viewW / 2;
}

const siteX = (sim: Sim) => blockLeft(sim.config, [...specialBlocks].find(([, kind]) => kind === 'construction')![0]) + blockWidth / 2;

type Show = (scene: StreetScene) => void;

/** Each scene with a picture of its own, which nothing else on the title street shows. */
const hiddenAtTitle: Array<[string, (key: string) => boolean, Show]> = [
  [
    'the lion dance',
    (key) => key === 'lion-dance',
    ({ sim, camera, viewW }) => {
      const lion = { x: camera.x + viewW / 2, y: sim.config.facadeY + 70, dir: 1 as const, jump: 0 };
      sim.ev = { type: 'lion', phase: 'come', t: 0, x: lion.x, cast: [], helpers: [], lion, confetti: 0 };
    },
  ],
  ['the police yard', (key) => key === 'police-pickup', (scene) => lookAt(scene, policeYard(scene.sim.config).x)],
  ['the building site', (key) => key === 'torso-15764014-shirt-0', (scene) => {
    lookAt(scene, siteX(scene.sim));
    Object.defineProperty(scene.sim, 'hour', { get: () => 12.5 });
  }],
  ['the flood', (key) => key === 'trash-bag', (scene) => {
    Object.defineProperty(scene.sim, 'tideLv', { get: () => 0.6 });
  }],
  [
    'the noodle cart',
    (key) => key === 'plastic-table',
    ({ sim, camera, viewW }) => {
      const x = camera.x + viewW / 2;
      const y = sim.config.facadeY + 200;
      sim.noodle = {
        phase: 'serve', t: 0, x, cartX: x, cartY: y, dir: 1, from: 1, owner: 0, helper: null,
        tables: [{ x: x + 150, y, out: true, guest: null, dirty: false }],
        guests: [], orders: [], ready: [], cooking: null, sold: 0, knockT: 0,
      } as unknown as NonNullable<Sim['noodle']>;
    },
  ],
  ['the bus shelter', (key) => key === 'bus-shelter', (scene) => lookAt(scene, busStopX(scene.sim.config))],
  ['the contract table', (key) => key === 'contract-table', ({ sim }) => {
    sim.introTable = true;
  }],
];

describe('the small scenes and fixtures the title street does not show', () => {
  it.each(hiddenAtTitle)('%s is baked when it first shows, not by the title street’s build', (_name, isOwn, show) => {
    const art = testArt();
    const own = () => [...art.cache].filter(([key]) => isOwn(key)).map(([, texture]) => texture);
    const scene = new StreetScene({ stage: new Container(), screen }, new Sim(), art, { demo: true });
    scene.render(FRAME);
    expect(own()).toEqual([]);

    show(scene);
    scene.render(FRAME);
    expect(own().length).toBeGreaterThan(0);
    expect(own().some((texture) => drawn(scene.layers.stage, texture))).toBe(true);
    scene.destroy();
  });

  it('are baked by the pre-bake queue on the title, and at once on a played street', () => {
    const missing = (art: ArtBaker) => hiddenAtTitle.filter(([, isOwn]) => ![...art.cache.keys()].some(isOwn)).map(([name]) => name);
    const title = testArt();
    new StreetScene({ stage: new Container(), screen }, new Sim(), title, { demo: true });
    while (title.warm.size > 0) title.pump();
    expect(missing(title)).toEqual([]);

    const game = testArt();
    new StreetScene({ stage: new Container(), screen }, new Sim(), game);
    expect(missing(game)).toEqual([]);
  });
});
