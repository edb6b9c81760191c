// Rounded-rectangle paths where the platform lacks them (older WebKit), with
// the standard call shape, so drawing code calls `roundRect` everywhere.

type Radius = number | DOMPointInit;
type Radii = Radius | Radius[];

/** The path calls a rounded rectangle is traced with. */
export interface RoundRectPath {
  moveTo(x: number, y: number): void;
  lineTo(x: number, y: number): void;
  arc(x: number, y: number, radius: number, start: number, end: number): void;
  closePath(): void;
}

/** A corner radius; a point's x stands for its (circular) corner. */
function radiusOf(radius: Radius | undefined): number {
  if (radius === undefined) return 0;
  const value = typeof radius === 'number' ? radius : (radius.x ?? 0);
  return Number.isFinite(value) ? value : 0;
}

/** Top-left, top-right, bottom-right, bottom-left, from the standard's one to four radii. */
function cornerRadii(radii: Radii): [number, number, number, number] {
  const list = (Array.isArray(radii) ? radii : [radii]).map(radiusOf);
  switch (list.length) {
    case 0:
      return [0, 0, 0, 0];
    case 1:
      return [list[0], list[0], list[0], list[0]];
    case 2:
      return [list[0], list[1], list[0], list[1]];
    case 3:
      return [list[0], list[1], list[2], list[1]];
    default:
      return [list[0], list[1], list[2], list[3]];
  }
}

/** Traces a closed rectangle clockwise from its top-left, with circular corners. */
export function roundRect(path: RoundRectPath, x: number, y: number, w: number, h: number, radii: Radii = 0): void {
  const left = Math.min(x, x + w);
  const top = Math.min(y, y + h);
  const width = Math.abs(w);
  const height = Math.abs(h);
  const limit = Math.min(width, height) / 2;
  const [tl, tr, br, bl] = cornerRadii(radii).map((r) => Math.min(limit, Math.max(0, r)));
  const right = left + width;
  const bottom = top + height;
  const quarter = Math.PI / 2;
  path.moveTo(left + tl, top);
  path.lineTo(right - tr, top);
  path.arc(right - tr, top + tr, tr, -quarter, 0);
  path.lineTo(right, bottom - br);
  path.arc(right - br, bottom - br, br, 0, quarter);
  path.lineTo(left + bl, bottom);
  path.arc(left + bl, bottom - bl, bl, quarter, Math.PI);
  path.lineTo(left, top + tl);
  path.arc(left + tl, top + tl, tl, Math.PI, Math.PI + quarter);
  path.closePath();
}

/** Gives `roundRect` to the 2D contexts and the path type that lack it. */
export function provideRoundRect(): void {
  const owners = [globalThis.CanvasRenderingContext2D, globalThis.OffscreenCanvasRenderingContext2D, globalThis.Path2D];
  for (const owner of owners) {
    const prototype = owner?.prototype as { roundRect?: unknown } | undefined;
    if (!prototype || typeof prototype.roundRect === 'function') continue;
    prototype.roundRect = function (this: RoundRectPath, x: number, y: number, w: number, h: number, radii?: Radii) {
      roundRect(this, x, y, w, h, radii);
    };
  }
}
