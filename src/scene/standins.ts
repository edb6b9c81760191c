// Stand-ins for what the scene uses of parts of the game that are not built
// yet: the HUD and its kit and a few world operations of
// the social and street clusters. Each has the
// signature of the real one, so that the real one replaces it here without
// touching the scene.

import { Container, type FederatedPointerEvent } from 'pixi.js';
import type { ArtBaker } from '../art';
import type { Sim, Slot } from '../world';
import { uiText } from './figures/standins';

// ---------------------------------------------------------------- the HUD's kit

/** The interface's design size: the screen shows `height` of the world's `full` height. */
export const designSize = { width: 1080, height: 1920, full: 2078 } as const;

export { uiText };

/** True while a text input or text area has focus. */
export function inputFocused(): boolean {
  const active = typeof document === 'undefined' ? null : document.activeElement;
  return active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement;
}

export interface Upgradable {
  goods: string[];
  slots: number[];
}

/** The in-game interface. */
export class Hud extends Container {
  modal = false;
  investOpen = false;
  reportOpen = false;
  storyOpen = false;
  pageOpen = false;
  filming = false;
  supplySlot: number | null = null;
  onFocus: ((x: number) => void) | null = null;
  onGlide: ((x: number) => void) | null = null;
  onJump: (() => void) | null = null;
  /** Toasts shown so far, newest last. */
  readonly toasts: Array<{ text: string; tap?: () => void }> = [];
  readonly art: ArtBaker;
  readonly sim: Sim;

  constructor(art: ArtBaker, sim: Sim) {
    super();
    this.art = art;
    this.sim = sim;
  }

  toast(text: string, tap?: () => void): void {
    this.toasts.push({ text, tap });
  }

  openDebt(): void {}
  openSupply(): void {}
  openGoods(_goodsId: string): void {}
  openStall(_slotIndex: number): void {}
  openBuild(_slot: Slot): void {}
  openJournal(_tab: 'achievements' | 'stories', _source: 'toast'): void {}
  trackTap(_event: FederatedPointerEvent): void {}

  upgradable(): Upgradable {
    return { goods: [], slots: [] };
  }

  layoutFor(_width: number, _scale: number): void {}
  update(_t: number): void {}
}

// ---------------------------------------------------------------- world operations still to come

interface LaterWorld {
  perkValue?(id: string): string;
  tideDeep?(x: number): number;
}

function later(sim: Sim): LaterWorld {
  return sim as unknown as LaterWorld;
}

/** The perk's worth in money as a text, or empty. */
export function perkValue(sim: Sim, id: string): string {
  return later(sim).perkValue?.(id) ?? '';
}

/** The depth class (0, 0.5 or 1) of the street's stretch at x under the flood. */
export function tideDeep(sim: Sim, x: number): number {
  return later(sim).tideDeep?.(x) ?? 0;
}
