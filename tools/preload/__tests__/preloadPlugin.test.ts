import { describe, expect, it } from 'vitest';
import { BOOT_MODULES, preloadFiles, type PreloadChunk } from '../preloadPlugin.ts';

const chunk = (fileName: string, facadeModuleId: string | null, imports: string[] = [], isEntry = false): PreloadChunk => ({
  type: 'chunk',
  fileName,
  facadeModuleId,
  imports,
  isEntry,
});

/** A bundle shaped like the game's: a small entry, the boot behind it, PixiJS's renderer chunks and chunks loaded later. */
const bundle = Object.fromEntries(
  [
    chunk('assets/index.js', '/repo/index.html', ['assets/runtime.js'], true),
    chunk('assets/runtime.js', null),
    chunk('assets/boot.js', '/repo/src/boot/sequence/index.ts', ['assets/index.js', 'assets/Graphics.js', 'assets/runtime.js']),
    chunk('assets/Graphics.js', null, ['assets/index.js', 'assets/CanvasPool.js']),
    chunk('assets/CanvasPool.js', null, ['assets/index.js']),
    chunk('assets/WebGLRenderer.js', '/repo/node_modules/pixi.js/lib/rendering/renderers/gl/WebGLRenderer.mjs', ['assets/Graphics.js', 'assets/Filter.js']),
    chunk('assets/Filter.js', null),
    chunk('assets/WebGPURenderer.js', '/repo/node_modules/pixi.js/lib/rendering/renderers/gpu/WebGPURenderer.mjs', ['assets/Filter.js']),
    chunk('assets/browserAll.js', 'C:\\repo\\node_modules\\pixi.js\\lib\\environment-browser\\browserAll.mjs', ['assets/init.js']),
    chunk('assets/init.js', null, ['assets/CanvasPool.js']),
    chunk('assets/journal.js', '/repo/src/hud/journal/index.ts', ['assets/Graphics.js']),
  ].map((file) => [file.fileName, file]),
);
const withAsset = { ...bundle, 'assets/sqlite3.wasm': { type: 'asset' as const } };

describe('the boot preloads', () => {
  it.each([
    [
      'the boot, the WebGL renderer and the browser environment, each with what it imports, once each',
      BOOT_MODULES,
      [],
      [
        'assets/boot.js',
        'assets/Graphics.js',
        'assets/CanvasPool.js',
        'assets/runtime.js',
        'assets/WebGLRenderer.js',
        'assets/Filter.js',
        'assets/browserAll.js',
        'assets/init.js',
      ],
    ],
    ['nothing the head lists already', ['/src/boot/sequence/index.ts'], ['assets/runtime.js'], ['assets/boot.js', 'assets/Graphics.js', 'assets/CanvasPool.js']],
    ['nothing for a module the bundle does not hold', ['/src/nowhere.ts'], [], []],
  ])('are %s', (_, modules, listed, files) => {
    expect(preloadFiles(withAsset, modules, new Set(listed))).toEqual(files);
  });
});
