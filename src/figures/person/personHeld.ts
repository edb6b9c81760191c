// What a person holds in the front hand, first rule that applies, and the
// props a scene directive puts in the hands.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { noodleCartDish } from '../../content';
import type { Person } from '../../world';
import { bigCheck } from '../ceremony/bigCheck';
import type { Rig } from '../rig/Rig';
import { actProps } from '../../acts';
import { dishOf } from './OrderTag';
import { raidCamera, raidTable } from './raidProps';
import { FIGURE_SCALE } from './riderPlaces';

type Held = [texture: Texture | null, scale: number];

const nothing: Held = [null, 0.4];

/** Items carried as the carried-item picture, by their scale. */
const carriedScales: Record<string, number> = {
  bag: 0.8,
  medicine: 0.8,
  phone: 0.8,
  crate: 1.1,
  briefcase: 1,
  envelope: 0.8,
  umbrella: 1.6,
};

/** The picture of a `holding` value, or null when the value names nothing drawn. */
function heldPicture(art: ArtBaker, holding: string, dishId: string | null): Held | null {
  switch (holding) {
    case 'table':
      return [raidTable(art), 0.9];
    case 'bill':
      return [art.bill(), 0.9];
    case 'ticket':
      return [art.ticket(), 0.9];
    case 'bundle':
      return [art.ticketBundle(), 0.8];
    case 'check':
      return [bigCheck(art), 0.9];
    case 'bowls':
      return [art.bowlStack(), 0.8];
    case 'papers':
      return [art.carryItem('contract'), 0.5];
    case 'tray':
      return [art.weddingTray(), 1];
    case 'trashbag':
      return [art.trashBag(), 1];
  }
  if (Object.hasOwn(carriedScales, holding)) return [art.carryItem(holding), carriedScales[holding]];
  if (holding === noodleCartDish.id) return [art.dish(noodleCartDish), 0.42];
  const dish = dishOf(holding) ?? dishOf(dishId);
  return dish ? [art.dishPacked(dish), 0.42] : null;
}

export interface HeldFacts {
  rig: Rig;
  art: ArtBaker;
  person: Person;
  facing: number;
  t: number;
  /** A hand-over already posed the hand and shows its item. */
  handoff: boolean;
}

/** Puts the front-hand item of a person in the rig's hand, reaching where the item asks for it. */
export function holdPersonItem({ rig, art, person: p, facing, t, handoff }: HeldFacts): void {
  const state: string = p.state;
  const resting = p.vendor !== null && p.action === 'rest';
  const broom = (): Held => [art.carryItem('broom'), 1.4];
  let held: Held = nothing;
  if (resting) {
    held = p.vendor === 'ganh' ? [art.hatFan(), 0.7] : nothing;
  } else if (p.vendor === 'ganh') {
    rig.reach(p.x + 44 * FIGURE_SCALE * facing, p.y - 96 * FIGURE_SCALE);
  } else if (state === 'sweeping' && p.qty === 1) {
    rig.reach(p.x + facing * (70 + 40 * Math.abs(Math.sin(3 * t + p.id))), p.y - 24, 'front', 1, true);
    held = broom();
  } else if (state === 'sweeping' && p.qty === 3) {
    rig.reach(p.x + 46 * facing, p.y - 105);
    held = [art.litter(2), 1.1];
  } else if (state === 'sweeping') {
    held = broom();
  } else if (handoff) {
    return;
  } else if (p.action === 'photo') {
    held = [raidCamera(art), 0.7];
  } else if (p.holding === 'table') {
    held = [raidTable(art), 0.9];
  } else if (p.action === 'phone') {
    held = [art.phone(), 0.8];
  } else if (p.action === 'fan') {
    held = p.look.head === 'nonla' || p.look.head === 'sunhat' ? [art.hatFan(), 0.7] : nothing;
  } else if (p.holding) {
    held = heldPicture(art, p.holding, p.dishId) ?? nothing;
  } else if (p.kind === 'supplier' && state === 'delivering') {
    held = [art.ticketBundle(), 0.8];
  }
  rig.hold(held[0], held[1]);
}

/** The props a scene directive names, with their scales. */
const directiveProps: Record<string, (art: ArtBaker) => Held> = {
  ball: (art) => [art.football(), 1],
  pliers: (art) => [art.carryItem('pliers'), 0.8],
  phone: (art) => [art.phone(), 0.8],
  envelope: (art) => [art.carryItem('envelope'), 0.8],
  sticks: (art) => [art.knockSticks(), 0.8],
  beer: (art) => [art.carryItem('beer'), 0.75],
  slip: (art) => [art.carryItem('slip'), 0.8],
  broom: (art) => [art.carryItem('broom'), 1.4],
  baton: (art) => [art.baton(), 0.95],
  ladle: (art) => [actProps.ladle(art), 0.55],
};

/** A scene directive's hold, reaches and look. */
export function applyDirective(rig: Rig, art: ArtBaker, person: Person): void {
  const scene = person.scene;
  if (!scene) return;
  const dy = scene.dy ?? 0;
  if (scene.hold && Object.hasOwn(directiveProps, scene.hold)) {
    const [texture, scale] = directiveProps[scene.hold](art);
    rig.hold(texture, scale);
  }
  if (scene.reach) rig.reach(scene.reach.x, scene.reach.y + dy, 'front');
  if (scene.reach2) rig.reach(scene.reach2.x, scene.reach2.y + dy, 'back');
  if (scene.look) rig.lookAt(scene.look.x, scene.look.y + dy);
}
