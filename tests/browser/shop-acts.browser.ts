import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveDataUrl } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/shops/dev/shopActSheets.ts', import.meta.url));

type Rows = ReadonlyArray<readonly [string, readonly string[]]>;

declare global {
  interface Window {
    drawShopActSheet(rows: Rows): Promise<{ title: string; png: string }>;
  }
}

/** Acts of the optician, goldsmith, phone, sweet, rice, stationery and tailor shops, each well under way. */
const ROWS: Rows = [
  ['kinhmat', ['gl.eyetest', 'gl.try', 'gl.kid', 'gl.selfTry', 'gl.edge']],
  ['tiemvang', ['g.board', 'g.ask', 'g.wedding', 'g.safe', 'g.bar']],
  ['dienthoai', ['p.live', 'p.water', 'p.tradein', 'p.kid', 'p.film']],
  ['banhkeo', ['banhkeo.phukhan', 'banhkeo.anva', 'banhkeo.keocuoi', 'banhkeo.tanhoc', 'banhkeo.lauhu']],
  ['gao', ['gao.mua', 'gao.nguyenbao', 'gao.chuot', 'gao.palet', 'gao.giao']],
  ['vpp', ['vpp.photo', 'vpp.dethi', 'vpp.giaykhen', 'vpp.a4', 'vpp.ket']],
  ['maydo', ['maydo.may', 'maydo.do', 'maydo.thuao', 'maydo.ui', 'maydo.chuphinh']],
];

/** A close look at chosen shop acts, saved as build/browser-shots/shops-acts.png. */
export default async function shopActs({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const sheet = await page.evaluate((rows) => window.drawShopActSheet(rows), ROWS);
  saveDataUrl(sheet.png, 'shops-acts');
  assert.ok(sheet.png.length > 50000, 'the act sheet came out nearly empty');
  assert.deepEqual(pageErrors, []);
}
