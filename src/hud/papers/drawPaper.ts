import { layoutPaper, STAMP_AT, type PaperLayout, type PaperSpec, type PaperText } from './paperLayout';

const SIDE = 1080;
const GOLD = '#c9a24a';
const ARROW = '#e0b354';
const FACES = ["700 40px 'Baloo 2'", '700 40px Mali', '600 40px Mali'];

async function fontsLoaded(): Promise<void> {
  try {
    await Promise.all(FACES.map((face) => document.fonts.load(face)));
  } catch {
    // A face that does not load is drawn with the fallback.
  }
}

function write(ctx: CanvasRenderingContext2D, text: PaperText): void {
  ctx.font = text.font;
  ctx.fillStyle = text.colour;
  ctx.textAlign = text.align;
  ctx.textBaseline = text.middle ? 'middle' : 'alphabetic';
  ctx.fillText(text.text, text.x, text.y);
}

function sheet(ctx: CanvasRenderingContext2D): void {
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, SIDE, SIDE);
  const paper = ctx.createLinearGradient(0, 44, 0, 864);
  paper.addColorStop(0, '#fffdf6');
  paper.addColorStop(1, '#fbf1dc');
  ctx.beginPath();
  ctx.roundRect(60, 44, 960, 820, 28);
  ctx.fillStyle = paper;
  ctx.fill();
  ctx.lineWidth = 8;
  ctx.strokeStyle = GOLD;
  ctx.stroke();
  ctx.beginPath();
  ctx.roundRect(78, 62, 924, 784, 18);
  ctx.lineWidth = 3;
  ctx.stroke();
  ctx.fillStyle = GOLD;
  for (const [x, y] of [[78, 62], [1002, 62], [78, 846], [1002, 846]]) {
    ctx.beginPath();
    ctx.arc(x, y, 10, 0, Math.PI * 2);
    ctx.fill();
  }
}

function chain(ctx: CanvasRenderingContext2D, layout: PaperLayout): void {
  layout.chain.forEach((box, i) => {
    ctx.beginPath();
    ctx.roundRect(box.x, box.y, box.w, 86, 16);
    ctx.fillStyle = box.last ? '#fbe3de' : '#fff6e2';
    ctx.fill();
    ctx.lineWidth = 3;
    ctx.strokeStyle = box.last ? '#d9544d' : ARROW;
    ctx.stroke();
    for (const line of box.lines) write(ctx, line);
    const next = layout.chain[i + 1];
    if (!next) return;
    const y = box.y + 43;
    const from = box.x + box.w + 4;
    const to = next.x - 4;
    ctx.lineWidth = 4;
    ctx.strokeStyle = ARROW;
    ctx.beginPath();
    ctx.moveTo(from, y);
    ctx.lineTo(to - 8, y);
    ctx.stroke();
    ctx.fillStyle = ARROW;
    ctx.beginPath();
    ctx.moveTo(to, y);
    ctx.lineTo(to - 12, y - 8);
    ctx.lineTo(to - 12, y + 8);
    ctx.closePath();
    ctx.fill();
  });
}

function stamp(ctx: CanvasRenderingContext2D, layout: PaperLayout): void {
  if (layout.stamp.length === 0) return;
  ctx.save();
  ctx.translate(STAMP_AT.x, STAMP_AT.y);
  ctx.rotate(STAMP_AT.turn);
  ctx.strokeStyle = '#d9544d';
  ctx.lineWidth = 7;
  ctx.beginPath();
  ctx.arc(0, 0, 60, 0, Math.PI * 2);
  ctx.stroke();
  ctx.lineWidth = 3;
  ctx.beginPath();
  ctx.arc(0, 0, 47, 0, Math.PI * 2);
  ctx.stroke();
  for (const line of layout.stamp) write(ctx, line);
  ctx.restore();
}

/** Draws a paper document on a 1080 × 1080 canvas once the fonts are in; blank without a 2D context. */
export async function drawPaper(spec: PaperSpec): Promise<HTMLCanvasElement> {
  const canvas = document.createElement('canvas');
  canvas.width = SIDE;
  canvas.height = SIDE;
  const ctx = canvas.getContext('2d');
  if (!ctx) return canvas;
  await fontsLoaded();
  const measure = (text: string, font: string) => {
    ctx.font = font;
    return ctx.measureText(text).width;
  };
  const layout = layoutPaper(spec, measure);
  sheet(ctx);
  for (const text of layout.texts) write(ctx, text);
  ctx.setLineDash([14, 10]);
  ctx.lineWidth = 4;
  ctx.strokeStyle = GOLD;
  ctx.beginPath();
  ctx.moveTo(200, layout.ruleY);
  ctx.lineTo(880, layout.ruleY);
  ctx.stroke();
  ctx.setLineDash([]);
  chain(ctx, layout);
  stamp(ctx, layout);
  return canvas;
}
