// What the benchmarks count of a page's own frames: the frames per second its
// display shows over a span, after a new game's opening has settled.

export const FPS_SPAN_MS = 5_000;
/** The new game's opening settles for this long before its frames are counted. */
export const NEW_GAME_SETTLE_MS = 8_000;

/** Runs in the page: the frames it draws a second over `spanMs`. */
export async function countFrames(spanMs: number): Promise<number> {
  let frames = 0;
  const count = () => {
    frames += 1;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
  await new Promise((resolve) => setTimeout(resolve, spanMs));
  return (frames * 1000) / spanMs;
}
