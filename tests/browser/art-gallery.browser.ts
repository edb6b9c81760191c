import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveSheets } from './screenshots';

const gallery = fileURLToPath(new URL('../../src/art/gallery/bakeGallery.ts', import.meta.url));
interface GallerySheet {
  title: string;
  png: string;
  pictures: Array<{ key: string; width: number; height: number; inked: number }>;
}

declare global {
  interface Window {
    bakeGallery(): GallerySheet[];
  }
}

/**
 * The development gallery bakes every family whole in a real page, every
 * picture has ink on it, and each sheet is saved as a contact sheet under
 * build/browser-shots/ for a look.
 */
export default async function artGallery({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([gallery]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const sheets = await page.evaluate(() => window.bakeGallery());
  saveSheets('art-gallery', sheets);
  const pictures = sheets.flatMap((sheet) => sheet.pictures);
  const blank = pictures.filter((p) => !(p.width > 0 && p.height > 0 && p.inked > 0));
  assert.deepEqual(blank, [], 'pictures that came out empty');
  const bad = pictures.filter((p) => p.key === 'art-missing' || p.key.startsWith('chờ:') || p.key.endsWith('~'));
  assert.deepEqual(bad, [], 'no picture is missing, pending or provisional');
  assert.deepEqual(pageErrors, []);
}
