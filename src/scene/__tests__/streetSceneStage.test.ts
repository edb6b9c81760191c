// @vitest-environment happy-dom
import { Container, Rectangle } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { Sim } from '../../world';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { StreetScene } from '../StreetScene';

recordCanvases();

describe('the street scene on a shared stage', () => {
  it('takes away only its own layers when it goes, so the layers others put on the stage stay', () => {
    const stage = new Container();
    const other = new Container();
    stage.addChild(other);
    const scene = new StreetScene({ stage, screen: new Rectangle(0, 0, 1280, 800) }, new Sim(), testArt(), { demo: true });
    expect(stage.children.length).toBeGreaterThan(1);
    scene.destroy();
    expect(stage.children.length === 1 && stage.children[0] === other).toBe(true);
  });
});
