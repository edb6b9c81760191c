import { BitmapText, Graphics, NineSliceSprite, ParticleContainer, type Application } from 'pixi.js';
// The art's upload of its baked canvases, which a renderer also takes in only when it starts.
import '../../art/atlasUpload';

/**
 * The kinds of display object the game draws, each with the pipe that draws
 * it. A kind's module registers its pipe with PixiJS as it loads, and a
 * renderer takes in only the pipes registered before it starts: the entry
 * script loads the kinds ahead of the renderer, as the game's own script
 * arrives after it.
 */
export const DRAWN_KINDS = [
  { kind: Graphics, pipe: 'graphics' },
  { kind: BitmapText, pipe: 'bitmapText' },
  { kind: NineSliceSprite, pipe: 'nineSliceSprite' },
  { kind: ParticleContainer, pipe: 'particle' },
] as const;

/** The renderer, once it has the pipe of every drawn kind; a renderer without one could not draw the street, and throws. */
export function withDrawnKinds<T extends Pick<Application, 'renderer'>>(app: T): T {
  const pipes = app.renderer.renderPipes as unknown as Record<string, unknown>;
  const missing = DRAWN_KINDS.filter(({ pipe }) => !(pipe in pipes)).map(({ pipe }) => pipe);
  if (missing.length > 0) throw new Error(`the renderer started without the pipes of ${missing.join(', ')}`);
  return app;
}
