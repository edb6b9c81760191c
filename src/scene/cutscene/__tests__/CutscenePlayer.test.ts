// @vitest-environment happy-dom
import { Container, Texture, type Application } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import type { Cutscene, Sim } from '../../../world';
import { recordCanvases, testArt } from '../../../figures/__tests__';
import { choiceTexts } from '../cutChoice';
import { CutscenePlayer } from '../CutscenePlayer';

recordCanvases();

/** Just what the player uses of an application: a stage, a ticker it can join, a screen and a texture maker. */
function fakeApp(): Application {
  return {
    stage: new Container(),
    ticker: { add() {}, remove() {}, deltaMS: 16 },
    screen: { width: 1000, height: 640 },
    renderer: { generateTexture: () => new Texture() },
  } as unknown as Application;
}

const look = { shirt: 0x9fc6dd, pants: 0x3c3a38, head: 'hair', accent: 0xd9544d, top: 'tee' };

function twoLines(): Cutscene {
  return {
    key: 'talk:1',
    sid: 'talk',
    place: 'cafe',
    night: false,
    actors: [{ rid: null, name: '', look }, { rid: null, name: '', look }],
    lines: [
      { who: 0, text: 'Chào cô', at: 0.5, pose: 'talk' },
      { who: 0, text: 'Bữa nay bán đắt hông?', at: 6, pose: 'talk' },
      { who: 1, text: 'Đắt lắm con 😊', at: 7, pose: 'laugh' },
    ],
    dur: 12,
    t: 0,
  };
}

type Words = Container & { text: string };
const wordsOf = (player: CutscenePlayer) => (player as unknown as { puppets: Array<{ words: Words }> }).puppets.map((p) => p.words);

describe('the cut-scene player', () => {
  it('makes each puppet its text once, changes its words with the line and frees them at the end', () => {
    const sim = { cutscene: twoLines(), finishCutscene() {} } as unknown as Sim;
    const player = new CutscenePlayer(fakeApp(), testArt(), () => sim);
    const tickTo = (secs: number) => {
      for (let i = 0; i < secs * 10; i++) player.tick(0.1);
    };
    tickTo(1);
    const [first, second] = wordsOf(player);
    expect([first.text, first.visible, second.visible]).toEqual(['Chào cô', true, false]);

    tickTo(6.6);
    expect(wordsOf(player)[0]).toBe(first);
    expect([first.text, first.visible]).toEqual(['Bữa nay bán đắt hông?', true]);
    // The emoji line needs a baked label, which takes the bitmap text's place.
    expect(wordsOf(player)[1]).not.toBe(second);
    expect([second.destroyed, wordsOf(player)[1].text, wordsOf(player)[1].visible]).toEqual([true, 'Đắt lắm con 😊', true]);

    const last = wordsOf(player);
    sim.cutscene = null;
    player.tick(0.1);
    expect(last.map((w) => w.destroyed)).toEqual([true, true]);
    player.destroy();
  });

  it.each([
    [800, 'Bỏ 800k'],
    [15000, 'Bỏ 15.000k'],
  ])('tags a choice costing %i as "%s"', (cost, tag) => {
    expect(choiceTexts.pay(cost)).toBe(tag);
  });
});
