// The page timers of a running game: the course button's face, the play
// counter that re-registers the player and asks once for push, the papers
// that live outside the world, and the update gifts.

import { fileCertificatePaper, openCourses, refreshCourseButton, type CourseHost } from '../../books/courses';
import { parseOrNull, readKey, type StorageSource } from '../../platform/store';
import type { Gift } from '../../platform/online';
import type { Sim } from '../../world';
import { flowKeys, flowTexts } from './flowTexts';
import { giftCandidates, giveNextGift } from './updateGifts';

/** The player is registered again at each count of play seconds with this remainder by `REGISTER_EVERY`. */
export const REGISTER_EVERY = 20;
export const REGISTER_AT = 5;
export const PUSH_ASK_AT = 40;
export const PAPERS_EVERY_MS = 2000;
export const SECOND_MS = 1000;

export interface TimerHost extends CourseHost {
  playing(): boolean;
  gateMode(): boolean;
  /** The page asked to leave the prologue out (a test or a developer page). */
  noPrologue(): boolean;
  giftNoticeOpen(): boolean;
  /** A page overlay or dialog is up (a notice, a card, the bug report, the device move). */
  dialogOpen(): boolean;
  /** The player's pointer, key and form inputs so far. */
  inputCount(): number;
  storage: StorageSource;
  remoteGifts(): readonly Gift[] | undefined;
  deviceGifts(): readonly Gift[] | undefined;
  /** The maker's host name, for the relocation paper. */
  hostName: string;
  registerPlayer(name: string): void;
  askPush(): void;
  shouldAskPush(): boolean;
  showGift(gift: Gift, onClose: () => void): void;
  track(name: string, params: Record<string, unknown>): void;
  showCourseButton(shown: boolean, complete: boolean): void;
}

const RELOCATION_ID = 'reloc';

export class InGameTimers {
  playSeconds = 0;
  private pushAsked = false;
  private readonly givenHere = new Set<string>();
  /** The input count at the last gift check: a gift opens only after a whole second without a touch. */
  private inputsSeen = -1;

  constructor(private readonly host: TimerHost) {}

  /** The running game, when one is played. */
  private game(): Sim | null {
    return this.host.playing() ? this.host.game() : null;
  }

  courseTick(): void {
    const state = refreshCourseButton(this.host);
    this.host.showCourseButton(state.shown, state.complete);
  }

  pressCourse(): void {
    openCourses(this.host);
  }

  playTick(): void {
    const sim = this.game();
    if (!sim || !this.host.free() || this.host.gateMode()) return;
    this.playSeconds += 1;
    if (this.playSeconds % REGISTER_EVERY === REGISTER_AT) this.host.registerPlayer(sim.playerName);
    if (this.playSeconds === PUSH_ASK_AT && !this.pushAsked && this.host.shouldAskPush() && !this.host.noPrologue()) {
      this.pushAsked = true;
      this.host.askPush();
    }
  }

  papersTick(): void {
    const sim = this.game();
    if (!sim || sim.prologue !== null) return;
    fileCertificatePaper(this.host);
    const record = parseOrNull(readKey(this.host.storage, flowKeys.relocation)) as { amount?: unknown } | null;
    const amount = typeof record?.amount === 'number' ? record.amount : 0;
    if (amount > 0 && !sim.papers.some((paper) => paper.id === RELOCATION_ID)) {
      sim.addPaper({
        id: RELOCATION_ID,
        kind: 'reloc',
        org: flowTexts.relocationOrg,
        title: flowTexts.relocationTitle,
        day: 1,
        amount,
        note: flowTexts.relocationNote(this.host.hostName),
      });
    }
  }

  /**
   * A gift opens only over the plain street: nothing else up, and the player
   * has not touched anything for a second, so a click on its way to a button
   * never lands on the notice instead.
   */
  giftTick(): void {
    const { host } = this;
    const inputs = host.inputCount();
    const quiet = inputs === this.inputsSeen;
    this.inputsSeen = inputs;
    const sim = this.game();
    if (!sim || sim.prep !== null || sim.gameOver || sim.phase !== 'open' || !quiet) return;
    if (!host.free() || host.noPrologue() || host.giftNoticeOpen() || host.dialogOpen()) return;
    const gift = giveNextGift(sim, giftCandidates(host.remoteGifts(), host.deviceGifts()), host.storage, this.givenHere);
    if (!gift) return;
    host.save();
    host.track('gift', { id: gift.id, amount: gift.amount });
    host.setInvestOpen(true);
    host.showGift(gift, () => host.setInvestOpen(false));
  }

  /** Starts the four timers of the page. */
  start(every: (ms: number, tick: () => void) => void = (ms, tick) => void setInterval(tick, ms)): void {
    every(SECOND_MS, () => this.courseTick());
    every(SECOND_MS, () => this.playTick());
    every(PAPERS_EVERY_MS, () => this.papersTick());
    every(SECOND_MS, () => this.giftTick());
  }
}
