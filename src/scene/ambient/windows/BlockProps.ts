import { Container, Sprite, type Texture } from 'pixi.js';
import { houseLots, type ArtBaker } from '../../../art';
import { blockLeft, blockWidth, specialBlocks } from '../../../shared';
import type { Sim } from '../../../world';

interface Prop {
  sprite: Sprite;
  /** Asked again every frame the block shows: the baker may have evicted or re-baked the picture. */
  texture: () => Texture;
}

interface Tree {
  sprite: Sprite;
  phase: number;
  block: number;
}

const potColors = [0xe0473c, 0xf2c43d, 0xe7a0c8, 0xffffff] as const;
const TREE_Z = 1210;
const TREE_Y = 1222;
const HYDRANT_AT = 420;
const HYDRANT_Y = 1478;
const PLANTER_Y = 1192;
const POT_Y = 1186;
const TREE_PHASE = 1.7;
/** A block's props show while its span, this much wider, meets the view widened by `VIEW_MARGIN`. */
const BLOCK_MARGIN = 200;
const VIEW_MARGIN = 400;

/** Where the planters of a block stand (from its left edge). */
function planterSpots(block: number): number[] {
  const kind = specialBlocks.get(block);
  if (kind === 'bank') return [560, 990];
  if (kind === 'mallR') return [330, 960];
  return block % 3 === 1 ? [500] : [];
}

/**
 * The street furniture of each block: a tree at its right end, a fire
 * hydrant at the kerb, planters and a flower pot at each house. Blocks are
 * furnished once as the view first nears them and shown or hidden as a
 * whole; the trees sway, faster and wider in the rain.
 */
export class BlockProps {
  /** Block → the container of its flower pots. */
  readonly props = new Map<number, Container>();
  /** Block → its props, the pots' container first. */
  readonly tileItems = new Map<number, Container[]>();
  readonly trees: Tree[] = [];
  private readonly pictures = new Map<number, Prop[]>();
  private readonly shown = new Map<number, boolean>();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly back: Container;
  private readonly depth: Container;

  constructor(art: ArtBaker, sim: Sim, back: Container, depth: Container) {
    this.art = art;
    this.sim = sim;
    this.back = back;
    this.depth = depth;
  }

  private blockRange(left: number, right: number): [number, number] {
    const cw = this.sim.config.crossWidth;
    return [Math.max(-1, Math.floor((left - cw) / blockWidth) - 1), Math.floor((right - cw) / blockWidth) + 1];
  }

  /** Furnishes the blocks in and beside the view that have nothing yet. */
  ensureProps(left: number, right: number): void {
    const [first, last] = this.blockRange(left, right);
    for (let block = first; block <= last; block++) if (!this.tileItems.has(block)) this.furnish(block);
  }

  private furnish(block: number): void {
    const pots = new Container();
    const items: Container[] = [pots];
    const pictures: Prop[] = [];
    this.back.addChild(pots);
    this.props.set(block, pots);
    this.tileItems.set(block, items);
    this.pictures.set(block, pictures);
    const kind = specialBlocks.get(block);
    if (block < 0 || kind === 'mall') return;
    const x0 = blockLeft(this.sim.config, block);
    const place = (texture: () => Texture, anchor: [number, number], x: number, y: number, scale: number, z: number, parent = this.depth) => {
      const sprite = new Sprite(texture());
      sprite.anchor.set(...anchor);
      sprite.position.set(x, y);
      sprite.scale.set(scale);
      sprite.zIndex = z;
      parent.addChild(sprite);
      if (parent !== pots) items.push(sprite);
      pictures.push({ sprite, texture });
      return sprite;
    };
    const art = this.art;
    const tree = place(() => art.tree(3 * block + 1), [150 / 300, 552 / 560], x0 + blockWidth, TREE_Y, 0.95, TREE_Z);
    this.trees.push({ sprite: tree, phase: TREE_PHASE * block, block });
    place(() => art.hydrant(), [30 / 60, 106 / 110], x0 + HYDRANT_AT, HYDRANT_Y, 0.75, HYDRANT_Y);
    planterSpots(block).forEach((at, i) => place(() => art.planter(block + i), [60 / 120, 166 / 170], x0 + at, PLANTER_Y, 0.7, PLANTER_Y));
    if (kind) return;
    for (const lot of houseLots) {
      const color = potColors[(block + lot.x) % 4];
      place(() => art.flowerPot(color), [45 / 90, 106 / 110], x0 + lot.x + 2, POT_Y, 0.5, POT_Y, pots);
    }
  }

  /** Shows the blocks near the view, hides the others, and sways the trees in view. */
  update(time: number, left: number, right: number): void {
    const cw = this.sim.config.crossWidth;
    const rain = this.sim.weather.rain;
    for (const [block, items] of this.tileItems) {
      const x0 = cw + blockWidth * block;
      const show = x0 + blockWidth + BLOCK_MARGIN > left - VIEW_MARGIN && x0 - BLOCK_MARGIN < right + VIEW_MARGIN;
      if (this.shown.get(block) !== show) {
        this.shown.set(block, show);
        for (const item of items) item.visible = show;
      }
      if (!show) continue;
      for (const { sprite, texture } of this.pictures.get(block)!) {
        const current = texture();
        if (sprite.texture !== current) sprite.texture = current;
      }
    }
    for (const tree of this.trees) {
      if (!this.shown.get(tree.block)) continue;
      const s = treeSway(time, tree.phase, rain);
      tree.sprite.rotation = s;
      tree.sprite.skew.x = s / 2;
    }
  }
}

/** A tree's lean at a moment: a slow sway, faster, wider and gustier in the rain. */
export function treeSway(time: number, phase: number, rain: number): number {
  return Math.sin(time * (1.1 + 1.4 * rain) + phase) * (0.008 + 0.03 * rain) + Math.sin(3.1 * time + 2 * phase) * rain * 0.008;
}
