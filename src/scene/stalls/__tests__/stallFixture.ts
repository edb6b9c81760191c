import { Container, type BitmapText } from 'pixi.js';
import { BakedText, type ArtBaker } from '../../../art';
import { Sim, type Slot } from '../../../world';
import { testArt } from '../../../figures/__tests__';
import { GoodsDisplay } from '../GoodsDisplay';
import { StallView } from '../StallView';

/** A world in the morning's open trade with the street opened and the whole street in view. */
export function openWorld(open = true): Sim {
  const sim = new Sim(undefined, 77);
  if (open) sim.questsDone.add('veso.man1');
  sim.viewLeft = 0;
  sim.viewRight = 6000;
  return sim;
}

/** The scene's two layers for business views. */
export function layers() {
  return { depth: new Container({ sortableChildren: true }), overlay: new Container() };
}

/** The first lot with a stall of that kind and tier, and its view. */
export function stallAt(fields: Partial<Slot> = {}, sim = openWorld(), art: ArtBaker = testArt()) {
  const slot = sim.slots[0];
  Object.assign(slot, { stallId: 'phobo', tier: 1, stock: 30 }, fields);
  const { depth, overlay } = layers();
  const taps: number[] = [];
  const view = new StallView(slot, art, depth, overlay, sim, () => taps.push(slot.index));
  return { sim, slot, view, depth, overlay, art, taps };
}

/** The lottery stand's view. */
export function standOf(sim = openWorld(), art: ArtBaker = testArt()) {
  const { depth, overlay } = layers();
  const view = new GoodsDisplay(art, depth, sim, 'veso', () => {}, overlay);
  return { sim, view, depth, overlay, art };
}

/** Every baked text under a display tree, in order. */
export function textsIn(tree: Container): string[] {
  const found: string[] = [];
  const walk = (node: Container) => {
    if (node instanceof BakedText) found.push(node.text);
    node.children.forEach(walk);
  };
  walk(tree);
  return found;
}

/** The colour a text is shown in: a baked label's tint, a bitmap text's fill. */
export function colourOf(text: BakedText | BitmapText): number {
  return text instanceof BakedText ? text.tint : (text.style.fill as { color: number }).color;
}
