// The title's street comes in behind it: building the demo street and baking
// its pictures costs several times a bare page's first frame, so the title
// is drawn first, over the page's own backdrop, and the street is built only
// once the title has come in, then fades in under it.

/** The frame callbacks the street waits on. */
export interface FrameTicker {
  add(fn: () => void): unknown;
  remove(fn: () => void): unknown;
}

/** Builds the street in the first frame after `title` has come in, unless the title is gone by then. */
export function streetBehindTitle(ticker: FrameTicker, title: { readonly cameIn: boolean }, stillShown: () => boolean, build: () => void): void {
  const wait = () => {
    if (stillShown() && !title.cameIn) return;
    ticker.remove(wait);
    if (stillShown()) build();
  };
  ticker.add(wait);
}
