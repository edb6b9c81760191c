import { readStored, writeStored, type StorageSource } from '../../platform/pageStorage';
import { lockTexts } from './lockTexts';

export const LOCK_NAME = 'quenvale/play';
export const CHANNEL_NAME = 'quenvale/instance';
/** Per-tab flag: "1" makes the next start steal the lock. */
export const STEAL_KEY = 'quenvale/instance-steal';
/** How long a second window waits for the first to let go before it shows the elsewhere card. */
export const LOCK_WAIT_MS = 1_500;
/** How long a take-over waits for the other window's "released" before stealing after the reload. */
export const TAKEOVER_WAIT_MS = 5_000;
const RELEASE = 'release';
const RELEASED = 'released';

/** The window facilities the lock uses; tests give their own. */
export interface LockEnv {
  locks: LockManager | null;
  channel: BroadcastChannel | null;
  /** The browser's per-tab storage. */
  session: StorageSource;
  reload(): void;
}

/**
 * One window per browser profile plays: the Web Lock "quenvale/play" is held
 * for the page's life; a second window waits briefly, then offers to take the
 * game over, which asks the holder (over a broadcast channel) to save and let
 * go, or steals the lock after a reload when the holder does not answer.
 */
export class PlayLock {
  held = false;
  private release: (() => void) | null = null;
  private yieldHook: (() => Promise<void>) | null = null;
  private readonly lostHooks: Array<() => void> = [];
  private readonly env: LockEnv;

  constructor(env: LockEnv) {
    this.env = env;
    env.channel?.addEventListener('message', (event: MessageEvent) => {
      if (event.data === RELEASE) void this.giveAway();
    });
  }

  /** The hook run before this window gives the game away (boot saves and closes the store). */
  onYield(hook: () => Promise<void>): void {
    this.yieldHook = hook;
  }

  /** Adds a hook run when the lock is lost. */
  onLockLost(hook: () => void): void {
    this.lostHooks.push(hook);
  }

  /** True when this window may play. */
  async acquirePlayLock(): Promise<boolean> {
    if (readStored(STEAL_KEY, this.env.session) === '1') {
      writeStored(STEAL_KEY, null, this.env.session);
      return this.request({ steal: true });
    }
    if (await this.request({ ifAvailable: true })) return true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timeout = new Promise<boolean>((resolve) => {
      timer = setTimeout(() => resolve(false), LOCK_WAIT_MS);
    });
    // The waiting request stays queued after the timeout: the lock still comes when the other window closes.
    const won = await Promise.race([this.request({}), timeout]);
    clearTimeout(timer);
    return won;
  }

  /** Asks the other window to let go, then reloads; without an answer the reloaded page steals. */
  async takeOverWindow(): Promise<void> {
    const answered = await this.askRelease();
    if (!answered) writeStored(STEAL_KEY, '1', this.env.session);
    this.env.reload();
  }

  private askRelease(): Promise<boolean> {
    const channel = this.env.channel;
    if (!channel) return Promise.resolve(false);
    return new Promise((resolve) => {
      const done = (answer: boolean) => {
        clearTimeout(timer);
        channel.removeEventListener('message', heard);
        resolve(answer);
      };
      const heard = (event: MessageEvent) => {
        if (event.data === RELEASED) done(true);
      };
      const timer = setTimeout(() => done(false), TAKEOVER_WAIT_MS);
      channel.addEventListener('message', heard);
      channel.postMessage(RELEASE);
    });
  }

  private request(options: LockOptions): Promise<boolean> {
    const locks = this.env.locks;
    if (!locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      let granted = false;
      locks
        .request(LOCK_NAME, options, (lock) => {
          if (!lock) {
            resolve(false);
            return undefined;
          }
          granted = true;
          this.held = true;
          resolve(true);
          return new Promise<void>((release) => {
            this.release = release;
          });
        })
        .catch(() => {
          // Another window stole the lock from us, or the request never got it.
          if (granted && this.held) this.lose();
          resolve(false);
        });
    });
  }

  private lose(): void {
    this.held = false;
    this.release = null;
    for (const hook of this.lostHooks) hook();
  }

  private async giveAway(): Promise<void> {
    if (!this.held) return;
    try {
      await this.yieldHook?.();
    } catch (error) {
      console.warn(lockTexts.yieldFailed, error);
    }
    const release = this.release;
    this.lose();
    release?.();
    this.env.channel?.postMessage(RELEASED);
  }
}
