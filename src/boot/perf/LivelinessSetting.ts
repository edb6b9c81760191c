import { localStorageSource, readStored, writeStored, type StorageSource } from '../../platform/pageStorage';
import { LIVELINESS_NAMES } from './perfTexts';

export const LIVELY_KEY = 'quenvale/lively';
const MULTIPLIERS = [0.55, 1, 1.7] as const;
const DEFAULT_LEVEL = 1;
const TOP_LEVEL = 2;

function storedLevel(storage: StorageSource): number {
  const text = readStored(LIVELY_KEY, storage);
  const level = text === null || text.trim() === '' ? NaN : Number(text);
  return level === 0 || level === 1 || level === 2 ? level : DEFAULT_LEVEL;
}

/**
 * The player's street liveliness: a chosen level (quiet, middle, busy) under
 * a cap that boot lowers to 0 at the lowest graphics tier. Boot hands this
 * one record to each world it makes; the world's planners read `mult`,
 * `chosenMult`, `level` and `effective`.
 */
export class LivelinessSetting {
  level: number;
  cap = TOP_LEVEL;

  private readonly storage: StorageSource;

  constructor(storage: StorageSource = localStorageSource) {
    this.storage = storage;
    this.level = storedLevel(storage);
  }

  get effective(): number {
    return Math.min(this.level, this.cap);
  }

  get mult(): number {
    return MULTIPLIERS[this.effective];
  }

  get chosenMult(): number {
    return MULTIPLIERS[this.level];
  }

  get name(): string {
    return LIVELINESS_NAMES[this.level];
  }

  /** Boot's knob step: at the lowest graphics tier the street stays quiet, whatever the player chose. */
  followTier(tier: number): void {
    this.cap = tier === 0 ? 0 : TOP_LEVEL;
  }

  /** The pause menu's button: the next level, stored. */
  cycle(): number {
    this.level = (this.level + 1) % MULTIPLIERS.length;
    writeStored(LIVELY_KEY, String(this.level), this.storage);
    return this.level;
  }
}

/** The page's one setting, read from storage when the page starts. */
export const livelinessSetting = new LivelinessSetting();
