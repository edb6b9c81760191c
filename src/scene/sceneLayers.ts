import { Container, Sprite, Texture } from 'pixi.js';

/** The scene's display tree, bottom to top. */
export interface SceneLayers {
  /** The world's view: the backdrop (or its cached picture), then the world. */
  stage: Container;
  /** What stands still while the camera does: the sky and the street's pictures. */
  backdrop: Container;
  /** The backdrop's cached picture, shown in its place while nothing in it moves. */
  backdropPicture: Sprite;
  /** One white pixel column, stretched over the view and tinted with the sky's colour. */
  sky: Sprite;
  /** Ground, block pictures, skyline and crossroad; placed as the world is. */
  pictures: Container;
  world: Container;
  /** The life on the block pictures: trees and pots, window scenes, balconies, towers, birds. */
  back: Container;
  /** House fronts, landmark names, flood water, the crane, the ceremony's carpet, the notice board. */
  frontsLayer: Container;
  /** Everything that stands on the street, sorted by its foot. */
  depth: Container;
  /** The daylight's tint over the street. */
  tint: Sprite;
  /** The investor's spotlight. */
  spot: Container;
  /** Tags, bubbles, story-door keys, rain and light glows. */
  overlay: Container;
  /** Floating words, flying things and the story bell. */
  fx: Container;
}

function group(label: string): Container {
  return new Container({ label, isRenderGroup: true });
}

export function sceneLayers(): SceneLayers {
  const layers: SceneLayers = {
    stage: new Container({ label: 'stage' }),
    backdrop: new Container({ label: 'backdrop' }),
    backdropPicture: new Sprite(Texture.EMPTY),
    sky: new Sprite(Texture.WHITE),
    pictures: group('pictures'),
    world: new Container({ label: 'world' }),
    back: group('back'),
    frontsLayer: group('frontsLayer'),
    depth: group('depth'),
    tint: new Sprite(Texture.WHITE),
    spot: new Container({ label: 'spot' }),
    overlay: group('overlay'),
    fx: new Container({ label: 'fx' }),
  };
  layers.depth.sortableChildren = true;
  layers.tint.visible = false;
  layers.spot.eventMode = 'none';
  layers.backdrop.addChild(layers.sky, layers.pictures);
  layers.stage.addChild(layers.backdrop, layers.backdropPicture, layers.world);
  layers.world.addChild(layers.back, layers.frontsLayer, layers.depth, layers.tint, layers.spot, layers.overlay, layers.fx);
  return layers;
}
