import type { Sim } from '../../world';

/** What the scene does in answer to an event; tests hand in a recorder. */
export interface ReactionTarget {
  readonly sim: Sim;
  float(text: string, x: number, y: number, colour: number, size?: number): void;
  toast(text: string, tap?: () => void): void;
  /** Screen shake: the longer of the two when `keepLonger`, else set outright. */
  shake(seconds: number, keepLonger: boolean): void;
  /** Dropped items scatter from (x, y) toward `dir`. */
  scatter(item: string, dish: string | null, x: number, y: number, dir: number): void;
  /** Litter flies from each start, one after the other, into (x1, y1). */
  flyTrash(starts: ReadonlyArray<readonly [number, number]>, x1: number, y1: number): void;
  splash(x0: number, y0: number, x1: number, y1: number): void;
  openJournal(tab: 'achievements' | 'stories'): void;
  glideToPerson(id: number): void;
}
