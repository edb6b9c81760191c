import { Container, Graphics, Sprite, type Texture } from 'pixi.js';
import { bakedText, hexColor, type ArtBaker, type RoughPainter } from '../../art';
import { fitWidth } from '../panels';
import { uiColours, uiText } from '../../ui';
import { titleTexts } from './texts';

/** The banner's design size and the margin its picture has around it. */
export const BANNER_W = 860;
export const BANNER_H = 400;
const MARGIN = 24;
const BANNER_KEY = 'title-logo';
const CREAM = 0xfff1d6;
const RED = 0xd9544d;
const ROD = 0xa96f38;
const STRIPES = 12;
const SCALLOP_DIP = 158;
const AWNING_BOTTOM = 124;
const SHADOW = 'rgba(58,42,28,0.25)';

const plate = 'M14 114 L846 112 L854 390 Q430 406 8 388 Z';

function awning(): string {
  const w = 872 / STRIPES;
  let d = `M-6 30 Q430 8 866 30 L872 ${AWNING_BOTTOM}`;
  for (let i = 0; i < STRIPES; i++) {
    const x = 872 - i * w;
    d += ` Q${x - w / 2} ${SCALLOP_DIP} ${x - w} ${AWNING_BOTTOM}`;
  }
  return `${d} L-6 30 Z`;
}

/** The top of the awning at x: it arches up over the middle. */
function awningTop(x: number): number {
  const u = (x + 6) / 872;
  return 30 - 44 * u * (1 - u) + 3;
}

/** One red stripe: its top follows the arch, its sides lean out by 3 % of their distance from the centre. */
function stripe(i: number): string {
  const w = 872 / STRIPES;
  const x0 = -6 + i * w;
  const x1 = x0 + w;
  const lean = (x: number) => x + 0.03 * (x - 430);
  const b0 = lean(x0) + 6;
  const b1 = lean(x1) + 6;
  return `M${x0} ${awningTop(x0)} L${x1} ${awningTop(x1)} L${b1} ${AWNING_BOTTOM} Q${(b0 + b1) / 2} ${SCALLOP_DIP} ${b0} ${AWNING_BOTTOM} Z`;
}

function paintBanner(p: RoughPainter): void {
  const { ctx } = p;
  ctx.translate(MARGIN, MARGIN);
  const shapes = [new Path2D(plate), new Path2D(awning())];
  ctx.save();
  ctx.translate(0, 12);
  ctx.lineJoin = 'round';
  for (const shape of shapes) {
    ctx.strokeStyle = SHADOW;
    ctx.fillStyle = SHADOW;
    ctx.lineWidth = 22;
    ctx.stroke(shape);
    ctx.fill(shape);
  }
  ctx.restore();
  for (const shape of shapes) {
    ctx.strokeStyle = hexColor(0xffffff);
    ctx.fillStyle = hexColor(0xffffff);
    ctx.lineWidth = 24;
    ctx.stroke(shape);
    ctx.fill(shape);
  }
  p.path(plate, { fill: CREAM, shade: false, w: 3 });
  p.path(awning(), { fill: 0xffffff, shade: false, w: 3 });
  for (let i = 0; i < STRIPES; i += 2) p.path(stripe(i), { fill: RED, gap: 9, stroke: null });
  p.path(awning(), { w: 3 });
  p.path('M-6 30 Q430 8 866 30', { stroke: ROD, w: 9 });
}

/** The banner's picture, painted once per page. */
export function bannerTexture(art: ArtBaker): Texture {
  return art.bake(BANNER_KEY, BANNER_W + 2 * MARGIN, BANNER_H + 2 * MARGIN, paintBanner, 2);
}

/** An eight-point star of outer radius r in paper colour with an ink outline. */
function star(r: number): Graphics {
  const points: number[] = [];
  for (let i = 0; i < 16; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 8;
    const d = i % 2 === 0 ? r : 0.3 * r;
    points.push(d * Math.cos(a), d * Math.sin(a));
  }
  return new Graphics().poly(points).fill(uiColours.paper).stroke({ width: 4, color: uiColours.ink, join: 'round' });
}

const STARS: ReadonlyArray<readonly [r: number, x: number, y: number]> = [
  [20, 742, 250],
  [15, 900, 284],
  [11, 850, 214],
  [14, 40, 160],
];

export interface Banner {
  logoBody: Container;
  fan: Sprite;
  sparkles: Graphics[];
}

/** The banner with the game's name, its tagline, a fan of tickets and four stars; pivoted at its centre. */
export function buildBanner(art: ArtBaker): Banner {
  const logoBody = new Container();
  logoBody.pivot.set(BANNER_W / 2, BANNER_H / 2);
  const picture = new Sprite(bannerTexture(art));
  picture.position.set(-MARGIN, -MARGIN);
  const name = (fill: number, stroke: number, width: number, dy: number) => {
    const text = bakedText(titleTexts.name, { ...uiText(100, '700', fill), stroke: { color: stroke, width, join: 'round' } });
    text.anchor.set(0.5);
    fitWidth(text, 640);
    text.position.set(386, 246 + dy);
    return text;
  };
  const tagline = bakedText(titleTexts.tagline, uiText(34, '600', uiColours.brown));
  tagline.anchor.set(0.5);
  tagline.position.set(386, 340);
  const fan = new Sprite(art.ticketFan(5));
  fan.anchor.set(0.5, 0.886);
  fan.scale.set(2.1);
  fan.position.set(830, 406);
  const sparkles = STARS.map(([r, x, y]) => {
    const s = star(r);
    s.position.set(x, y);
    return s;
  });
  logoBody.addChild(picture, name(uiColours.ink, uiColours.ink, 18, 8), name(RED, uiColours.paper, 5, 0), tagline, fan, ...sparkles);
  return { logoBody, fan, sparkles };
}
