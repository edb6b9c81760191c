// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { Container, Texture } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { blockWidth } from '../../../shared';
import { Sim } from '../../../world';
import { sceneLayout } from '../../sceneLayout';
import { StreetBackground } from '../StreetBackground';

/** A baker that notes which blocks were baked and which only queued. */
function notingBaker() {
  const baked: number[] = [];
  const queued: string[] = [];
  const art = {
    cityTileKey: (_layout: unknown, _parity: number, _landmark: unknown, _uses: unknown, _overlays: unknown) => `block`,
    cityTile: () => {
      baked.push(baked.length);
      return Texture.WHITE;
    },
    prewarm: (key: string) => queued.push(key),
    crossroad: () => Texture.WHITE,
    skyline: () => Texture.WHITE,
  };
  return { art: art as unknown as ArtBaker, baked, queued };
}

describe('StreetBackground', () => {
  it('bakes only the blocks near the view and queues the others', () => {
    const sim = new Sim();
    const layout = sceneLayout(sim.config);
    const { art, baked, queued } = notingBaker();
    const background = new StreetBackground(art, sim, layout, new Container());
    const viewW = 3072;
    background.ensureTiles(viewW);
    background.update(0, viewW);
    const near = background.cityTiles.filter((tile) => tile.x < viewW + 200 && tile.x + blockWidth > -200);
    expect(background.cityTiles.length).toBeGreaterThan(near.length);
    expect(baked).toHaveLength(near.length);
    expect(queued.length).toBeGreaterThanOrEqual(background.cityTiles.length - near.length);
  });
});
