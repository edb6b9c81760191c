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

/** Saves contact sheets a page answered as PNG data URLs: build/browser-shots/<prefix>-<n>.png, counting from 1. */
export function saveSheets(prefix: string, sheets: ReadonlyArray<{ png: string }>): void {
  const dir = join(dirname(fileURLToPath(import.meta.url)), '../../build/browser-shots');
  mkdirSync(dir, { recursive: true });
  sheets.forEach((sheet, i) => {
    writeFileSync(join(dir, `${prefix}-${i + 1}.png`), Buffer.from(sheet.png.replace(/^data:image\/png;base64,/, ''), 'base64'));
  });
}
