// A development page for the HUD and the screens around the street: it
// mounts one screen at a time on a Pixi stage of its own, so a browser test
// can look at each one and tap its labelled controls. The street scene is
// drawn elsewhere; here the HUD stands over a plain street colour.

import { Application, Container, Graphics } from 'pixi.js';
import { ArtBaker, browserArtHost, flushLabels } from '../../art';
import { chapterTitles } from '../../content';
import { defaultWorldConfig } from '../../shared';
import { Sim, DEFAULT_SEED } from '../../world';
import { Hud } from '../../hud/frame';
import { installFilmMode } from '../../hud/film';
import { designSize, uiColours } from '../../ui';
import { choiceRow, levelCard, openFrame, row, staffCard, stepper, TabStrip, talkLine } from '../../hud/panels';
import { PauseMenu } from '../../hud/pause';
import { closePageOnBack, setPageHost } from '../../hud/routing';
import { askPlayerName, TitleScreen } from '../../hud/title';

type Screen = 'title' | 'fresh' | 'name' | 'pause' | 'hud' | 'panel';

let app: Application | null = null;
let tick: ((dt: number) => void) | null = null;
let art: ArtBaker | null = null;
let world: Sim | null = null;

const STREET_SKY = 0xc9dbe3;
const STREET_WALK = 0xf2d9b3;
const STREET_ROAD = 0x8d8780;

async function fontsReady(): Promise<void> {
  await Promise.all(['700 20px Mali', '600 20px Mali', '700 20px "Baloo 2"'].map((face) => document.fonts.load(face)));
}

function backdrop(app: Application): Graphics {
  const w = app.screen.width;
  const h = app.screen.height;
  return new Graphics()
    .rect(0, 0, w, h * 0.55)
    .fill(STREET_SKY)
    .rect(0, h * 0.55, w, h * 0.2)
    .fill(STREET_WALK)
    .rect(0, h * 0.75, w, h * 0.25)
    .fill(STREET_ROAD);
}

/** The demo seed's world ten seconds into its first day, made once per page. */
function seededWorld(): Sim {
  if (!world) {
    world = new Sim(defaultWorldConfig, DEFAULT_SEED);
    for (let i = 0; i < 60 * 10; i++) world.update(1 / 60);
    world.coins = 1234;
    // The screens show the plain HUD: the first chapter's story frame stays for the panels' page.
    world.storiesSeen.push(...Object.values(chapterTitles));
  }
  return world;
}

function hudOn(app: Application, sim: Sim): Hud {
  const hud = new Hud(art!, sim);
  const scale = app.screen.height / designSize.height;
  hud.scale.set(scale);
  hud.layoutFor(app.screen.width / scale, scale);
  app.stage.addChild(hud);
  return hud;
}

/** The panel kit at work: tabs, rows, choices, a talk, level cards and a staff card with a stepper. */
function kitPanel(hud: Hud): void {
  const c = openFrame(hud, 'menu', 'Nâng cấp', '1.234k', 760);
  const tabs = ['Vé số', 'Bánh mì', 'Hủ tiếu', 'Chè', '+ Thuê chỗ'].map((label, i) => ({ key: `t${i}`, label, hot: i === 1 }));
  const strip = new TabStrip(tabs, 't1', uiColours.green, () => {});
  strip.position.set(44, 126);
  c.addChild(strip);
  const ticket = art!.ticket();
  const states = ['done', 'current', 'next', 'locked'] as const;
  states.forEach((state, i) => {
    const name = ['Tủ vé', 'Ô dù', 'Đại lý', 'Tháp vé'][i];
    levelCard(hud, c, { index: i, name, sprites: [ticket], state, price: 450, note: '', onBuy: () => {}, tradeIn: state === 'next' ? 60 : 0 });
  });
  staffCard(hud.art, c, 'Nhân viên bán vé 1/2', '25k/giờ mỗi người · hôm nay -50k', stepper(1, 2, () => {}));
  row(c, 636, 'Trả nợ đại lý', 'Đang nợ 120k · còn 8 ngày trước khi đại lý cắt hàng', undefined, uiColours.brick);
}

function decisionPanel(hud: Hud): void {
  const c = openFrame(hud, 'raidWarn', 'Tin báo: sắp ra quân!', 'Khoảng 1 tiếng nữa phường dẹp vỉa hè', 458);
  let y = 130;
  y += talkLine(hud.art, c, y, { head: 'cap', shirt: 0x6b8e4e }, 'Anh chị dọn gọn bàn ghế giúp,\nlát nữa phường ra quân.', false);
  y += talkLine(hud.art, c, y, { head: 'hair', shirt: 0x3f7fb5 }, 'Dạ, em dọn liền.', true);
  const button = (caption: string, colour: number) => {
    const b = new Container();
    const g = new Graphics().roundRect(0, 0, 150, 60, 18).fill(colour).stroke({ width: 4, color: 0xffffff });
    b.addChild(g);
    return b;
  };
  choiceRow(c, y, 'Dọn hết vào trong', [{ t: '2 bàn · 1 bảng', c: 0x8a7a63 }, { t: 'bán mang đi', c: uiColours.orange }], button('Dọn vào', uiColours.green));
  choiceRow(c, y + 104, 'Kệ, bán tiếp', [{ t: 'đông khách', c: uiColours.green }, { t: 'dễ bị phạt', c: uiColours.alert }], button('Kệ', uiColours.brick));
}

// Boot closes an open page on every step back in the history; the sheet does the same.
window.addEventListener('popstate', () => closePageOnBack());

/** Clears the stage and puts the plain street colours back on it. */
async function freshStage(): Promise<Application> {
  unmount();
  await fontsReady();
  if (!app) {
    app = new Application();
    await app.init({ background: '#2b211b', resizeTo: window, preference: 'webgl', antialias: true });
    document.getElementById('app')!.append(app.canvas);
  }
  app.resize();
  art ??= new ArtBaker(browserArtHost);
  app.stage.addChild(backdrop(app));
  return app;
}

/** Mounts the HUD over a world on a fresh stage, for a page that opens its panels and cards. */
export async function mountHud(sim: Sim): Promise<Hud> {
  const hud = hudOn(await freshStage(), sim);
  tick = (dt) => hud.update(dt);
  return hud;
}

/** The art service of the stage. */
export const sheetArt = (): ArtBaker => art!;

/** The stage's application. */
export const sheetApp = (): Application => app!;

/** Mounts one screen on a fresh stage; returns once it has drawn. */
export async function mountScreen(screen: Screen | 'decision'): Promise<void> {
  const app = await freshStage();
  const art = sheetArt();
  if (screen === 'title' || screen === 'fresh' || screen === 'name') {
    const title = new TitleScreen(art, true, '0.1.8', () => {});
    app.stage.addChild(title);
    if (screen === 'fresh') title.confirmFresh();
    if (screen === 'name') void askPlayerName('Tavin');
    tick = (dt) => title.update(dt);
  } else if (screen === 'pause') {
    const hud = hudOn(app, seededWorld());
    hud.update(1 / 60);
    const menu = new PauseMenu(art, { graphics: { cycleMode() {}, modeName: 'Tự động' }, liveliness: { cycle() {}, name: 'Vừa' } }, { resume() {}, toTitle() {}, move() {}, film() {} });
    app.stage.addChild(menu);
    tick = (dt) => menu.update(dt);
  } else {
    const sim = seededWorld();
    const hud = hudOn(app, sim);
    setPageHost({
      chunks: { books: () => import('../../books'), journal: () => import('../../journal') },
      sim: () => sim,
      art: () => art!,
      pause: (on) => (hud.pageOpen = on),
      game() {},
      toast: (t) => hud.toast(t),
      interior() {},
    });
    installFilmMode((on) => (hud.filming = on));
    if (screen === 'hud') {
      hud.toast('Đã bán 2 vé số');
      hud.toast('Xem sổ sách', () => {});
    }
    if (screen === 'panel') kitPanel(hud);
    if (screen === 'decision') decisionPanel(hud);
    tick = (dt) => hud.update(dt);
  }
  await runFrames(90);
}

/** Clears the stage and the page overlays a screen left. */
export function unmount(): void {
  tick = null;
  for (const child of app?.stage.removeChildren() ?? []) child.destroy({ children: true });
  for (const id of ['name-prompt', 'books-page', 'journal-page']) document.getElementById(id)?.remove();
}

/** Runs the mounted screen for some frames, lets pending bakes and labels land, and renders. */
export async function runFrames(n: number): Promise<void> {
  if (!app || !tick) return;
  for (let i = 0; i < n; i++) tick(1 / 60);
  for (let i = 0; i < 3; i++) {
    await new Promise((done) => requestAnimationFrame(() => done(null)));
    art?.retryPending();
    art?.flushAtlas();
    flushLabels();
    app.render();
  }
}

function find(node: Container, label: string): Container | null {
  if (node.label === label) return node;
  for (const child of node.children) {
    const hit = find(child as Container, label);
    if (hit) return hit;
  }
  return null;
}

/** The page-pixel centre of the labelled control, or null when it is not on the stage. */
export function controlCentre(label: string): { x: number; y: number } | null {
  const node = app ? find(app.stage, label) : null;
  if (!node) return null;
  const b = node.getBounds();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

/** Whether the HUD counts a page as open. */
export function hudPageOpen(): boolean {
  const hud = app ? (find(app.stage, 'hud') as Hud | null) : null;
  return hud?.pageOpen ?? false;
}
