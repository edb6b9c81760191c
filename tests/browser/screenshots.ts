import { mkdirSync, writeFileSync } from 'node:fs';
import { mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

/** Where browser tests leave their pictures for a person to look at: build/screenshots/<name>.png. */
export async function screenshotPath(name: string): Promise<string> {
  const dir = join(dirname(fileURLToPath(import.meta.url)), '../../build/screenshots');
  await mkdir(dir, { recursive: true });
  return join(dir, `${name}.png`);
}

/** Where pictures a page draws for a person to look at go: build/browser-shots/<name>.png. */
export function shotPath(name: string): string {
  const dir = join(dirname(fileURLToPath(import.meta.url)), '../../build/browser-shots');
  mkdirSync(dir, { recursive: true });
  return join(dir, `${name}.png`);
}

/** Saves a PNG data URL the page made as build/browser-shots/<name>.png. */
export function saveDataUrl(dataUrl: string, name: string): void {
  writeFileSync(shotPath(name), Buffer.from(dataUrl.replace(/^data:image\/png;base64,/, ''), 'base64'));
}

/** Saves contact sheets a page answered as PNG data URLs: <prefix>-<n>.png, counting from 1. */
export function saveSheets(prefix: string, sheets: ReadonlyArray<{ png: string }>): void {
  sheets.forEach((sheet, i) => saveDataUrl(sheet.png, `${prefix}-${i + 1}`));
}
