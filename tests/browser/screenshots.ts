import { mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

/** Where browser tests leave their pictures for a person to look at: build/screenshots/<name>.png. */
export async function screenshotPath(name: string): Promise<string> {
  const dir = join(dirname(fileURLToPath(import.meta.url)), '../../build/screenshots');
  await mkdir(dir, { recursive: true });
  return join(dir, `${name}.png`);
}
