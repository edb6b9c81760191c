import { afterAll } from 'vitest';
import * as content from '../../src/content';

// The files of a shared module graph see one set of catalogs: a record one
// file adds or changes would be there in every world built after it, and the
// world's picks walk the catalogs. So each file must leave them as it found
// them; one that needs records of its own keeps a graph of its own.

const catalogs = Object.values(content).filter((value) => value instanceof content.Registry);

function contentText(): string {
  return JSON.stringify([catalogs.map((catalog) => catalog.list()), content.growthTiers]);
}

const before = contentText();

afterAll(() => {
  if (contentText() !== before) {
    throw new Error('this file changes the content catalogs: list it in vitest.config.ts among the files with catalogs of their own');
  }
});
