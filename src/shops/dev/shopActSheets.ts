// A development page of shop acts seen close: chosen acts of some shop
// kinds, each played on its own in a shop at an hour (and weather) it may
// play in until it is well under way, then rendered into one sheet. The browser runner saves it under
// build/browser-shots/ for a look after a change.

import { Container, Graphics, Sprite, Text, type Renderer } from 'pixi.js';
import { bodyFont, type ArtBaker } from '../../art';
import { shopCatalog } from '../../content';
import { Rig } from '../../figures';
import { ShopFront } from '../front/ShopFront';
import { ScriptShopScene } from '../script/ScriptShopScene';
import { StepShopScene } from '../step/StepShopScene';
import { houseFor, sheetPage, snapshot, worldAt, type ShopSheet } from './shopSheets';

const SHOP_W = 452;
const FRAME = 1 / 30;
const MAX_SECS = 40;
const INTO_ACT = 7;
const TOP = 860;
const CELL_H = 330;
const CELL_W = 520;
const SCALE = 0.6;
const CAPTION_H = 20;
const WALL = 0xead9bb;
const PLAIN_HOUR = 10;
const HOUR_INTO = 0.3;
const PAVEMENT = 0xf2d9b3;

/** The running act's id of a scene of either engine. */
function runningId(scene: unknown): string | undefined {
  if (scene instanceof StepShopScene) return scene.cur?.act.id;
  if (scene instanceof ScriptShopScene) return scene.cur?.id ?? undefined;
  return undefined;
}

/** Keeps only the act of that id in the scene's list; says when it may play. */
function onlyAct(scene: unknown, id: string): { hour: number; rain: boolean } {
  let when: { hours?: readonly [number, number]; rain: boolean } = { rain: false };
  if (scene instanceof StepShopScene) {
    scene.acts = scene.acts.filter((a) => a.id === id);
    when = { hours: scene.acts[0]?.hours, rain: scene.acts[0]?.rain === true };
  } else if (scene instanceof ScriptShopScene) {
    scene.acts = scene.acts.filter((a) => a.id === id);
    when = { hours: scene.acts[0]?.hours, rain: scene.acts[0]?.weather === 'rain' };
  }
  return { hour: when.hours ? when.hours[0] + HOUR_INTO : PLAIN_HOUR, rain: when.rain };
}

function cell(art: ArtBaker, renderer: Renderer, shopId: string, actId: string): Sprite {
  const shop = shopCatalog.get(shopId);
  const world = new Container();
  const back = new Container();
  const depth = new Container({ sortableChildren: true });
  world.addChild(new Graphics().rect(0, TOP, 520, 300).fill(WALL).rect(0, 1180, 520, 200).fill(PAVEMENT), back, depth);
  let clock = 0;
  const house = houseFor(shop, SHOP_W);
  const probe = new ShopFront(house, art, worldAt({ label: '', hour: PLAIN_HOUR }), back, depth, () => clock);
  const when = onlyAct(probe.scene, actId);
  probe.destroy();
  const sim = worldAt({ label: '', hour: when.hour, rain: when.rain });
  const front = new ShopFront(house, art, sim, back, depth, () => clock);
  onlyAct(front.scene, actId);
  let since = -1;
  for (let t = 0; t < MAX_SECS && (since < 0 || t - since < INTO_ACT); t += FRAME) {
    clock += FRAME * 1000;
    Rig.tick(FRAME);
    front.update(sim, t, FRAME);
    if (since < 0 && runningId(front.scene) === actId) since = t;
  }
  const texture = snapshot(art, renderer, world, house.center - CELL_W / 2, TOP, CELL_W, CELL_H, SCALE);
  front.destroy();
  world.destroy({ children: true });
  return new Sprite(texture);
}

function sheetOf(art: ArtBaker, renderer: Renderer, rows: ReadonlyArray<readonly [string, readonly string[]]>): Container {
  const sheet = new Container();
  const w = CELL_W * SCALE;
  const h = CELL_H * SCALE + CAPTION_H;
  const columns = Math.max(...rows.map(([, acts]) => acts.length));
  sheet.addChild(new Graphics().rect(0, 0, w * columns, h * rows.length).fill(0xf6efdd));
  rows.forEach(([shopId, acts], row) => {
    acts.forEach((actId, column) => {
      const shot = cell(art, renderer, shopId, actId);
      shot.position.set(column * w, row * h);
      const label = new Text({ text: `${shopId} · ${actId}`, style: { fontFamily: bodyFont, fontSize: 12, fontWeight: '700', fill: 0x5a4632 } });
      label.position.set(column * w + 4, row * h + CELL_H * SCALE + 2);
      sheet.addChild(shot, label);
    });
  });
  return sheet;
}

/** Runs in a page: one sheet of the acts asked for, a row per shop. */
export async function drawShopActSheet(rows: ReadonlyArray<readonly [string, readonly string[]]>): Promise<ShopSheet> {
  const { app, art } = await sheetPage();
  sheetOf(art, app.renderer, rows).destroy({ children: true });
  const sheet = sheetOf(art, app.renderer, rows);
  app.renderer.resize(Math.ceil(sheet.width), Math.ceil(sheet.height));
  app.renderer.render(sheet);
  const png = app.canvas.toDataURL('image/png');
  sheet.destroy({ children: true });
  return { title: 'acts', png };
}
