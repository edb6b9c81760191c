// A development page of the vehicle and business views: seeded worlds
// mounted on a Pixi stage with the real views, stepped for a few seconds
// and rendered to contact sheets. The browser runner saves them under
// build/browser-shots/ for a look after a change.

import { Application } from 'pixi.js';
import { ArtBaker, browserArtHost, flushLabels } from '../../../art';
import { stallCatalog } from '../../../content';
import { Rig, SpeechBubble } from '../../../figures';
import { vehicleCells } from '../../vehicles';
import { ContactSheet } from './ContactSheet';
import type { SheetCell } from './SheetCell';
import { deliveryCell, gearCell, lotCell, servingCell, standCell, tierCell } from './stallCells';

export interface BusinessSheet {
  title: string;
  png: string;
}

/** Five seconds of frames, ending at a time when blinkers and the police's bright lamps are lit. */
const FRAMES = 300;
const DT = 1 / 60;
const START_T = 1;
const KINDS_PER_SHEET = 6;

function tierSheets(art: ArtBaker): ContactSheet[] {
  const kinds = stallCatalog.list();
  const sheets: ContactSheet[] = [];
  for (let i = 0; i < kinds.length; i += KINDS_PER_SHEET) {
    const part = `${i / KINDS_PER_SHEET + 1}/${Math.ceil(kinds.length / KINDS_PER_SHEET)}`;
    sheets.push(new ContactSheet(`Quầy theo nấc ${part}`, kinds.slice(i, i + KINDS_PER_SHEET).map((stall) => tierCell(art, stall)), 2));
  }
  return sheets;
}

function standSheet(art: ArtBaker): ContactSheet {
  return new ContactSheet('Quầy vé số theo cấp', [
    standCell(art, 'Tủ vé số · phố chưa mở', 0, { stock: 60, open: false }),
    standCell(art, 'Tủ có dù, ghế', 1, { stock: 120 }),
    standCell(art, 'Đại lý vé số · nâng cấp được', 2, { stock: 300, upgradable: true }),
    standCell(art, 'Công ty Xổ số Kiến thiết', 3, { stock: 1500 }),
    standCell(art, 'Tủ vé số · đang mở bạt', 0, { stock: 40, cover: 0.5 }),
    standCell(art, 'Tủ vé số · hết vé', 0, { stock: 0 }),
    standCell(art, 'Tủ có dù · còn 1 tờ', 1, { stock: 1 }),
    standCell(art, 'Tủ vé số đang được khiêng', 0, { stock: 20, carried: true }),
  ], 4);
}

function lotSheet(art: ArtBaker): ContactSheet {
  const building = { phase: 'build', t: 3, truck: null, porters: [], cover: 0, cx: 0, cy: 0, up: { to: 3 } };
  const cells: Array<SheetCell | null> = [
    lotCell(art, { caption: 'Lô trống · phố chưa mở', open: false }),
    lotCell(art, { caption: 'Lô trống · đủ tiền thuê', coins: 5000 }),
    lotCell(art, { caption: 'Lô trống · chưa đủ tiền', coins: 0 }),
    servingCell(art),
    lotCell(art, { caption: 'Sắp hết hàng', slot: { stallId: 'xoi', tier: 2 }, stockShare: 0.2 }),
    lotCell(art, { caption: 'Hết hàng', slot: { stallId: 'caphe', tier: 1 }, stockShare: 0 }),
    lotCell(art, { caption: 'Đóng cửa tối · bạt che', phase: 'summary', slot: { stallId: 'cavien', tier: 1 }, stockShare: 0.5 }),
    lotCell(art, { caption: 'Dù đóng cửa tối', phase: 'summary', slot: { stallId: 'che', tier: 2 }, stockShare: 0.5 }),
    lotCell(art, { caption: 'Cửa cuốn kéo xuống', phase: 'summary', slot: { stallId: 'comtam', tier: 3 }, stockShare: 0.5 }),
    deliveryCell(art),
    lotCell(art, { caption: 'Đang mở bạt bàn giao', slot: { stallId: 'nuocmia', tier: 1, setup: { phase: 'unveil', t: 1, truck: null, porters: [], cover: 0.5, cx: 0, cy: 0 } } }),
    lotCell(art, { caption: 'Đang thi công mặt bằng', slot: { stallId: 'phobo', tier: 3, setup: building } }),
    gearCell(art, 'Bàn ghế quán', ['table']),
    gearCell(art, 'Két hàng', ['crate']),
    gearCell(art, 'Bao gạo', ['sack']),
    gearCell(art, 'Kệ hàng', ['rack']),
    gearCell(art, 'Bảng hiệu, ghế', ['sign']),
  ];
  return new ContactSheet('Lô và quầy qua từng lúc', cells.filter((c): c is SheetCell => c !== null), 4);
}

/** Runs in a page: renders every sheet with the real views and answers the PNGs. */
export async function drawBusinessSheets(): Promise<BusinessSheet[]> {
  const app = new Application();
  // Each sheet is read straight off the canvas after one render, and drawn without
  // multisampling: a software renderer spends most of a sheet's time on either.
  await app.init({ width: 2100, height: 2100, background: 0xfffdf6, antialias: false, preference: 'webgl', preserveDrawingBuffer: true });
  document.body.appendChild(app.canvas);
  // The sheets run on a clock of their own, so they come out the same on every run.
  let clock = 0;
  Rig.now = () => clock;
  SpeechBubble.now = () => clock * 1000;
  const art = new ArtBaker(browserArtHost);
  const makers = [(a: ArtBaker) => new ContactSheet('Xe cộ theo dáng', vehicleCells(a), 4), tierSheets, standSheet, lotSheet];
  const out: BusinessSheet[] = [];
  for (const make of makers) {
    for (const sheet of ([] as ContactSheet[]).concat(make(art))) {
      for (let f = 0; f <= FRAMES; f++) {
        clock += DT;
        Rig.tick(DT);
        sheet.frame(START_T + f * DT);
        art.retryPending(clock * 1000);
        art.flushAtlas();
        flushLabels();
      }
      app.renderer.resize(Math.ceil(sheet.width), Math.ceil(sheet.height), 1);
      app.renderer.render(sheet.stage);
      out.push({ title: sheet.title, png: app.canvas.toDataURL('image/png') });
      sheet.stage.destroy({ children: true });
    }
  }
  return out;
}
