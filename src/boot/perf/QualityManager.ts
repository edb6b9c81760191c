import { roundHalfUp } from '../../shared';
import { localStorageSource, readStored, writeStored, type StorageSource } from '../../platform/pageStorage';
import { inNativeShell } from '../../platform/shell';
import { deviceProfile, unmaskedRenderer, type DeviceProfile } from './deviceProfile';
import { MODE_NAMES, TIER_NAMES, perfTexts } from './perfTexts';
import {
  BATTERY_MAX_FPS,
  IOS_BAKE_RES_CAP,
  PIXEL_BUDGET_MP,
  QUALITY_MODES,
  SMOOTH_MAX_FPS,
  TEXTURE_BUDGET_MB,
  TIER_KNOBS,
  TOP_TIER,
  type Knobs,
  type QualityMode,
} from './qualityTables';

export const PERF_KEY = 'qnvl-perf';
/** Frame-rate samples kept for the average. */
const SAMPLES_KEPT = 5;
const LOG_KEPT = 6;
const DOWN_AFTER_MS = 3_000;
const UP_AFTER_MS = 30_000;
const CALM_SAMPLES_TO_RISE = 30;
/** A step down this soon after a step up lowers the ceiling, so the tier stops flapping. */
const ANTI_FLAP_MS = 25_000;
const STARVE_SETTLE_MS = 2_000;
const STARVE_CROWD_STEP = 0.2;
const STARVE_CROWD_FLOOR = 0.4;
const SLOW_SHARE = 0.6;
const SLUGGISH_SHARE = 0.75;
const STUTTER_SHARE = 0.35;
const CALM_SHARE = 0.95;
const CALM_LOW_SHARE = 0.6;

export type KnobsListener = (knobs: Knobs, reason: string) => void;

/** What the governor reads of the page; tests give their own. */
export interface GovernorEnv {
  profile: DeviceProfile;
  storage: StorageSource;
  /** Monotonic milliseconds, the clock of `sample`'s `now`. */
  now(): number;
  /** The wall clock, for the time of day on each note. */
  date(): Date;
}

export function browserGovernorEnv(gl: WebGLRenderingContext | WebGL2RenderingContext | null): GovernorEnv {
  const nav = navigator as Navigator & { deviceMemory?: number };
  return {
    profile: deviceProfile({
      userAgent: nav.userAgent,
      maxTouchPoints: nav.maxTouchPoints ?? 0,
      devicePixelRatio: window.devicePixelRatio,
      deviceMemory: nav.deviceMemory,
      hardwareConcurrency: nav.hardwareConcurrency,
      gpu: unmaskedRenderer(gl),
      app: inNativeShell(),
    }),
    storage: localStorageSource,
    now: () => performance.now(),
    date: () => new Date(),
  };
}

interface StoredPerf {
  mode: QualityMode;
  tier: number | null;
}

function readPerf(storage: StorageSource): { stored: StoredPerf; raw: Record<string, unknown> } {
  let raw: Record<string, unknown> = {};
  try {
    const parsed: unknown = JSON.parse(readStored(PERF_KEY, storage) ?? '{}');
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) raw = parsed as Record<string, unknown>;
  } catch {
    // A damaged record reads as none.
  }
  const mode = QUALITY_MODES.includes(raw.mode as QualityMode) ? (raw.mode as QualityMode) : 'auto';
  const tier = Number.isInteger(raw.tier) && (raw.tier as number) >= 0 && (raw.tier as number) <= TOP_TIER ? (raw.tier as number) : null;
  return { stored: { mode, tier }, raw };
}

function clockText(date: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(date.getHours())}:${two(date.getMinutes())}`;
}

/**
 * The graphics governor: picks a tier from the device and the player's mode,
 * steps down when frames are slow or pictures run out of memory, and climbs
 * back when frames have been calm for a while.
 */
export class QualityManager {
  readonly profile: DeviceProfile;
  mode: QualityMode;
  tier: number;
  knobs: Knobs;
  /** The highest tier the automatic mode may climb to. */
  ceiling: number;
  samples: number[] = [];
  calmSecs = 0;
  lastChange = 0;
  lastUpAt = -1e9;
  listeners: KnobsListener[] = [];
  log: string[] = [];

  private readonly env: GovernorEnv;

  constructor(gl: WebGLRenderingContext | WebGL2RenderingContext | null, env: GovernorEnv = browserGovernorEnv(gl)) {
    this.env = env;
    this.profile = env.profile;
    const { stored } = readPerf(env.storage);
    this.mode = stored.mode;
    this.ceiling = this.profile.maxTier;
    this.tier = this.adjusted(this.mode, Math.min(this.profile.maxTier, stored.tier ?? this.profile.maxTier));
    this.knobs = this.knobsFor(this.tier);
    const { platform, dpr, memGB } = this.profile;
    this.note(perfTexts.opened(platform, dpr, memGB, this.tierName));
  }

  get tierName(): string {
    return TIER_NAMES[this.tier];
  }

  get modeName(): string {
    return MODE_NAMES[this.mode];
  }

  onChange(listener: KnobsListener): void {
    this.listeners.push(listener);
  }

  /** The render resolution for a window: the tier's cap, bounded by its pixel budget, never below 1. */
  renderResFor(width: number, height: number): number {
    const cap = Math.min(this.profile.dpr, this.knobs.renderRes);
    const megapixels = Math.max(1, width * height) / 1e6;
    const fits = Math.sqrt(PIXEL_BUDGET_MP[this.tier] / megapixels);
    return Math.max(1, Math.min(cap, roundHalfUp(20 * fits) / 20));
  }

  /** The pause menu's graphics button: auto → pretty → smooth → battery → auto. */
  cycleMode(): QualityMode {
    this.mode = QUALITY_MODES[(QUALITY_MODES.indexOf(this.mode) + 1) % QUALITY_MODES.length];
    this.ceiling = this.profile.maxTier;
    const from = this.mode === 'auto' ? this.profile.maxTier : this.tier;
    this.setTier(this.adjusted(this.mode, from), perfTexts.modeReason(this.modeName));
    return this.mode;
  }

  /** One frame-rate sample (boot gives one a second while a game runs); automatic mode only. */
  sample(fps: number, low1: number, now: number): void {
    if (this.mode !== 'auto') return;
    this.samples.push(fps);
    if (this.samples.length > SAMPLES_KEPT) this.samples.shift();
    const average = this.samples.reduce((sum, value) => sum + value, 0) / this.samples.length;
    const target = this.knobs.maxFps || 60;
    const sinceChange = now - this.lastChange;
    const lastTwo = this.samples.slice(-2);
    const slow =
      (lastTwo.length === 2 && lastTwo.every((value) => value < SLOW_SHARE * target)) ||
      (this.samples.length === SAMPLES_KEPT && average < SLUGGISH_SHARE * target) ||
      low1 < STUTTER_SHARE * target;
    if (this.tier > 0 && sinceChange > DOWN_AFTER_MS && slow) {
      if (now - this.lastUpAt < ANTI_FLAP_MS) this.ceiling = this.tier - 1;
      this.setTier(this.tier - 1, perfTexts.slow(average, low1), now);
      this.samples = [];
      this.calmSecs = 0;
      return;
    }
    this.calmSecs = average >= CALM_SHARE * target && low1 >= CALM_LOW_SHARE * target ? this.calmSecs + 1 : 0;
    if (this.calmSecs >= CALM_SAMPLES_TO_RISE && this.tier < this.ceiling && sinceChange > UP_AFTER_MS) {
      this.calmSecs = 0;
      this.lastUpAt = now;
      this.setTier(this.tier + 1, perfTexts.calm(average), now);
    }
  }

  /** Pictures ran out of memory: fewer people at once, and a lower tier unless one was just taken. */
  starved(): void {
    this.knobs = { ...this.knobs, crowd: Math.max(STARVE_CROWD_FLOOR, this.knobs.crowd - STARVE_CROWD_STEP) };
    this.tell(perfTexts.starvedCrowd);
    const now = this.env.now();
    if (now - this.lastChange < STARVE_SETTLE_MS || this.tier === 0) return;
    this.ceiling = this.tier - 1;
    this.setTier(this.tier - 1, perfTexts.starved, now);
  }

  summary(): string {
    const { renderRes, bakeRes, crowd, effects, maxFps, texBudgetMB } = this.knobs;
    const head = perfTexts.summary({
      mode: this.modeName,
      tier: this.tierName,
      ceiling: TIER_NAMES[this.ceiling],
      renderRes,
      bakeRes,
      crowd,
      effects,
      maxFps,
      texBudgetMB,
    });
    return [head, ...this.log.map((line) => `  ${line}`)].join('\n');
  }

  private adjusted(mode: QualityMode, tier: number): number {
    if (mode === 'pretty') return Math.min(TOP_TIER, this.profile.maxTier + 1);
    if (mode === 'smooth') return Math.min(this.profile.maxTier, 1);
    if (mode === 'battery') return 0;
    return tier;
  }

  private knobsFor(tier: number): Knobs {
    const { platform, app, dpr } = this.profile;
    const budgets = TEXTURE_BUDGET_MB[platform][app ? 'shell' : 'browser'];
    const knobs: Knobs = { ...TIER_KNOBS[tier], texBudgetMB: budgets[tier] };
    knobs.renderRes = Math.min(knobs.renderRes, dpr);
    if (platform === 'ios') knobs.bakeRes = Math.min(knobs.bakeRes, IOS_BAKE_RES_CAP);
    if (this.mode === 'smooth') knobs.maxFps = SMOOTH_MAX_FPS;
    if (this.mode === 'battery') knobs.maxFps = BATTERY_MAX_FPS;
    if (this.mode === 'pretty') knobs.renderRes = Math.min(dpr, 2);
    return knobs;
  }

  private setTier(tier: number, reason: string, now = this.env.now()): void {
    this.tier = tier;
    this.knobs = this.knobsFor(tier);
    this.lastChange = now;
    this.note(perfTexts.changed(this.tierName, reason));
    this.store();
    this.tell(reason);
  }

  private store(): void {
    const { raw } = readPerf(this.env.storage);
    const record: Record<string, unknown> = { ...raw, mode: this.mode };
    if (this.mode === 'auto') record.tier = this.tier;
    writeStored(PERF_KEY, JSON.stringify(record), this.env.storage);
  }

  private tell(reason: string): void {
    for (const listener of this.listeners) listener(this.knobs, reason);
  }

  private note(text: string): void {
    this.log.push(`${clockText(this.env.date())} ${text}`);
    if (this.log.length > LOG_KEPT) this.log.shift();
  }
}
