// The graphics tiers' knobs, texture budgets and pixel budgets.

export type Platform = 'ios' | 'android' | 'desktop';
export type QualityMode = 'auto' | 'pretty' | 'smooth' | 'battery';

export const QUALITY_MODES: readonly QualityMode[] = ['auto', 'pretty', 'smooth', 'battery'];
export const TOP_TIER = 3;

/** What a graphics tier sets. */
export interface Knobs {
  /** Cap of the render resolution. */
  renderRes: number;
  /** The baker's resolution (boot gives the baker bakeRes / 1.5). */
  bakeRes: number;
  /** Multiplies the world's population. */
  crowd: number;
  /** Reported in the summary. */
  effects: number;
  /** The ticker's frame cap; 0 would mean none. */
  maxFps: number;
  /** The baker's texture budget, in millions of bytes. */
  texBudgetMB: number;
}

type TierRow = Omit<Knobs, 'texBudgetMB'>;

export const TIER_KNOBS: readonly TierRow[] = [
  { renderRes: 1, bakeRes: 1, crowd: 0.5, effects: 0.35, maxFps: 30 },
  { renderRes: 1.25, bakeRes: 1.1, crowd: 0.7, effects: 0.6, maxFps: 60 },
  { renderRes: 1.5, bakeRes: 1.25, crowd: 0.85, effects: 0.85, maxFps: 60 },
  { renderRes: 2, bakeRes: 1.5, crowd: 1, effects: 1, maxFps: 60 },
];

/** Texture budgets by platform, inside the native shell or in a browser, tier 0 to 3. */
export const TEXTURE_BUDGET_MB: Record<Platform, { shell: readonly number[]; browser: readonly number[] }> = {
  ios: { shell: [90, 110, 130, 150], browser: [70, 85, 100, 110] },
  android: { shell: [130, 170, 210, 250], browser: [90, 120, 150, 180] },
  desktop: { shell: [260, 340, 420, 520], browser: [220, 300, 380, 450] },
};

/** Megapixels of the render target each tier may fill. */
export const PIXEL_BUDGET_MP: readonly number[] = [1.2, 2, 3, 8.3];

/** The bake resolution never goes higher on iOS, whose canvases run out first. */
export const IOS_BAKE_RES_CAP = 1.1;
export const SMOOTH_MAX_FPS = 60;
export const BATTERY_MAX_FPS = 30;
