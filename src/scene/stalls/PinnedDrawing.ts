import { Sprite, type Container, type Texture } from 'pixi.js';
import { ArtBaker } from '../../art';
import { RETRY_EVERY_MS } from './stallScales';

/** A picture that is still being waited for: a pending placeholder, or none after a failed drawing. */
function waitingFor(art: ArtBaker, texture: Texture): boolean {
  return texture === ArtBaker.MISSING || art.isPending(texture);
}

function holdsPlaceholder(art: ArtBaker, tree: Container): boolean {
  if (tree instanceof Sprite && waitingFor(art, tree.texture)) return true;
  return tree.children.some((child) => holdsPlaceholder(art, child));
}

/**
 * The baked pictures of a view's drawing, pinned against eviction while it
 * is shown. A drawing built while a picture was still a placeholder asks to
 * be rebuilt, at most once every two seconds, until every picture is real.
 */
export class PinnedDrawing {
  pinned: Texture[] = [];
  /** Scene time (ms) of the last build. */
  retryAt = 0;
  private waiting = false;
  private readonly art: ArtBaker;

  constructor(art: ArtBaker) {
    this.art = art;
  }

  /** Pins the pictures of a drawing just built at nowMs (scene time). */
  pin(nowMs: number, ...trees: Container[]): void {
    this.retryAt = nowMs;
    this.pinned = this.art.repin(this.pinned, ...trees);
    this.waiting = trees.some((tree) => holdsPlaceholder(this.art, tree));
  }

  release(): void {
    this.pinned = this.art.repin(this.pinned);
    this.waiting = false;
  }

  /** True when the drawing waits for a picture and was built two seconds ago or more. */
  retryDue(nowMs: number): boolean {
    return this.waiting && nowMs - this.retryAt >= RETRY_EVERY_MS;
  }
}
