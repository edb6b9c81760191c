import { Rectangle, Texture, TextStyle } from 'pixi.js';
import { releaseCanvas, type ArtHost } from '../ArtHost';
import { AtlasPage } from '../AtlasPage';
import { canvasTexture } from '../display';
import type { Cell } from '../ShelfPacker';
import { isPlainText, isTintableStyle, styleSignature } from './labelStyle';
import type { RemakeSprite } from './RemakeSprite';
import { canvasTextPainter, type TextPainter } from './TextPainter';

/** Paints a label in logical units. */
export type LabelDraw = (ctx: CanvasRenderingContext2D) => void;

export interface LabelAtlasStats {
  pages: number;
  entries: number;
  live: number;
  bakes: number;
  compactions: number;
  fixedPages: number;
  usedMB: number;
  /** The twelve largest entries: [key cut to 40 characters, width, height], largest first. */
  big: Array<[string, number, number]>;
  mb: number;
}

const PAGE_W = 1024;
const FIXED_PAGE_W = 512;
const PAGE_H = 256;
const FIRST_LIMIT = 8;
const MOST_PAGES = 16;
const GUTTER = 2;
const WHITE = 0xffffff;

/**
 * Shared pages of text labels, baked once per distinct text and style. When
 * the pages are full it wipes them and re-bakes only the labels of live
 * `RemakeSprite`s, so whatever may outlive a compaction is shown through one.
 * Boxes and tails are fixed entries on pages of their own, never wiped.
 */
export class LabelAtlas {
  readonly resolution: number;
  pages: AtlasPage[] = [];
  cache = new Map<string, Texture>();
  dirty = new Set<AtlasPage>();
  live = new Set<RemakeSprite>();
  bakes = 0;
  compactions = 0;
  fixedPages: AtlasPage[] = [];
  fixedCache = new Map<string, Texture>();
  limit = FIRST_LIMIT;
  compacting = false;
  private readonly host: ArtHost;
  private readonly painter: TextPainter;

  constructor(host: ArtHost, resolution: number, painter: TextPainter = canvasTextPainter) {
    this.host = host;
    this.resolution = resolution;
    this.painter = painter;
  }

  /** The texture of a label of logical size w × h, painted by `draw` on first request. */
  get(key: string, w: number, h: number, draw: LabelDraw, fixed = false, grow = false): Texture {
    const cache = fixed ? this.fixedCache : this.cache;
    const hit = cache.get(key);
    if (hit) return hit;
    if (!(w > 0) || !(h > 0)) return Texture.EMPTY;
    const r = this.resolution;
    const cw = Math.ceil(w * r) + 2 * GUTTER;
    const ch = Math.ceil(h * r) + 2 * GUTTER;
    const pageW = fixed ? FIXED_PAGE_W : PAGE_W;
    if (cw > pageW || ch > PAGE_H) return this.single(key, w, h, draw, cache);
    const pages = fixed ? this.fixedPages : this.pages;

    let room = this.findRoom(pages, cw, ch);
    if (!room && !fixed) {
      if (pages.length >= this.limit && !this.compacting) {
        if (!grow) {
          this.compact();
          return this.get(key, w, h, draw, false, true);
        }
        this.limit = Math.min(MOST_PAGES, this.limit + 1);
      }
      if (pages.length >= MOST_PAGES) return this.single(key, w, h, draw, cache);
    }
    if (!room) {
      const page = AtlasPage.create(this.host, pageW, PAGE_H, r, false);
      const cell = page?.packer.place(cw, ch);
      if (!page || !cell) return this.single(key, w, h, draw, cache);
      pages.push(page);
      room = { page, cell };
    }

    const { page, cell } = room;
    const { ctx } = page;
    ctx.save();
    ctx.clearRect(cell.x, cell.y, cell.w, cell.h);
    ctx.translate(cell.x + GUTTER, cell.y + GUTTER);
    ctx.scale(r, r);
    draw(ctx);
    ctx.restore();
    page.markDrawn(cell);
    this.dirty.add(page);
    this.bakes++;
    const frame = new Rectangle((cell.x + GUTTER) / r, (cell.y + GUTTER) / r, w, h);
    const texture = new Texture({ source: page.source, frame, label: key });
    cache.set(key, texture);
    return texture;
  }

  /** A label on a canvas of its own; the empty texture, uncached, when no canvas can be had. */
  single(key: string, w: number, h: number, draw: LabelDraw, cache: Map<string, Texture>): Texture {
    const texture = canvasTexture(w, h, this.resolution, draw, this.host, key);
    if (texture !== Texture.EMPTY) cache.set(key, texture);
    return texture;
  }

  /** Forgets a label, so that its next request bakes it again. */
  forget(key: string): void {
    this.cache.delete(key);
  }

  /** Wipes the label pages and re-bakes what live sprites show; the fixed pages stay. */
  compact(): void {
    this.compacting = true;
    this.compactions++;
    try {
      this.cache.clear();
      for (const page of this.pages) {
        page.wipe();
        this.dirty.add(page);
      }
      for (const sprite of this.live) sprite.refresh();
    } finally {
      this.compacting = false;
    }
  }

  /** Uploads the pages drawn into since the last call; once per frame. */
  flush(): void {
    for (const page of this.dirty) page.source.update();
    this.dirty.clear();
  }

  /**
   * The label of a text in a style, with the tint to show it in: a plain
   * coloured style is baked in white and tinted, so one picture serves all colours.
   */
  labelTexture(text: string, style: TextStyle): { texture: Texture; tint: number } {
    const tintable = isTintableStyle(style) && isPlainText(text);
    const tint = tintable ? (style._fill?.color ?? WHITE) : WHITE;
    if (text === '') return { texture: Texture.EMPTY, tint };
    // A tintable signature leaves the fill out, so the style and its white copy share the key.
    const key = `t|${text}|${styleSignature(style, tintable)}`;
    const hit = this.cache.get(key);
    if (hit) return { texture: hit, tint };
    try {
      const r = this.resolution;
      const picture = this.painter.render(text, tintable ? whiteCopy(style) : style, r);
      const texture = this.get(key, picture.width / r, picture.height / r, (ctx) => {
        ctx.drawImage(picture.canvas, picture.x, picture.y, picture.width, picture.height, 0, 0, picture.width / r, picture.height / r);
      });
      releaseCanvas(picture.canvas);
      return { texture, tint };
    } catch (error) {
      console.warn('nhãn: không nướng được', text, error);
      return { texture: Texture.EMPTY, tint };
    }
  }

  /** Measures a text in a style, in logical pixels. */
  measure(text: string, style: TextStyle): { width: number; height: number } {
    return this.painter.measure(text, style);
  }

  stats(): LabelAtlasStats {
    const r2 = this.resolution * this.resolution;
    let used = 0;
    const sizes: Array<[string, number, number]> = [];
    for (const [key, texture] of this.cache) {
      used += texture.frame.width * texture.frame.height * r2 * 4;
      sizes.push([key.slice(0, 40), texture.frame.width, texture.frame.height]);
    }
    sizes.sort((a, b) => b[1] * b[2] - a[1] * a[2]);
    let pageBytes = 0;
    for (const page of [...this.pages, ...this.fixedPages]) pageBytes += page.width * page.height * 4;
    return {
      pages: this.pages.length,
      entries: this.cache.size,
      live: this.live.size,
      bakes: this.bakes,
      compactions: this.compactions,
      fixedPages: this.fixedPages.length,
      usedMB: used / 1_000_000,
      big: sizes.slice(0, 12).map(([key, w, h]) => [key, Math.round(w), Math.round(h)]),
      mb: pageBytes / 1_000_000,
    };
  }

  private findRoom(pages: AtlasPage[], cw: number, ch: number): { page: AtlasPage; cell: Cell } | null {
    for (const page of pages) {
      const cell = page.packer.place(cw, ch);
      if (cell) return { page, cell };
    }
    return null;
  }
}

/** The style with a white fill, for baking a label that is tinted when shown. */
function whiteCopy(style: TextStyle): TextStyle {
  const copy = style.clone();
  copy.fill = WHITE;
  return copy;
}
