// The title's street comes in behind it: building the demo street and baking
// its pictures costs several times a bare page's first frame, so the title
// is drawn first, over the page's own backdrop, and the street is built only
// once the title has come in, then fades in under it.

/** The frame callbacks the street waits on. */
export interface FrameTicker {
  add(fn: () => void): unknown;
  remove(fn: () => void): unknown;
}

/** How the title's street is made, and put on show. */
export interface TitleStreet<T> {
  build(): T;
  show(street: T): void;
  /** Lets go of a street built but never shown. */
  drop(street: T): void;
}

/**
 * Builds the street in the first frame after `title` has come in and shows it
 * in the next, so that making it and baking its pictures are two shorter
 * pauses rather than one long one. Answers the way to call it off when the
 * title goes: nothing more is built, and a street built but not yet shown
 * is dropped then, before anything else takes the stage.
 */
export function streetBehindTitle<T>(ticker: FrameTicker, title: { readonly cameIn: boolean }, street: TitleStreet<T>): () => void {
  let built: { street: T } | null = null;
  const frame = () => {
    if (built) {
      ticker.remove(frame);
      street.show(built.street);
      built = null;
    } else if (title.cameIn) {
      built = { street: street.build() };
    }
  };
  ticker.add(frame);
  return () => {
    ticker.remove(frame);
    if (built) street.drop(built.street);
    built = null;
  };
}
