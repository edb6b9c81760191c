// What the player services' browser tests share: their built test site, the
// maker's server kept in memory for every context, and a page of the site
// opened with a save.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import { buildOnlineSite } from './online-site';
import { callHarness } from './pageHelpers';
import { scriptApi, type ApiRequest } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const phoneSave = JSON.stringify({ v: 4, name: 'Tèo', day: 12, coins: 34567.4 });

export const harness = <T>(page: Page, fn: string, ...args: unknown[]): Promise<T> => callHarness<T>(page, 'servicesHarness', fn, ...args);

/** The maker's server: configuration, bug reports and transfers, kept in memory for every context. */
export function makerServer() {
  const envelopes = new Map<string, { iv: string; data: string }>();
  const acks = new Map<string, string>();
  const requests: ApiRequest[] = [];
  const answer = (request: ApiRequest): [number, unknown] | undefined => {
    const path = request.path.split('?')[0];
    if (path === '/api/config') return [200, { at: 1_790_900_000_000 }];
    if (path === '/api/bug') return [200, { ok: true, id: 42 }];
    if (path === '/api/push/status') return [200, { subscribed: false, updatedAt: null }];
    if (path === '/api/transfer' && request.method === 'POST') {
      const envelope = JSON.parse(request.body!) as { id: string; iv: string; data: string };
      envelopes.set(envelope.id, envelope);
      return [200, { ok: true }];
    }
    const transfer = /^\/api\/transfer\/([0-9a-f]{64})(\/(status|ack|undo))?$/.exec(path);
    if (!transfer) return undefined;
    const [, id, , what] = transfer;
    if (what === 'ack') acks.set(id, JSON.parse(request.body!).sum);
    if (what === 'status') return [200, { ackSum: acks.get(id) ?? null, used: envelopes.has(id) }];
    if (what) return [200, {}];
    return envelopes.has(id) ? [200, envelopes.get(id)] : [404, { error: 'gone' }];
  };
  return { requests, route: (context: BrowserContext) => scriptApi(context, answer, requests) };
}

export type MakerServer = ReturnType<typeof makerServer>;

/** A page of the site in `context`, opened with `save` as the stored game unless one is there. */
export async function openWith(context: BrowserContext, url: string, save: string | null): Promise<Page> {
  if (save) await context.addInitScript((text) => localStorage.getItem('quenvale/save/v3') ?? localStorage.setItem('quenvale/save/v3', text), save);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => 'servicesHarness' in window);
  return page;
}

/** Builds the services' test site, serves it and runs `use` with its address; removes it after. */
export async function withServicesSite(use: (baseUrl: string) => Promise<void>): Promise<void> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-services-site-'));
  try {
    await buildOnlineSite(out, { entry: join(here, 'services-harness.ts') });
    const server = await serveDir(out);
    try {
      await use(server.baseUrl);
    } finally {
      await server.close();
    }
  } finally {
    await rm(out, { recursive: true, force: true });
  }
}
