// A development page of the stall acts: every act of every kind forced
// through whole runs at tiers 1 to 4, dry and in rain, on a real rig with the
// real baker, and one contact sheet per kind with each act caught mid-run
// in front of its stall. The browser runner saves the sheets under
// build/browser-shots/ for a look after a change.

import { Application, Container, Graphics, RenderTexture, Sprite, Text, type Renderer, type Texture } from 'pixi.js';
import { ArtBaker, bodyFont, browserArtHost } from '../../../art';
import { stallCatalog, tierDef } from '../../../content';
import { defaultWorldConfig, type Look } from '../../../shared';
import { Rig } from '../../../figures';
import { type Act, type ActContext, ActPlayer, actsFor } from '../../../acts';

export interface ActSheet {
  title: string;
  png: string;
}

export const ACT_KINDS = ['veso', 'cavien', 'bapxao', 'banhtrangtron', 'banhmi', 'caphe', 'nuocmia', 'che', 'xoi', 'comtron', 'comtam', 'phobo'];

const COLUMNS = 6;
/** A cell's window of the world round its figure, in world pixels. */
const CELL_W = 360;
const CELL_H = 330;
const CELL_ABOVE = 290;
const CELL_SCALE = 0.6;
/** The figure stands this far into its cell. */
const FIGURE_X = 150;
const CAPTION_H = 52;
const HEADER_H = 52;
const SHEET_W = Math.round(COLUMNS * CELL_W * CELL_SCALE);
/** The run is caught at this share of its length. */
const CAUGHT_AT = 0.55;
/** The frame step while a cell's act is stepped to the moment it is caught. */
const FRAME = 0.1;
/** The step of the full runs: coarse, as they are there to find faults, not to be looked at. */
const RUN_DT = 0.25;
const STAND_LEVELS = ['cabinet', 'umbrella', 'agency', 'tower'] as const;
const SMALL_STALL = 0.6;
const STAND_SCALE = 0.68;
const BIG_FRONT_SQUASH = 78 / 138;
/** A big stall's back stands this far behind the row, as in the street. */
const BACK_DEPTH = 200;

const cook: Look = { shirt: 0xf08a2e, pants: 0x3c3a38, head: 'nonla', accent: 0xffffff, top: 'apron' };
const seller: Look = { shirt: 0x2f3b5c, pants: 0x2f3b4c, head: 'hairNeat', accent: 0xd9544d, top: 'vest' };

/** The stall (or the ticket stand) at a cell's counter, bottom on the row's base line: picture, scales and depth below it. */
function stallPictures(art: ArtBaker, kind: string, tier: number): Array<[Texture, number, number, number]> {
  if (kind === 'veso') return [[art.lottery(STAND_LEVELS[tier - 1], 'all'), STAND_SCALE, STAND_SCALE, 0]];
  const look = stallCatalog.get(kind);
  const stage = tierDef(tier).art;
  if (stage !== 'shop' && stage !== 'building') return [[art.stallStage(look, stage), SMALL_STALL, SMALL_STALL, 0]];
  const back = art.stallStage(look, stage, 'back');
  const s = 500 / back.width;
  return [
    [back, s, s, BACK_DEPTH],
    [art.stallStage(look, stage, 'front'), s, s * BIG_FRONT_SQUASH, 0],
  ];
}

/** What a cell shows: the act, its tier, its weather and hour. */
interface CellPlan {
  act: Act;
  tier: number;
  rain: number;
  hour: number;
}

function planOf(act: Act, i: number): CellPlan {
  return {
    act,
    tier: Math.max(act.minTier ?? 1, 1 + (i % 4)),
    rain: act.weather === 'rain' ? 0.8 : 0,
    hour: act.hours ? (act.hours[0] + act.hours[1]) / 2 : 12,
  };
}

/** One figure at its stall in a window of the world, with a player of its own. */
class ActCell {
  readonly root = new Container();
  readonly world = new Container();
  readonly depth = new Container({ sortableChildren: true });
  readonly rig: Rig;
  readonly player: ActPlayer;
  readonly ctx: ActContext;

  constructor(art: ArtBaker, kind: string, plan: CellPlan) {
    const cfg = defaultWorldConfig;
    const stand = kind === 'veso';
    const x = FIGURE_X;
    const counterX = stand ? x + 120 : x + 40;
    const y = stand ? cfg.stallY + 16 : cfg.stallY - 14;
    this.rig = new Rig(art, stand ? seller : cook);
    this.rig.scale.set(0.72);
    this.rig.position.set(x, y);
    this.rig.zIndex = y;
    for (const [texture, sx, sy, behind] of stallPictures(art, kind, plan.tier)) {
      const sprite = new Sprite(texture);
      sprite.anchor.set(0.5, 1);
      sprite.scale.set(sx, sy);
      sprite.position.set(counterX, cfg.stallY);
      sprite.zIndex = cfg.stallY - behind;
      this.depth.addChild(sprite);
    }
    this.depth.addChild(this.rig);
    this.player = new ActPlayer(this.depth);
    this.ctx = {
      rig: this.rig,
      art,
      x,
      y,
      dir: 1,
      counterX,
      counterTop: cfg.stallY - 118,
      counterW: 200,
      tier: plan.tier,
      hour: plan.hour,
      rain: plan.rain,
    };
    const ground = new Graphics().rect(0, cfg.stallY - 30, CELL_W, CELL_H).fill(0xf2d9b3);
    this.world.addChild(ground, this.depth);
    this.world.position.set(0, -(cfg.stallY - CELL_ABOVE) * CELL_SCALE);
    this.world.scale.set(CELL_SCALE);
    this.root.addChild(this.world);
  }

  /** Forces the act and steps it to the moment the sheet catches it. */
  catch(kind: string, act: Act): string | null {
    this.player.force = act.id;
    let line: string | null = null;
    for (let guard = 0; guard < 100; guard++) {
      Rig.tick(FRAME);
      this.rig.pose('stand', guard * FRAME);
      this.player.update(kind, true, FRAME, this.ctx);
      line = this.player.line ?? line;
      if (this.player.cur !== act || this.player.t >= CAUGHT_AT * act.dur) break;
    }
    return line;
  }
}

function caption(text: string, size: number, weight: '600' | '700', colour: number): Text {
  return new Text({ text, style: { fontFamily: bodyFont, fontSize: size, fontWeight: weight, fill: colour, wordWrap: true, wordWrapWidth: CELL_W * CELL_SCALE - 8 } });
}

/** A cell's window of the world rendered into a texture of its own, which clips it. */
function snapshot(renderer: Renderer, cell: ActCell): Sprite {
  const texture = RenderTexture.create({ width: Math.round(CELL_W * CELL_SCALE), height: Math.round(CELL_H * CELL_SCALE) });
  renderer.render({ container: cell.world, target: texture, clear: true });
  return new Sprite(texture);
}

/** One kind's sheet: a grid of its acts caught mid-run, with their ids, tiers and lines. */
function kindSheet(art: ArtBaker, renderer: Renderer, kind: string): Container {
  const sheet = new Container();
  const acts = actsFor(kind);
  const rows = Math.ceil(acts.length / COLUMNS);
  const background = new Graphics().rect(0, 0, SHEET_W, HEADER_H + rows * (CELL_H * CELL_SCALE + CAPTION_H)).fill(0xf6efdd);
  const heading = new Text({ text: `Tiết mục quầy "${kind}": ${acts.length} tiết mục`, style: { fontFamily: bodyFont, fontSize: 30, fontWeight: '700', fill: 0x5a4632 } });
  heading.position.set(14, 8);
  sheet.addChild(background, heading);
  acts.forEach((act, i) => {
    const plan = planOf(act, i);
    const cell = new ActCell(art, kind, plan);
    const line = cell.catch(kind, act);
    art.flushAtlas();
    const shot = new Container();
    shot.position.set((i % COLUMNS) * CELL_W * CELL_SCALE, HEADER_H + Math.floor(i / COLUMNS) * (CELL_H * CELL_SCALE + CAPTION_H));
    const label = caption(`${act.id} · nấc ${plan.tier}${plan.rain > 0 ? ' · mưa' : ''}`, 13, '700', 0x5a4632);
    label.position.set(4, CELL_H * CELL_SCALE + 1);
    const said = caption(line ? `“${line}”` : '', 12, '600', 0x9a3b28);
    said.position.set(4, CELL_H * CELL_SCALE + 17);
    shot.addChild(snapshot(renderer, cell), label, said);
    sheet.addChild(shot);
    cell.root.destroy({ children: true });
  });
  return sheet;
}

/**
 * Plays every act of the kinds through whole runs at tiers 1 to 4, dry and
 * in rain, one figure per kind and condition, and answers the faults: an
 * act that throws is logged "stallact" by the player and ended.
 */
function runEveryAct(art: ArtBaker, kinds: readonly string[]): string[] {
  const failed: string[] = [];
  const log = console.error;
  console.error = (...args: unknown[]) => {
    if (args[0] === 'stallact') failed.push(`${String(args[1])}: ${String(args[2])}`);
    log(...args);
  };
  try {
    for (const kind of kinds) {
      const acts = actsFor(kind);
      for (const tier of [1, 2, 3, 4]) {
        for (const rain of [0, 0.8]) {
          const cell = new ActCell(art, kind, { act: acts[0], tier, rain, hour: 12 });
          for (const act of acts) {
            cell.ctx.hour = planOf(act, 0).hour;
            cell.player.update(kind, false, RUN_DT, cell.ctx);
            cell.player.force = act.id;
            for (let t = 0; t <= act.dur; t += RUN_DT) {
              Rig.tick(RUN_DT);
              cell.player.update(kind, true, RUN_DT, cell.ctx);
            }
          }
          cell.root.destroy({ children: true });
        }
      }
    }
  } finally {
    console.error = log;
  }
  return failed;
}

/** Runs in a page: plays every act of the kinds and renders one contact sheet per kind. */
export async function drawActSheets(kinds: readonly string[] = ACT_KINDS): Promise<{ sheets: ActSheet[]; failed: string[] }> {
  const app = new Application();
  // No antialiasing: the sheets are read back from a software renderer.
  await app.init({ width: SHEET_W, height: 1600, background: 0xf6efdd, antialias: false, preference: 'webgl', preserveDrawingBuffer: true });
  document.body.appendChild(app.canvas);
  let clock = 0;
  Rig.now = () => (clock += FRAME);
  const art = new ArtBaker(browserArtHost);
  const failed = runEveryAct(art, kinds);
  const sheets: ActSheet[] = [];
  for (const kind of kinds.filter((k) => actsFor(k).length > 0)) {
    // The full runs have baked every picture the acts ask for by now.
    const sheet = kindSheet(art, app.renderer, kind);
    app.renderer.resize(SHEET_W, Math.ceil(sheet.height));
    app.renderer.render(sheet);
    sheets.push({ title: kind, png: app.canvas.toDataURL('image/png') });
    sheet.destroy({ children: true });
  }
  return { sheets, failed };
}
