import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';

const metas = {
  viewport:
    'width=device-width, initial-scale=1, minimum-scale=1, maximum-scale=1, user-scalable=no, viewport-fit=cover, interactive-widget=overlays-content',
  'theme-color': '#e07a5f',
  'mobile-web-app-capable': 'yes',
  'apple-mobile-web-app-capable': 'yes',
  'apple-mobile-web-app-status-bar-style': 'black-translucent',
  'apple-mobile-web-app-title': 'Quenvale',
  'application-name': 'Quenvale',
};

const links = {
  manifest: '/manifest.webmanifest',
  icon: '/icons/icon-192.png',
  'apple-touch-icon': '/icons/apple-touch-icon.png',
};

// The font faces of the page's style, asked for with the page: [address, kind, type, cross-origin mode].
const preloads = ['/fonts/Mali-Bold.ttf', '/fonts/Mali-SemiBold.ttf', '/fonts/Baloo2-Bold.ttf'].map((href) => [href, 'font', 'font/ttf', 'anonymous']);

// Computed styles of the shell's layout rules: [selector, property, value].
const styles: Array<[string, string, string]> = [
  ...['html', 'body'].flatMap((el): Array<[string, string, string]> => [
    [el, 'overscroll-behavior-y', 'none'],
    [el, 'touch-action', 'none'],
    [el, 'user-select', 'none'],
    [el, '-webkit-tap-highlight-color', 'rgba(0, 0, 0, 0)'],
    [el, 'background-color', 'rgb(43, 33, 27)'],
    [el, 'margin-top', '0px'],
    [el, 'overflow-x', 'hidden'],
    [el, 'overflow-y', 'hidden'],
  ]),
  ['input', 'touch-action', 'manipulation'],
  ['input', 'user-select', 'text'],
  ['input', 'font-size', '16px'],
  ['#app', 'position', 'fixed'],
  ['#app', 'inset', '0px'],
  ['#app canvas', 'display', 'block'],
  ['#app canvas', 'touch-action', 'none'],
  ['#safe', 'position', 'fixed'],
  ['#safe', 'inset', '0px'],
  ['#safe', 'visibility', 'hidden'],
  ['#safe', 'pointer-events', 'none'],
  ['#fps', 'position', 'fixed'],
  ['#fps', 'right', '10px'],
  ['#fps', 'bottom', '10px'],
  ['#fps', 'z-index', '5'],
  ['#fps', 'color', 'rgba(255, 255, 255, 0.533)'],
  ['#fps', 'background-color', 'rgba(0, 0, 0, 0.4)'],
  ['#fps', 'border-radius', '8px'],
  ['#fps', 'padding', '4px 8px'],
  ['#fps', 'font-size', '12px'],
  ['#fps', 'pointer-events', 'none'],
];

const manifest = {
  name: 'Quenvale',
  short_name: 'Quenvale',
  description: 'Từ gánh vé số góc ngã tư tới đế chế quán vỉa hè',
  lang: 'vi',
  id: './',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  orientation: 'any',
  background_color: '#2b211b',
  theme_color: '#e07a5f',
  icons: [
    { src: 'icons/icon-192.png', sizes: '192x192', type: 'image/png' },
    { src: 'icons/icon-512.png', sizes: '512x512', type: 'image/png' },
    { src: 'icons/maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};

const noStore = 'no-cache, no-store, must-revalidate';
const hostingRules = {
  '/assets/*': { 'Cache-Control': 'public, max-age=31536000, immutable' },
  '/assets/*.wasm': { 'Content-Type': 'application/wasm' },
  '/': { 'Cache-Control': noStore },
  '/index.html': { 'Cache-Control': noStore },
  '/sw.js': { 'Cache-Control': noStore, 'Service-Worker-Allowed': '/' },
  '/version.json': { 'Cache-Control': noStore },
  '/about.html': { 'Cache-Control': 'no-cache', 'Content-Type': 'text/html; charset=utf-8' },
  '/tam-su.html': { 'Cache-Control': 'no-cache', 'Content-Type': 'text/html; charset=utf-8' },
  '/about': { 'Cache-Control': 'no-cache' },
  '/tam-su': { 'Cache-Control': 'no-cache' },
  '/manifest.webmanifest': { 'Cache-Control': 'no-cache', 'Content-Type': 'application/manifest+json' },
  '/fonts/*': { 'Cache-Control': 'public, max-age=604800' },
};

const pictures: Array<[string, number]> = [
  ['/icons/icon-192.png', 192],
  ['/icons/icon-512.png', 512],
  ['/icons/maskable-512.png', 512],
  ['/icons/apple-touch-icon.png', 180],
  ['/icons/logo.png', 512],
];

const faces = ['700 40px Mali', '600 40px Mali', '700 40px "Baloo 2"'];

/** Reads a hosting-rules file: a path line, then indented "Name: value" lines. */
function parseRules(text: string): Record<string, Record<string, string>> {
  const rules: Record<string, Record<string, string>> = {};
  let current: Record<string, string> | null = null;
  for (const line of text.split('\n')) {
    if (line.trim() === '' || line.trim().startsWith('#')) continue;
    if (!/^\s/.test(line)) {
      current = rules[line.trim()] = {};
      continue;
    }
    const colon = line.indexOf(':');
    assert.ok(current && colon > 0, `stray hosting-rule line: ${line}`);
    current[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
  }
  return rules;
}

export default async function pageShell({ page, pageErrors, url }: BrowserTestContext): Promise<void> {
  await page.goto(url('/'));
  await page.waitForSelector('#app > canvas', { timeout: 60_000 });
  // The course button gets its face at the in-game timers' first tick, a second or more after the canvas.
  await page.waitForSelector('#cert-btn > *', { state: 'attached', timeout: 60_000 });

  const shell = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    charset: document.characterSet,
    title: document.title,
    metas: Object.fromEntries(
      [...document.querySelectorAll('meta[name]')].map((m) => [m.getAttribute('name'), m.getAttribute('content')]),
    ),
    links: Object.fromEntries(
      [...document.querySelectorAll('link[rel]:not([rel=modulepreload]):not([rel=preload])')].map((l) => [
        l.getAttribute('rel'),
        l.getAttribute('href'),
      ]),
    ),
    preloads: [...document.querySelectorAll<HTMLLinkElement>('link[rel=preload]')].map((l) => [l.getAttribute('href'), l.as, l.type, l.crossOrigin]),
    body: [...document.body.children].map((el) => `${el.tagName.toLowerCase()}#${el.id}:${el.childElementCount}`),
    scripts: [...document.querySelectorAll('script')].map((s) => ({
      type: s.type,
      crossOrigin: s.getAttribute('crossorigin'),
      src: s.getAttribute('src'),
    })),
  }));
  assert.equal(shell.lang, 'vi');
  assert.equal(shell.charset, 'UTF-8');
  assert.equal(shell.title, 'Quenvale');
  assert.deepEqual(shell.metas, metas);
  assert.deepEqual(shell.links, links);
  assert.deepEqual(shell.preloads, preloads);
  // The page's elements in order; only #app holds something (the renderer's canvas), and the course button its face.
  assert.deepEqual(shell.body, ['div#app:1', 'div#fps:0', 'div#safe:0', 'button#cut-skip:0', 'button#cert-btn:1']);
  assert.equal(shell.scripts.length, 1);
  assert.equal(shell.scripts[0].type, 'module');
  assert.equal(shell.scripts[0].crossOrigin, '');
  assert.match(shell.scripts[0].src ?? '', /^\/assets\/index-[\w-]{8}\.js$/);

  const computed = await page.evaluate((rows) => {
    document.body.append(Object.assign(document.createElement('input'), { type: 'text' }));
    return rows.map(([selector, property]) => {
      const el = document.querySelector(selector);
      return [selector, property, el ? getComputedStyle(el).getPropertyValue(property) : 'missing'];
    });
  }, styles);
  assert.deepEqual(computed, styles);

  const fonts = await page.evaluate(async (specs) => {
    const loaded = await Promise.all(specs.map((spec) => document.fonts.load(spec, 'Tiếng Việt')));
    return specs.map((spec, i) => ({
      spec,
      faces: loaded[i].map((face) => `${face.family} ${face.weight} ${face.display} ${face.status}`),
    }));
  }, faces);
  assert.deepEqual(fonts, [
    { spec: faces[0], faces: ['Mali 700 block loaded'] },
    { spec: faces[1], faces: ['Mali 600 block loaded'] },
    { spec: faces[2], faces: ['Baloo 2 700 block loaded'] },
  ]);

  const served = await page.evaluate(async (paths) => {
    const text = async (path: string) => (await fetch(path)).text();
    const size = (path: string) =>
      new Promise<string>((resolve) => {
        const img = new Image();
        img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
        img.onerror = () => resolve('failed');
        img.src = path;
      });
    return {
      html: await text('/'),
      manifest: await text('/manifest.webmanifest'),
      rules: await text('/_headers'),
      sizes: await Promise.all(paths.map(size)),
    };
  }, pictures.map(([path]) => path));
  // Preload links as built (the loader adds more at run time, with full addresses).
  for (const [, href] of served.html.matchAll(/<link rel="modulepreload"[^>]*href="([^"]+)"/g)) {
    assert.match(href, /^\/assets\/.+-[\w-]{8}\.js$/);
  }
  assert.doesNotMatch(served.html, /file:/);
  assert.deepEqual(JSON.parse(served.manifest), manifest);
  assert.deepEqual(parseRules(served.rules), hostingRules);
  assert.deepEqual(
    served.sizes,
    pictures.map(([, side]) => `${side}x${side}`),
  );

  assert.deepEqual(pageErrors, []);
}
