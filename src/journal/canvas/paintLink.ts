// One drawn link between two people in its style: the line (straight, an
// elbow or a faint curve), the mark of its kind (a heart, a coin marked
// "₫", an arrow toward the one introduced) and its label in a pill.

import { linkStyle } from '../journalModel';

export interface Point {
  x: number;
  y: number;
}

export interface LinkShape {
  /** The line's corners from one end to the other; a curve bends through `bend`. */
  path: Point[];
  bend?: Point;
  /** Drawn light and dashed, for links that only cross the layout. */
  faint?: boolean;
  /** Where the label (and the mark) sits; the middle of the path by default. */
  labelAt?: Point;
  /** The text shown; the link's own label by default. */
  text?: string;
}

const INTRODUCTION = 'giới thiệu';
const FAINT_ALPHA = 0.45;
const FAINT_DASH = [4, 5];
const LINE_W = 2.5;
const MARK_R = 6;
const ARROW = 7;
const PILL_H = 15;

function middle(path: Point[]): Point {
  const a = path[0];
  const b = path[path.length - 1];
  return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
}

function heart(ctx: CanvasRenderingContext2D, at: Point, colour: string): void {
  ctx.fillStyle = colour;
  ctx.font = '700 13px sans-serif';
  ctx.textAlign = 'center';
  ctx.fillText('♥', at.x, at.y + 5);
}

function coin(ctx: CanvasRenderingContext2D, at: Point, colour: string): void {
  ctx.beginPath();
  ctx.arc(at.x, at.y, MARK_R, 0, Math.PI * 2);
  ctx.fillStyle = '#f3c64b';
  ctx.fill();
  ctx.lineWidth = 1.5;
  ctx.strokeStyle = colour;
  ctx.stroke();
  ctx.fillStyle = colour;
  ctx.font = '700 9px sans-serif';
  ctx.textAlign = 'center';
  ctx.fillText('₫', at.x, at.y + 3);
}

/** An arrow head at the path's far end, pointing along its last stretch. */
function arrowHead(ctx: CanvasRenderingContext2D, path: Point[], colour: string, back: number): void {
  const to = path[path.length - 1];
  const from = path[path.length - 2];
  const angle = Math.atan2(to.y - from.y, to.x - from.x);
  const tip = { x: to.x - Math.cos(angle) * back, y: to.y - Math.sin(angle) * back };
  ctx.beginPath();
  ctx.moveTo(tip.x, tip.y);
  ctx.lineTo(tip.x - ARROW * Math.cos(angle - 0.45), tip.y - ARROW * Math.sin(angle - 0.45));
  ctx.lineTo(tip.x - ARROW * Math.cos(angle + 0.45), tip.y - ARROW * Math.sin(angle + 0.45));
  ctx.closePath();
  ctx.fillStyle = colour;
  ctx.fill();
}

/**
 * Paints a link labelled `label` along its shape; `endGap` keeps the arrow
 * head off the avatar it points at.
 */
export function paintLink(ctx: CanvasRenderingContext2D, label: string, shape: LinkShape, endGap = 0): void {
  const style = linkStyle(label);
  const { path } = shape;
  ctx.save();
  if (shape.faint) ctx.globalAlpha = FAINT_ALPHA;
  ctx.strokeStyle = style.colour;
  ctx.setLineDash(shape.faint ? FAINT_DASH : style.dash);
  ctx.lineWidth = LINE_W;
  ctx.lineJoin = 'round';
  ctx.beginPath();
  ctx.moveTo(path[0].x, path[0].y);
  if (shape.bend) ctx.quadraticCurveTo(shape.bend.x, shape.bend.y, path[path.length - 1].x, path[path.length - 1].y);
  else for (const p of path.slice(1)) ctx.lineTo(p.x, p.y);
  ctx.stroke();
  ctx.setLineDash([]);
  const at = shape.labelAt ?? middle(path);
  if (style.mark === 'arrow') arrowHead(ctx, shape.bend ? [shape.bend, path[path.length - 1]] : path, style.colour, endGap);
  const text = label === INTRODUCTION ? '' : (shape.text ?? label);
  ctx.font = '600 11px Mali, sans-serif';
  const w = text ? ctx.measureText(text).width + 8 : 0;
  const markAt = { x: at.x - w / 2 - (text ? MARK_R + 1 : 0), y: at.y };
  if (style.mark === 'heart') heart(ctx, markAt, style.colour);
  if (style.mark === 'coin') coin(ctx, markAt, style.colour);
  if (text) {
    ctx.fillStyle = '#fffdf6';
    ctx.fillRect(at.x - w / 2, at.y - PILL_H / 2 - 1, w, PILL_H);
    ctx.fillStyle = style.colour;
    ctx.font = '600 11px Mali, sans-serif';
    ctx.textAlign = 'center';
    ctx.fillText(text, at.x, at.y + 4);
  }
  ctx.restore();
}
