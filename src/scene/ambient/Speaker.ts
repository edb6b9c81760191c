import type { Container } from 'pixi.js';
import { SpeechBubble } from '../../figures';
import { randomLineText } from './lineText';

/** Lines show this long unless said otherwise. */
export const LINE_SECONDS = 2.6;

interface SaidLine {
  text: string;
  from: number;
  until: number;
}

/**
 * A figure's voice: each line is said at a moment for its seconds, and the
 * one said last of those running shows in the figure's one bubble, placed
 * each frame over the figure. Times are the owner's own clock.
 */
export class Speaker {
  readonly bubble = new SpeechBubble();
  private lines: SaidLine[] = [];
  private readonly rand: () => number;

  constructor(overlay: Container, rand: () => number) {
    this.rand = rand;
    overlay.addChild(this.bubble);
  }

  /** Says a text of the line key (nothing when the key is absent) from `at` for its seconds. */
  say(key: string, at: number, seconds = LINE_SECONDS): void {
    this.sayText(randomLineText(key, this.rand), at, seconds);
  }

  sayText(text: string | null, at: number, seconds = LINE_SECONDS): void {
    if (text) this.lines.push({ text, from: at, until: at + seconds });
  }

  /** The line showing at `now`, or null. */
  current(now: number): string | null {
    this.lines = this.lines.filter((line) => line.until > now);
    for (let i = this.lines.length - 1; i >= 0; i--) if (this.lines[i].from <= now) return this.lines[i].text;
    return null;
  }

  speaking(now: number): boolean {
    return this.current(now) !== null;
  }

  /** Shows the line over (x, y) while it lasts; `shown` false hides it meanwhile. */
  show(now: number, x: number, y: number, alarm = false, shown = true): void {
    this.bubble.show(shown ? this.current(now) : null, x, y, alarm);
  }

  destroy(): void {
    this.bubble.destroy({ children: true });
  }
}
