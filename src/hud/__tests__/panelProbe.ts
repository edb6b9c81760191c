// Reading an open panel the way a player does: its texts and its labelled
// controls, and tapping a control by its label.

import { Container } from 'pixi.js';
import { Sim } from '../../world';
import { Hud } from '../frame';
import { testArt } from './pixiHarness';
import { chapterTitles } from '../../content';

/** Every node under a container, in tree order. */
function nodes(root: Container): Container[] {
  const all: Container[] = [];
  const walk = (n: Container) => {
    all.push(n);
    for (const child of n.children) walk(child as Container);
  };
  walk(root);
  return all;
}

/** The texts under a node, in tree order. */
export function texts(root: Container | null): string[] {
  if (!root) return [];
  return nodes(root)
    .map((n) => (n as Container & { text?: unknown }).text)
    .filter((t): t is string => typeof t === 'string');
}

/** The analytics labels of the controls under a node ("ui:…" enabled, "uioff:…" disabled). */
export function controls(root: Container | null): string[] {
  if (!root) return [];
  return nodes(root)
    .map((n) => n.label ?? '')
    .filter((label) => /^(ui|uioff):/.test(label));
}

/** The first node with this label. */
export function control(root: Container | null, label: string): Container {
  const found = root ? nodes(root).find((n) => n.label === label) : undefined;
  if (!found) throw new Error(`no control ${label}; have ${controls(root).join(', ')}`);
  return found;
}

/** Taps a labelled control as the pointer would. */
export function tap(root: Container | null, label: string): void {
  control(root, label).emit('pointertap', { stopPropagation() {}, global: { x: 0, y: 0 } } as never);
}

/** A HUD over a world whose chapter frames were all seen, so no story frame takes the first frame. */
export function hudOver(sim: Sim = new Sim()): Hud {
  sim.storiesSeen.push(...Object.values(chapterTitles));
  return new Hud(testArt(), sim);
}
