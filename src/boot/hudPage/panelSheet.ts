// A development page for the HUD's panels and cards: each opens over a
// seeded world of its own (src/boot/hudPage/panelWorlds.ts) on the HUD's sheet, so
// a browser test can look at it, read it and press its controls.

import type { Sim } from '../../world';
import type { Hud } from '../../hud/frame';
import { openDebt, openForecast, openGoods, openLiquidate, openMenu, openStall, openSupply } from '../../hud/business';
import * as cards from '../../hud/cards';
import { photoDialog, drawQr, snapshotStage } from '../../hud/photo';
import { layoutPaper, paperImage, paperSpec } from '../../hud/papers';
import { closurePaper } from '../../hud/decisions';
import * as notices from '../../hud/notices';
import { controlCentre, mountHud, runFrames, sheetApp } from './hudSheet';
import * as worlds from './panelWorlds';

export { controlCentre, runFrames };

let hud: Hud | null = null;
let world: Sim | null = null;
let redeemed: string[] = [];
/** The one code the page's worlds take. */
const DEMO_CODE = 'BANHXEOVUI';

/** The canvas panels by name: the world each opens over and how it opens. */
const panels: Record<string, [() => Sim, (hud: Hud) => void]> = {
  'menu-goods': [worlds.tradingWorld, (h) => openGoods(h, 'veso')],
  'menu-slot': [worlds.plainLotWorld, (h) => openStall(h, 0)],
  'menu-deal': [worlds.dealWorld, (h) => openStall(h, 0)],
  'menu-build': [worlds.tradingWorld, (h) => openMenu(h, 'build:0')],
  liquidate: [worlds.tradingWorld, (h) => openLiquidate(h, 0)],
  supply: [worlds.tradingWorld, (h) => openSupply(h)],
  forecast: [worlds.forecastWorld, (h) => openForecast(h)],
  debt: [worlds.debtWorld, (h) => openDebt(h, { cost: 300, x: 0 })],
  story: [() => Object.assign(worlds.panelWorld(), { storiesSeen: [] }), () => {}],
  raidWarn: [() => worlds.raidWorld('warn'), () => {}],
  raid: [() => worlds.raidWorld('raid'), () => {}],
  crash: [worlds.crashWorld, () => {}],
  incident: [worlds.gangWorld, () => {}],
  surprise: [worlds.surpriseWorld, () => {}],
  storyChoice: [worlds.storyWorld, () => {}],
  gameover: [worlds.overWorld, () => {}],
};

/** The HTML cards, notices and dialogs by name: the world each opens over and how it opens. */
const overlays: Record<string, [() => Sim, (hud: Hud, sim: Sim) => void]> = {
  angel: [worlds.angelWorld, (h, sim) => (h.investOpen = cards.openAngelOffer(sim, () => (h.investOpen = false)))],
  offer: [worlds.offerWorld, (h, sim) => cards.openOfferCard(sim, h.art, () => {})],
  deal: [worlds.dealCardWorld, (_h, sim) => cards.openDealCard(sim, () => {})],
  takeover: [worlds.takeoverWorld, (h, sim) => cards.openTakeoverCard(sim, h.art, () => {})],
  tax: [worlds.taxWorld, (h, sim) => cards.openTaxCard(sim, h.art, () => {})],
  gripe: [worlds.gripeWorld, (h, sim) => cards.openGripeCard(sim, h.art, () => {})],
  lease: [worlds.leaseWorld, (h, sim) => cards.openLeaseCard(sim, h.art, () => {})],
  'invest-offer': [worlds.tradingWorld, (_h, sim) => cards.openInvestPage(sim, true, () => {})],
  'invest-code': [worlds.tradingWorld, (_h, sim) => cards.openInvestPage(sim, false, () => {})],
  summary: [worlds.summaryWorld, () => {}],
  reset: [worlds.panelWorld, () => notices.showResetNotice(500)],
  gift: [worlds.panelWorld, () => notices.showGiftNotice(200, 'Quà Trung thu cho chủ quầy chăm chỉ', () => {})],
  bankrupt: [worlds.panelWorld, () => notices.showBankruptNotice({ title: 'Đế chế tủ vé số' }, { spent: 4820, debt: 12500 }, () => {}, () => {})],
  ask: [worlds.panelWorld, () => notices.showPrologueAsk({ say: 'Lấy chịu thêm 200 tờ, mai bán là có lời liền!', tickets: 200, debt: 1380 }, () => {})],
  lesson: [
    worlds.panelWorld,
    () =>
      notices.showLessonCard(2, 6, 'Sổ quỹ tiền mặt', 'Bán được tiền thì ghi vào đâu con?', '', () => {}, {
        points: ['Tiền vào ghi bên Nợ TK 111', 'Tiền ra ghi bên Có TK 111'],
        source: 'Thông tư 88/2021/TT-BTC',
      }),
  ],
  cert: [worlds.panelWorld, (_h, sim) => notices.showCertCard(sim.playerName, 'Đạt loại giỏi — 6/6 bài', () => {}, () => {})],
  share: [worlds.panelWorld, () => notices.showSharePrompt(() => {}, 'reward')],
  photo: [worlds.tradingWorld, () => photoDialog(snapshotStage(sheetApp(), [hud!]), 'Tavin')],
  'paper-fine': [worlds.panelWorld, (_h, sim) => void paperImage(finePaper(sim), sim.playerName).then((c) => photoDialog(c, sim.playerName, () => {}, 6000))],
  'paper-closure': [worlds.overWorld, (_h, sim) => void paperImage(closurePaper(sim), sim.playerName).then((c) => photoDialog(c, sim.playerName, () => {}, 6000))],
};

const finePaper = (sim: Sim) => ({
  id: 'fine.3',
  kind: 'fine' as const,
  org: 'UBND phường Hoa Sữa',
  title: 'Biên bản xử phạt lấn chiếm vỉa hè',
  day: sim.day,
  amount: 500,
  note: 'Lấn chiếm lòng lề đường · 3 bộ bàn ghế',
});

async function mount(make: () => Sim): Promise<Hud> {
  world = make();
  redeemed = [];
  Object.assign(world, {
    redeemCode: (text: string) => {
      redeemed.push(text);
      return text.trim().toUpperCase() === DEMO_CODE ? { ok: true, amount: 500, note: '' } : { ok: false, error: 'Mã không đúng' };
    },
  });
  for (const id of ['day-summary', 'photo-dialog']) document.getElementById(id)?.remove();
  hud = await mountHud(world);
  return hud;
}

/** Every canvas panel and every HTML overlay the page can open, by name. */
export const sheetNames = (): { panels: string[]; overlays: string[] } => ({ panels: Object.keys(panels), overlays: Object.keys(overlays) });

/** Takes away every overlay the page put over the stage. */
export function clearOverlays(): void {
  for (const child of [...document.body.children]) if (child.id !== 'app' && child.id !== 'safe' && child.tagName !== 'SCRIPT') child.remove();
}

/** Opens a canvas panel by name over its world and draws it. */
export async function showPanel(name: string): Promise<void> {
  const [make, open] = panels[name];
  const h = await mount(make);
  h.update(1 / 60);
  open(h);
  await runFrames(30);
}

/** Opens an HTML card, notice or dialog by name over its world, with the HUD drawn behind. */
export async function showOverlay(name: string): Promise<void> {
  const [make, open] = overlays[name];
  const h = await mount(make);
  h.update(1 / 60);
  open(h, world!);
  await runFrames(30);
}

/** The open panel as the player reads it: its kind, its sticker's height, its texts and labelled controls. */
export function panelInfo(): { kind: string | null; height: number; texts: string[]; controls: string[] } {
  const texts: string[] = [];
  const controls: string[] = [];
  const walk = (node: { children?: unknown[]; label?: string; text?: unknown }) => {
    if (typeof node.text === 'string') texts.push(node.text);
    if (/^(ui|uioff):/.test(node.label ?? '')) controls.push(node.label!);
    for (const child of node.children ?? []) walk(child as typeof node);
  };
  if (hud?.panel) walk(hud.panel as never);
  const sticker = hud?.panel?.children[1] as { h?: number } | undefined;
  return { kind: hud?.panelKind ?? null, height: sticker?.h ?? 0, texts, controls };
}

/** The codes the investor page passed to the world since the last mount. */
export const redeemCalls = (): string[] => [...redeemed];

/** The QR box of a text drawn on a black card: the white box's left, top, width and height. */
export function qrBoxOf(text: string): { x: number; y: number; w: number; h: number } {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 1080;
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, 1080, 1080);
  drawQr(ctx, text);
  const { data } = ctx.getImageData(0, 0, 1080, 1080);
  let [x0, y0, x1, y1] = [1080, 1080, -1, -1];
  for (let y = 0; y < 1080; y++) {
    for (let x = 0; x < 1080; x++) {
      if (data[(y * 1080 + x) * 4] < 250) continue;
      x0 = Math.min(x0, x);
      y0 = Math.min(y0, y);
      x1 = Math.max(x1, x);
      y1 = Math.max(y1, y);
    }
  }
  return { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

/** The fine paper's lines as the sheet lays them out, measured in the page's own fonts. */
export async function fineLines(): Promise<Array<{ text: string; x: number; y: number }>> {
  await document.fonts.load("700 40px 'Baloo 2'");
  const ctx = document.createElement('canvas').getContext('2d')!;
  const measure = (text: string, font: string) => ((ctx.font = font), ctx.measureText(text).width);
  return layoutPaper(paperSpec(finePaper(world ?? worlds.panelWorld()), 'Tavin'), measure).texts.map(({ text, x, y }) => ({ text, x, y }));
}


/** A landscape picture whose every pixel tells where it lies: red grows with x, green with y. */
const TELLING = { w: 1600, h: 1000 } as const;

/** Opens the photo dialog over the telling picture. */
export function showTellingPhoto(): void {
  const canvas = document.createElement('canvas');
  canvas.width = TELLING.w;
  canvas.height = TELLING.h;
  const ctx = canvas.getContext('2d')!;
  for (let x = 0; x < TELLING.w; x += 4) {
    for (let y = 0; y < TELLING.h; y += 4) {
      ctx.fillStyle = `rgb(${Math.round((x / TELLING.w) * 255)},${Math.round((y / TELLING.h) * 255)},0)`;
      ctx.fillRect(x, y, 4, 4);
    }
  }
  photoDialog(canvas, 'Tavin');
}

/** The framed square as the page shows it, in the telling picture's pixels. */
export function framedRegion(): { left: number; top: number; side: number } {
  const img = document.querySelector('#photo-dialog img')!.getBoundingClientRect();
  const crop = (document.querySelector('#photo-dialog img')!.nextElementSibling as HTMLElement).getBoundingClientRect();
  const scale = TELLING.w / img.width;
  return { left: (crop.left - img.left) * scale, top: (crop.top - img.top) * scale, side: crop.width * scale };
}

/** Where in the telling picture the given points of a saved card came from, read off its colours. */
export async function cardSources(dataUrl: string, points: ReadonlyArray<readonly [number, number]>): Promise<Array<{ x: number; y: number }>> {
  const image = new Image();
  image.src = dataUrl;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const ctx = canvas.getContext('2d')!;
  ctx.drawImage(image, 0, 0);
  return points.map(([x, y]) => {
    const [r, g] = ctx.getImageData(x, y, 1, 1).data;
    return { x: (r / 255) * TELLING.w, y: (g / 255) * TELLING.h };
  });
}
