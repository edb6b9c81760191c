// The cut-scene stage's rules that need no drawing: where actors stand, how a
// line's pose reads on the rig, how long its bubble stays and whether it is
// too late to show.

export const STAGE = { width: 800, height: 450, ground: 420, rigScale: 1.22 } as const;

const LATE_LIMIT = 6.5;
const BUBBLE = { min: 4, max: 7, base: 1.8, perChar: 0.07 };
const ANGRY = new Set(['angry', 'point', 'drag']);
const SAD = new Set(['cry', 'sad', 'hug', 'kneel']);
const KEPT = new Set(['phone', 'sit', 'wave']);

/** The rig's mood and pose for a line's pose name. */
export function linePose(pose: string): { mood: 'angry' | 'sad' | 'laugh' | 'calm'; pose: string } {
  const mood = ANGRY.has(pose) ? 'angry' : SAD.has(pose) ? 'sad' : pose === 'laugh' ? 'laugh' : 'calm';
  const rig =
    pose === 'kneel' ? 'kneel' : ANGRY.has(pose) ? 'point' : pose === 'cry' || pose === 'sad' ? 'cower' : pose === 'hug' ? 'receive' : KEPT.has(pose) ? pose : 'talk';
  return { mood, pose: rig };
}

/** How long a line's bubble shows, in seconds. */
export function bubbleSecs(text: string): number {
  return Math.max(BUBBLE.min, Math.min(BUBBLE.max, BUBBLE.base + BUBBLE.perChar * text.length));
}

/** A line that would fire this late (after a pause or a load) keeps its bubble shut. */
export function tooLate(at: number, t: number): boolean {
  return t - at > LATE_LIMIT;
}

/** Each actor's share of the stage's width, the player character last when it is one of the actors. */
export function actorFractions(count: number, heroIndex: number, witness: boolean): number[] {
  if (witness) {
    const cast = count - (heroIndex >= 0 ? 1 : 0);
    const [start, span] = cast >= 3 ? [0.58, 0.42] : [0.5, 0.5];
    let i = 0;
    return Array.from({ length: count }, (_, k) => {
      if (k === heroIndex) return 0;
      const at = cast === 1 ? 0.75 : start + (span * i) / Math.max(1, cast - 1);
      i++;
      return Math.min(1, at);
    });
  }
  if (count === 1) return [0.62];
  if (count === 2 && heroIndex === 1) return [0.78, 0.22];
  return Array.from({ length: count }, (_, k) => k / (count - 1));
}

/** The side margin: narrower with four actors or more. */
export function sideMargin(count: number): number {
  return count >= 4 ? 70 : 95;
}

/** The stage's scale and top for a screen. */
export function stageFit(width: number, height: number): { scale: number; left: number; top: number } {
  const scale = Math.min(width / 600, height / 490, 1.15);
  const left = (width - STAGE.width * scale) / 2;
  const top = Math.max(4, Math.min(height - STAGE.height * scale, 0.66 * height - STAGE.ground * scale));
  return { scale, left, top };
}

/** The part of the stage the screen shows, in stage x. */
export function visibleRange(width: number, left: number, scale: number): [number, number] {
  return [Math.max(0, -left / scale), Math.min(STAGE.width, (width - left) / scale)];
}
