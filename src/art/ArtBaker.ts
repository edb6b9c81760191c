import { Rectangle, Texture, type TextureSource } from 'pixi.js';
import { fnv1a } from '../shared';
import { openCanvas, releaseCanvas, type ArtCanvas, type ArtHost } from './ArtHost';
import { AtlasPage } from './AtlasPage';
import { STICKER_KEY, isBigKey, isStreetKey, streetResFor } from './bakeKeys';
import { bakerMemory, type BakerMemory } from './bakerMemory';
import { bakerPins, type BakerPins } from './bakerPins';
import { MISSING } from './missingTexture';
import { RoughPainter } from './RoughPainter';
import type { Cell } from './ShelfPacker';
import { allFamilies, type AllFamilies } from './families';
import { toppingSpot } from './food';
import { isLady } from './people';

/** Paints one picture in logical units. */
export type DrawFn = (painter: RoughPainter) => void;

/** Where an atlas picture lives. */
export interface AtlasSlot {
  page: AtlasPage;
  cell: Cell;
}

/** A bake waiting for a retry: the canvas could not be made, or the drawing threw. */
export interface PendingBake {
  /** The texture the callers already hold; null when they were given `MISSING`. */
  placeholder: Texture | null;
  w: number;
  h: number;
  draw: DrawFn;
  resolution: number;
}

/** What painting into a canvas of its own came to. */
type Painted = ArtCanvas | 'no-canvas' | 'failed';

const PAGE_BYTES = 1024 * 1024 * 4;
const MAX_PAGES = 16;
const GUTTER = 2;
const RETRY_SLICE_MS = 4;
const RETRY_BACKOFF_MS = 500;
const PENDING_PREFIX = 'chờ:';

export interface ArtBaker extends BakerMemory, BakerPins, AllFamilies {}

/**
 * The one drawing service: every picture is painted once by a draw function,
 * cached under its key and shown as a texture. Small pictures share atlas
 * pages, big ones get a canvas of their own; a byte budget with eviction by
 * key family bounds the memory, and a canvas that cannot be made (or a
 * drawing that throws) leaves a pending bake that is retried later.
 */
export class ArtBaker {
  /** Side of an atlas page in pixels. */
  static readonly PAGE = 1024;
  /** The texture that stands for "no picture": never drawn, never ready. */
  static readonly MISSING = MISSING;
  /** Where a topping lands on its dish. */
  static readonly toppingSpot = toppingSpot;
  /** Whether a head style is drawn with lashes and coloured lips. */
  static readonly isLady = isLady;

  cache = new Map<string, Texture>();
  /** Last request time of each street-block tile, for the tile-count limit. */
  cityUse = new Map<string, number>();
  cityKeep = 9;
  bakeScale = 1;
  bigMax = 2;
  /**
   * The factor of the street's pictures (blocks, crossroad, skyline): they
   * are baked for the pixels the screen gives them, as a window that shows
   * the whole street height small needs a fraction of their full size.
   */
  streetRes = 1;
  private viewScale = 1;
  private renderResolution = 1;
  budgetMB = 400;
  /** Bytes held: own canvases plus atlas pages, less the cells freed on them. */
  bytes = 0;
  lastUse = new Map<string, number>();
  pins = new Map<string, number>();
  keyOf = new WeakMap<Texture, string>();
  /** The baker clock (ms), set each frame by `tick`. */
  clock = 0;
  /** Own-canvas pictures freed so far. */
  evicted = 0;
  /** Canvas allocations that failed even after relief. */
  starved = 0;
  onStarve: (() => void) | null = null;
  /** The pre-bake queue, oldest first. */
  warm = new Map<string, () => void>();
  atlasOn = true;
  pages = new Map<number, AtlasPage[]>();
  atlased = new WeakMap<Texture, AtlasSlot>();
  dirtyPages = new Set<AtlasPage>();
  pending = new Map<string, PendingBake>();
  /** Earliest time of the next pending retry. */
  pendingT = 0;
  readonly host: ArtHost;

  constructor(host: ArtHost) {
    this.host = host;
  }

  /**
   * The picture of `key`, painted by `draw` on first request. A second call
   * with the same key returns the first texture whatever its size or drawing.
   * Never throws: a bake that cannot be made now answers a placeholder or
   * `MISSING` and is retried by `retryPending`.
   */
  bake(key: string, w: number, h: number, draw: DrawFn, resolution = 1.5): Texture {
    const cached = this.cache.get(key);
    if (cached) {
      this.lastUse.set(key, this.clock);
      return cached;
    }
    const waiting = this.pending.get(key);
    if (waiting) return waiting.placeholder ?? ArtBaker.MISSING;

    const big = isBigKey(key);
    const res = big ? Math.min(resolution * (isStreetKey(key) ? this.streetRes : 1), this.bigMax) : resolution * this.bakeScale;
    if (!big && this.atlasOn && key !== STICKER_KEY) {
      const packed = this.bakeInAtlas(key, w, h, draw, res);
      if (packed === 'failed') return this.awaitRetry(key, { placeholder: null, w, h, draw, resolution: res });
      if (packed) return packed;
    }
    let painted = this.paintCanvas(key, w, h, draw, res, true);
    if (painted === 'no-canvas') {
      this.relieve();
      painted = this.paintCanvas(key, w, h, draw, res, true);
    }
    if (painted === 'no-canvas') {
      console.warn('art: hết bộ nhớ canvas, chờ nướng lại', key);
      this.starved++;
      this.onStarve?.();
      const placeholder = new Texture({ source: Texture.EMPTY.source, label: PENDING_PREFIX + key });
      return this.awaitRetry(key, { placeholder, w, h, draw, resolution: res });
    }
    if (painted === 'failed') return this.awaitRetry(key, { placeholder: null, w, h, draw, resolution: res });
    return this.store(key, new Texture({ source: this.ownSource(key, painted, res), label: key }), painted);
  }

  /** How much the page shrinks (or grows) the street: screen pixels per street unit, before the renderer's resolution. */
  setViewScale(scale: number): void {
    this.viewScale = scale;
    this.fitStreetRes();
  }

  /** The renderer's pixels per page pixel. */
  setRenderResolution(resolution: number): void {
    this.renderResolution = resolution;
    this.fitStreetRes();
  }

  /**
   * A new street factor drops the street pictures baked for the old one, and
   * forgets those still waiting for a canvas, which would come at the old one;
   * the street asks for them again every frame.
   */
  private fitStreetRes(): void {
    const next = streetResFor(this.viewScale * this.renderResolution);
    if (next === this.streetRes) return;
    this.streetRes = next;
    for (const key of [...this.cache.keys()]) if (isStreetKey(key)) this.drop(key);
    for (const key of [...this.pending.keys()]) if (isStreetKey(key)) this.pending.delete(key);
  }

  /** Queues a pre-bake of `key` for a frame with time to spare. */
  prewarm(key: string, thunk: () => void): void {
    if (this.cache.has(key) || this.warm.has(key)) return;
    this.warm.set(key, thunk);
  }

  /** Runs the oldest queued pre-bake, unless its key got baked meanwhile. */
  pump(): void {
    const first = this.warm.entries().next();
    if (first.done) return;
    const [key, thunk] = first.value;
    this.warm.delete(key);
    if (!this.cache.has(key)) thunk();
  }

  tick(now: number): void {
    this.clock = now;
  }

  /**
   * Retries pending bakes on canvases of their own, for at most a few
   * milliseconds a frame, backing off when canvases still cannot be had or
   * drawings still throw.
   */
  retryPending(now = this.host.now()): void {
    if (this.pending.size === 0 || now < this.pendingT) return;
    const start = this.host.now();
    let failed = false;
    for (const [key, entry] of this.pending) {
      if (this.host.now() - start >= RETRY_SLICE_MS) break;
      const painted = this.paintCanvas(key, entry.w, entry.h, entry.draw, entry.resolution, false);
      if (painted === 'no-canvas') {
        this.enforceBudget(true);
        this.pendingT = now + RETRY_BACKOFF_MS;
        return;
      }
      if (painted === 'failed') {
        failed = true;
        continue;
      }
      const source = this.ownSource(key, painted, entry.resolution);
      let texture = entry.placeholder;
      if (texture) {
        texture.source = source;
        texture.update();
      } else {
        texture = new Texture({ source, label: key });
      }
      this.pending.delete(key);
      this.store(key, texture, painted);
    }
    if (failed) this.pendingT = now + RETRY_BACKOFF_MS;
  }

  isPending(texture: Texture): boolean {
    return texture.source === Texture.EMPTY.source && texture.label?.startsWith(PENDING_PREFIX) === true;
  }

  /** Uploads the atlas pages drawn into since the last call. */
  flushAtlas(): void {
    for (const page of this.dirtyPages) page.source.update();
    this.dirtyPages.clear();
  }

  /** Copies a baked picture into another canvas; false, drawing nothing, when it is not ready. */
  drawTo(ctx: CanvasRenderingContext2D, texture: Texture, x: number, y: number, w: number, h: number): boolean {
    const source = texture.source;
    // A street picture's canvas is gone once its texture holds it.
    const canvas = source?.resource as ArtCanvas | undefined;
    if (!canvas?.width || this.isPending(texture) || texture === ArtBaker.MISSING || texture.width === 0) {
      return false;
    }
    const r = source.resolution || 1;
    const f = texture.frame;
    ctx.drawImage(canvas as unknown as CanvasImageSource, f.x * r, f.y * r, f.width * r, f.height * r, x, y, w, h);
    return true;
  }

  get megabytes(): number {
    return this.bytes / 1_000_000;
  }

  /** One line for the bug report's performance section. */
  stats(): string {
    let text = `${this.cache.size} hình ${Math.round(this.megabytes)}MB/${this.budgetMB}MB · đã nhả ${this.evicted}`;
    if (this.starved !== 0) text += ` · HẾT BỘ NHỚ ${this.starved} lần`;
    if (this.pending.size > 0) text += ` · chờ nướng ${this.pending.size}`;
    return text;
  }

  /** Frees an atlas cell: its bytes leave the count and a later picture may take it. */
  freeCell(slot: AtlasSlot): void {
    slot.page.packer.release(slot.cell);
    this.bytes -= slot.cell.w * slot.cell.h * 4;
  }

  /** The texture source of a picture on a canvas of its own; the street's pictures are shown nowhere else, so only their textures hold them. */
  private ownSource(key: string, canvas: ArtCanvas, res: number): TextureSource {
    return this.host.textureSource(canvas, res, { textureOnly: isStreetKey(key) });
  }

  private store(key: string, texture: Texture, canvas: ArtCanvas): Texture {
    this.cache.set(key, texture);
    this.keyOf.set(texture, key);
    this.lastUse.set(key, this.clock);
    this.bytes += canvas.width * canvas.height * 4;
    return texture;
  }

  private awaitRetry(key: string, entry: PendingBake): Texture {
    this.pending.set(key, entry);
    return entry.placeholder ?? ArtBaker.MISSING;
  }

  /** The texture of a picture packed into an atlas page, null when the atlas declines it. */
  private bakeInAtlas(key: string, w: number, h: number, draw: DrawFn, res: number): Texture | null | 'failed' {
    const pw = Math.ceil(w * res) + 2 * GUTTER;
    const ph = Math.ceil(h * res) + 2 * GUTTER;
    if (pw > ArtBaker.PAGE / 2 || ph > ArtBaker.PAGE / 2) return null;
    const slot = this.atlasSlot(pw, ph, res);
    if (!slot) return null;
    const { page, cell } = slot;
    const { ctx } = page;
    ctx.save();
    ctx.beginPath();
    ctx.rect(cell.x, cell.y, cell.w, cell.h);
    ctx.clip();
    ctx.clearRect(cell.x, cell.y, cell.w, cell.h);
    ctx.translate(cell.x + GUTTER, cell.y + GUTTER);
    const drawn = this.paint(ctx, key, w, h, draw, res, true);
    ctx.restore();
    if (!drawn) {
      this.freeCell(slot);
      return 'failed';
    }
    page.markDrawn(cell);
    this.dirtyPages.add(page);
    const frame = new Rectangle((cell.x + GUTTER) / res, (cell.y + GUTTER) / res, w, h);
    const texture = new Texture({ source: page.source, frame, label: key });
    this.atlased.set(texture, slot);
    this.cache.set(key, texture);
    this.keyOf.set(texture, key);
    this.lastUse.set(key, this.clock);
    return texture;
  }

  /** A cell on a page of exactly this resolution, opening a page while there are fewer than 16. */
  private atlasSlot(pw: number, ph: number, res: number): AtlasSlot | null {
    let list = this.pages.get(res);
    if (!list) {
      list = [];
      this.pages.set(res, list);
    }
    for (const page of list) {
      const cell = this.placeOn(page, pw, ph);
      if (cell) return { page, cell };
    }
    let count = 0;
    for (const pages of this.pages.values()) count += pages.length;
    if (count >= MAX_PAGES) return null;
    const page = AtlasPage.create(this.host, ArtBaker.PAGE, ArtBaker.PAGE, res, true);
    if (!page) return null;
    list.push(page);
    this.bytes += PAGE_BYTES;
    const cell = this.placeOn(page, pw, ph);
    return cell ? { page, cell } : null;
  }

  /** Places a cell; a reused free cell's bytes count again. */
  private placeOn(page: AtlasPage, pw: number, ph: number): Cell | null {
    const freeBefore = page.packer.freeArea;
    const cell = page.packer.place(pw, ph);
    this.bytes += (freeBefore - page.packer.freeArea) * 4;
    return cell;
  }

  private paintCanvas(key: string, w: number, h: number, draw: DrawFn, res: number, report: boolean): Painted {
    const opened = openCanvas(this.host, Math.ceil(w * res), Math.ceil(h * res), true);
    if (!opened) return 'no-canvas';
    if (this.paint(opened.ctx, key, w, h, draw, res, report)) return opened.canvas;
    releaseCanvas(opened.canvas);
    return 'failed';
  }

  /**
   * Runs a draw function in logical units. A drawing that throws is reported
   * (once per bake; retries stay quiet) and its picture is not used, so a
   * broken picture never stays cached.
   */
  private paint(
    ctx: CanvasRenderingContext2D,
    key: string,
    w: number,
    h: number,
    draw: DrawFn,
    res: number,
    report: boolean,
  ): boolean {
    ctx.scale(res, res);
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    try {
      draw(new RoughPainter(ctx, fnv1a(key)));
      return true;
    } catch (error) {
      if (report) console.error('art: lỗi vẽ', key, w, h, error);
      return false;
    }
  }
}

Object.assign(ArtBaker.prototype, bakerMemory, bakerPins, allFamilies);
