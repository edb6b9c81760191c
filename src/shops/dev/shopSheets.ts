// A development page of the shop fronts: every shop kind at both widths,
// at 5:30, at noon, at 21:00, in the rain and in a power cut, each front run
// for a few seconds on the real baker and rig, then rendered into one contact
// sheet per width; and the shops with a life of their own run for longer,
// so that their customers have come in. The browser runner saves the sheets under
// build/browser-shots/ for a look after a change.

import { Application, Container, Graphics, RenderTexture, Sprite, Text, type Renderer } from 'pixi.js';
import { ArtBaker, bodyFont, browserArtHost, flushLabels } from '../../art';
import { shopCatalog, type ShopDef } from '../../content';
import { Rig } from '../../figures';
import { Sim, type House } from '../../world';
import { ShopFront } from '../front/ShopFront';
import { sceneKinds } from '../scene/shopSceneKinds';

export interface ShopSheet {
  title: string;
  png: string;
}

export interface Condition {
  label: string;
  hour: number;
  rain?: boolean;
  outage?: boolean;
}

const FRONT_CONDITIONS: readonly Condition[] = [
  { label: '5:30', hour: 5.5 },
  { label: '12:00', hour: 12 },
  { label: '21:00', hour: 21 },
  { label: 'mưa 10:00', hour: 10, rain: true },
  { label: 'cúp điện 10:00', hour: 10, outage: true },
];
/** The shops with a life of their own, later in their day. */
const SCENE_CONDITIONS: readonly Condition[] = [
  { label: '10:00', hour: 10 },
  { label: '19:30', hour: 19.5 },
  { label: 'mưa 9:00', hour: 9, rain: true },
];
const SCENE_SECS = 40;
const HOUSE_W = 512;
const CELL_TOP = 830;
const CELL_H = 500;
const CELL_SCALE = 0.5;
const CAPTION_H = 22;
const HEADER_H = 44;
const FRAME = 1 / 30;
const FRONT_SECS = 8;
const WALL = 0xead9bb;
const PAVEMENT = 0xf2d9b3;

export function houseFor(shop: ShopDef, shopW: number): House {
  const shopX = (HOUSE_W - shopW) / 2;
  return {
    key: 't3-0', no: 10, x: 0, w: HOUSE_W, center: HOUSE_W / 2, door: shopX + shopW / 2, shop, use: 'shop',
    shopX, shopW, homeDoor: null, vacant: false, locked: null,
  };
}

export function worldAt(condition: Condition): Sim {
  const sim = new Sim(undefined, 20260925);
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((condition.hour - dayStartHour) / (dayEndHour - dayStartHour)) * dayLength;
  if (condition.rain) sim.weather.rain = 0.8;
  if (condition.outage) sim.powerJob = { outage: { x0: -1e6, x1: 1e6 } } as Sim['powerJob'];
  return sim;
}

/** Renders the world's window from (x, top), w × h world px, at the scale into a texture of its own. */
export function snapshot(art: ArtBaker, renderer: Renderer, world: Container, x: number, top: number, w: number, h: number, scale: number): RenderTexture {
  art.flushAtlas();
  flushLabels();
  world.position.set(-x * scale, -top * scale);
  world.scale.set(scale);
  const texture = RenderTexture.create({ width: w * scale, height: h * scale });
  renderer.render({ container: world, target: texture, clear: true });
  return texture;
}

/** One front run for a few seconds, its window of the world rendered into a texture of its own. */
function cell(art: ArtBaker, renderer: Renderer, sim: Sim, shop: ShopDef, shopW: number, secs: number): Sprite {
  const world = new Container();
  const back = new Container();
  const depth = new Container({ sortableChildren: true });
  const ground = new Graphics().rect(0, CELL_TOP, HOUSE_W, 350).fill(WALL).rect(0, 1180, HOUSE_W, 200).fill(PAVEMENT);
  world.addChild(ground, back, depth);
  let clock = 0;
  const front = new ShopFront(houseFor(shop, shopW), art, sim, back, depth, () => clock);
  for (let t = 0; t < secs; t += FRAME) {
    clock += FRAME * 1000;
    Rig.tick(FRAME);
    front.update(sim, t, FRAME);
  }
  const texture = snapshot(art, renderer, world, 0, CELL_TOP, HOUSE_W, CELL_H, CELL_SCALE);
  front.destroy();
  world.destroy({ children: true });
  return new Sprite(texture);
}

function caption(text: string, size: number): Text {
  return new Text({ text, style: { fontFamily: bodyFont, fontSize: size, fontWeight: '700', fill: 0x5a4632 } });
}

interface SheetKind {
  title: string;
  shops: () => readonly ShopDef[];
  conditions: readonly Condition[];
  secs: number;
}

const FRONTS: SheetKind = { title: 'Mặt tiền tiệm', shops: () => shopCatalog.list(), conditions: FRONT_CONDITIONS, secs: FRONT_SECS };
const SCENES: SheetKind = {
  title: 'Trong tiệm',
  shops: () => shopCatalog.list().filter((shop) => sceneKinds().includes(shop.interior)),
  conditions: SCENE_CONDITIONS,
  secs: SCENE_SECS,
};

function sheetOf(art: ArtBaker, renderer: Renderer, shopW: number, kind: SheetKind): Container {
  const shops = kind.shops();
  const CONDITIONS = kind.conditions;
  const cellW = HOUSE_W * CELL_SCALE;
  const rowH = CELL_H * CELL_SCALE + CAPTION_H;
  const sheet = new Container();
  sheet.addChild(new Graphics().rect(0, 0, cellW * CONDITIONS.length, HEADER_H + rowH * shops.length).fill(0xf6efdd));
  const heading = caption(`${kind.title}, ngang ${shopW} px`, 26);
  heading.position.set(12, 8);
  sheet.addChild(heading);
  const worlds = CONDITIONS.map(worldAt);
  shops.forEach((shop, row) => {
    CONDITIONS.forEach((condition, column) => {
      const shot = cell(art, renderer, worlds[column], shop, shopW, kind.secs);
      shot.position.set(column * cellW, HEADER_H + row * rowH);
      const label = caption(`${shop.id} · ${condition.label}`, 13);
      label.position.set(column * cellW + 4, HEADER_H + row * rowH + CELL_H * CELL_SCALE + 2);
      sheet.addChild(shot, label);
    });
  });
  return sheet;
}

/** The page's canvas, the rig clock stepped frame by frame and a baker, for drawing sheets. */
export async function sheetPage(): Promise<{ app: Application; art: ArtBaker }> {
  const app = new Application();
  await app.init({ width: 1280, height: 800, background: 0xf6efdd, antialias: false, preference: 'webgl', preserveDrawingBuffer: true });
  document.body.appendChild(app.canvas);
  let now = 0;
  Rig.now = () => (now += FRAME);
  return { app, art: new ArtBaker(browserArtHost) };
}

/** Runs in a page: renders the fronts of every shop kind, one sheet per shop width. */
export async function drawShopSheets(widths: readonly number[] = [452, 300]): Promise<ShopSheet[]> {
  const { app, art } = await sheetPage();
  // A first pass bakes every picture the fronts ask for.
  sheetOf(art, app.renderer, widths[0], FRONTS).destroy({ children: true });
  const sheets: ShopSheet[] = [];
  for (const [name, kind] of [['fronts', FRONTS], ['scenes', SCENES]] as const) {
    for (const shopW of widths) {
      const sheet = sheetOf(art, app.renderer, shopW, kind);
      app.renderer.resize(Math.ceil(sheet.width), Math.ceil(sheet.height));
      app.renderer.render(sheet);
      sheets.push({ title: `${name}-${shopW}`, png: app.canvas.toDataURL('image/png') });
      sheet.destroy({ children: true });
    }
  }
  return sheets;
}
