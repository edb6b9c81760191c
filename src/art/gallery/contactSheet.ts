import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../ArtBaker';

/** One picture of the gallery: how it is asked for. */
export type GalleryAsk = (art: ArtBaker) => Texture;

/** A picture drawn under a gallery picture as the views would (the wheels of a vehicle): its centre in the picture's units. */
export interface GalleryUnder {
  ask: GalleryAsk;
  x: number;
  y: number;
}

/** A picture of the gallery, optionally shown over the pictures a view puts under it. */
export type GalleryEntry = GalleryAsk | { ask: GalleryAsk; under: GalleryUnder[] };

/** A page of the gallery: pictures of a kind, shown in cells of one size. */
export interface GallerySection {
  title: string;
  /** Largest drawn size of a picture in its cell, in sheet pixels. */
  cell: number;
  asks: GalleryEntry[];
}

/** What one picture came to: its key, logical size and the pixels with ink on them. */
export interface GalleryPicture {
  key: string;
  width: number;
  height: number;
  inked: number;
}

export interface ContactSheet {
  title: string;
  canvas: HTMLCanvasElement;
  pictures: GalleryPicture[];
}

const COLUMNS = 8;
const LABEL_H = 26;
const PAD = 10;
const TITLE_H = 40;

/** Pixels of a picture that are not fully transparent, copied at its own size. */
function inkedPixels(art: ArtBaker, texture: Texture): number {
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.ceil(texture.width));
  canvas.height = Math.max(1, Math.ceil(texture.height));
  const ctx = canvas.getContext('2d')!;
  if (!art.drawTo(ctx, texture, 0, 0, canvas.width, canvas.height)) return 0;
  const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
  let inked = 0;
  for (let i = 3; i < data.length; i += 4) if (data[i] > 0) inked++;
  return inked;
}

/** Splits a key into lines that fit a cell, at its hyphens where it can. */
function labelLines(ctx: CanvasRenderingContext2D, text: string, width: number): string[] {
  const lines: string[] = [];
  let line = '';
  for (const part of text.split(/(?<=[-|,])/)) {
    if (line && ctx.measureText(line + part).width > width) {
      lines.push(line);
      line = '';
    }
    line += part;
  }
  if (line) lines.push(line);
  return lines.slice(0, 2);
}

/**
 * Bakes every picture of a section and lays them out on one sheet, each
 * scaled into its cell on a checked ground (so a blank picture shows as
 * blank) with its key written under it.
 */
export function contactSheet(art: ArtBaker, section: GallerySection): ContactSheet {
  const entries = section.asks.map((entry) => (typeof entry === 'function' ? { ask: entry, under: [] } : entry));
  const textures = entries.map((entry) => entry.ask(art));
  const pictures = textures.map((texture) => ({
    key: art.keyOf.get(texture) ?? texture.label ?? '',
    width: texture.width,
    height: texture.height,
    inked: inkedPixels(art, texture),
  }));
  const cell = section.cell;
  const columns = Math.min(COLUMNS, textures.length);
  const rows = Math.ceil(textures.length / COLUMNS);
  const canvas = document.createElement('canvas');
  canvas.width = PAD + columns * (cell + PAD);
  canvas.height = TITLE_H + rows * (cell + LABEL_H + PAD) + PAD;
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = '#fbf7ee';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = '#2b211b';
  ctx.font = 'bold 24px sans-serif';
  ctx.fillText(section.title, PAD, 28);
  ctx.font = '12px sans-serif';
  textures.forEach((texture, i) => {
    const x = PAD + (i % COLUMNS) * (cell + PAD);
    const y = TITLE_H + Math.floor(i / COLUMNS) * (cell + LABEL_H + PAD);
    ctx.fillStyle = '#e9e1d0';
    ctx.fillRect(x, y, cell, cell);
    const scale = Math.min(cell / Math.max(1, texture.width), cell / Math.max(1, texture.height));
    const w = texture.width * scale;
    const h = texture.height * scale;
    const left = x + (cell - w) / 2;
    const top = y + cell - h;
    for (const under of entries[i].under) {
      const part = under.ask(art);
      const pw = part.width * scale;
      const ph = part.height * scale;
      art.drawTo(ctx, part, left + under.x * scale - pw / 2, top + under.y * scale - ph / 2, pw, ph);
    }
    art.drawTo(ctx, texture, left, top, w, h);
    ctx.fillStyle = pictures[i].inked > 0 ? '#2b211b' : '#d00000';
    labelLines(ctx, pictures[i].key, cell).forEach((line, k) => ctx.fillText(line, x, y + cell + 12 + 12 * k));
  });
  return { title: section.title, canvas, pictures };
}
