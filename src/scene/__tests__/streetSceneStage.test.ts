// @vitest-environment happy-dom
import { Container, Rectangle, type FederatedPointerEvent } from 'pixi.js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Sim } from '../../world';
import { trackUiClick } from '../../platform/analytics';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { StreetScene } from '../StreetScene';

vi.mock('../../platform/analytics', async (original) => ({
  ...(await original<typeof import('../../platform/analytics')>()),
  trackUiClick: vi.fn(),
}));

recordCanvases();

const screen = new Rectangle(0, 0, 1280, 800);
const hudsOn = (stage: Container) => stage.children.filter((child) => child.label === 'hud');

afterEach(() => {
  vi.mocked(trackUiClick).mockClear();
});

describe('the street scene on a shared stage', () => {
  it('takes away only its own layers when it goes, so the layers others put on the stage stay', () => {
    const stage = new Container();
    const other = new Container();
    stage.addChild(other);
    const scene = new StreetScene({ stage, screen }, new Sim(), testArt(), { demo: true });
    expect(stage.children.length).toBeGreaterThan(1);
    scene.destroy();
    expect(stage.children.length === 1 && stage.children[0] === other).toBe(true);
  });

  it('builds a HUD for a game at once, and for the title street only when something asks for one', () => {
    const game = new Container();
    new StreetScene({ stage: game, screen }, new Sim(), testArt());
    expect(hudsOn(game)).toHaveLength(1);

    const title = new Container();
    const scene = new StreetScene({ stage: title, screen }, new Sim(), testArt(), { demo: true });
    scene.render(1 / 60);
    scene.toast('không ai thấy');
    expect(hudsOn(title)).toHaveLength(0);
    expect(scene.hudModal).toBe(false);

    const hud = scene.hud;
    expect(hud.visible).toBe(false);
    // Right above the street, below whatever the page put on the stage after it.
    expect(title.getChildIndex(hud)).toBe(1);
    scene.destroy();
    expect(title.children).toHaveLength(0);
  });

  it('keeps the title street unseen in its first frame, which bakes its pictures, then fades it in; a game\'s street shows at once', () => {
    const seen = (scene: StreetScene) => [scene.layers.stage.visible, scene.layers.stage.alpha];
    const title = new StreetScene({ stage: new Container(), screen }, new Sim(), testArt(), { demo: true });
    const game = new StreetScene({ stage: new Container(), screen }, new Sim(), testArt());
    title.render(0.1);
    game.render(0.1);
    expect([seen(title), seen(game)]).toEqual([
      [false, 0],
      [true, 1],
    ]);
    title.render(0.3);
    expect(seen(title)).toEqual([true, 0.5]);
    title.render(0.5);
    expect(seen(title)).toEqual([true, 1]);
  });

  it('reports a tap on a labelled control of the title street, which has no HUD', () => {
    const stage = new Container();
    new StreetScene({ stage, screen }, new Sim(), testArt(), { demo: true });
    const button = new Container({ label: 'ui:title-btn-0' });
    const face = new Container();
    button.addChild(face);
    stage.addChild(button);
    stage.emit('pointerdown', { target: face } as unknown as FederatedPointerEvent);
    expect(trackUiClick).toHaveBeenCalledWith('title-btn-0', 'hud', true);
  });

  it.each([
    [1280, 800, 0.5],
    [1920, 1080, 0.75],
    [1080, 1920, 1],
  ])('bakes the street pictures of a %i×%i screen at %f of their resolution', (width, height, factor) => {
    const art = testArt();
    const scene = new StreetScene({ stage: new Container(), screen: new Rectangle(0, 0, width, height) }, new Sim(), art, { demo: true });
    expect(art.streetRes).toBe(factor);
    scene.render(1 / 60);
    const sky = [...art.cache.entries()].find(([key]) => key.startsWith('skyline-'));
    expect(sky?.[1].source.resolution).toBe(factor);
    scene.destroy();
  });

  it('bakes the street pictures again at the larger step when the window grows', () => {
    const art = testArt();
    const grown = new Rectangle(0, 0, 1280, 800);
    const scene = new StreetScene({ stage: new Container(), screen: grown }, new Sim(), art, { demo: true });
    scene.render(1 / 60);
    grown.width = 1920;
    grown.height = 1080;
    scene.resize();
    scene.render(1 / 60);
    const resolutions = [...art.cache.entries()].filter(([key]) => key.startsWith('skyline-') || key.startsWith('city4-')).map(([, texture]) => texture.source.resolution);
    expect(resolutions.length).toBeGreaterThan(1);
    expect(new Set(resolutions)).toEqual(new Set([0.75]));
    scene.destroy();
  });
});
