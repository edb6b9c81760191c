import { mkdtemp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { precacheList, writeServiceWorker } from '../serviceWorkerPlugin.ts';

describe('the precache list', () => {
  test('is "/" and every file but the page shell, the worker, the version record, the host rules and the SQLite helpers', () => {
    const files = [
      '/index.html',
      '/sw.js',
      '/version.json',
      '/_headers',
      '/about.html',
      '/assets/index-A1.js',
      '/assets/sqlite3-opfs-async-proxy-B2.js',
      '/assets/sqlite3-worker1-C3.js',
      '/assets/sqlite3-D4.wasm',
      '/fonts/Mali-Bold.ttf',
      '/manifest.webmanifest',
    ];
    expect(precacheList(files)).toEqual(['/', '/about.html', '/assets/index-A1.js', '/assets/sqlite3-D4.wasm', '/fonts/Mali-Bold.ttf', '/manifest.webmanifest']);
  });
});

describe('the written worker', () => {
  test('carries the build id of version.json and the list of the built files', async () => {
    const out = await mkdtemp(join(tmpdir(), 'qnvl-sw-'));
    try {
      await mkdir(join(out, 'assets'));
      await writeFile(join(out, 'index.html'), '<!doctype html>');
      await writeFile(join(out, 'assets', 'index-Z9.js'), '');
      await writeFile(join(out, 'version.json'), JSON.stringify({ build: '0.1.8+abc.dirty.20261001-000000' }));
      await writeServiceWorker(out);
      const worker = await readFile(join(out, 'sw.js'), 'utf8');
      expect(worker).toContain('0.1.8+abc.dirty.20261001-000000');
      expect(worker).toContain('/assets/index-Z9.js');
      expect(worker).toContain('mailbox-qnvl');
      expect(worker).not.toMatch(/__QNVL_SW_|\bimport\b/);
    } finally {
      await rm(out, { recursive: true, force: true });
    }
  });
});
