import type { Plugin } from 'vite';

/** The part of a bundled chunk that the preload list reads. */
export interface PreloadChunk {
  type: 'chunk';
  fileName: string;
  facadeModuleId: string | null;
  isEntry: boolean;
  imports: string[];
}

/**
 * Modules the page always loads by a dynamic import as soon as it starts:
 * the boot sequence behind the small entry script, and the WebGL renderer
 * and browser environment that PixiJS loads while it starts.
 */
export const BOOT_MODULES = [
  '/src/boot/sequence/index.ts',
  '/pixi.js/lib/rendering/renderers/gl/WebGLRenderer.mjs',
  '/pixi.js/lib/environment-browser/browserAll.mjs',
];

/**
 * The files of the chunks that start from `modules` and of every chunk they
 * import, in a stable order, leaving out the entry (which the page asks for
 * itself) and whatever the page's head lists already.
 */
export function preloadFiles(bundle: Record<string, PreloadChunk | { type: 'asset' }>, modules: readonly string[], listed: ReadonlySet<string>): string[] {
  const chunks = Object.values(bundle).filter((file): file is PreloadChunk => file.type === 'chunk');
  const byFile = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const found: string[] = [];
  const visit = (chunk: PreloadChunk) => {
    if (chunk.isEntry || found.includes(chunk.fileName)) return;
    found.push(chunk.fileName);
    for (const file of chunk.imports) {
      const imported = byFile.get(file);
      if (imported) visit(imported);
    }
  };
  for (const module of modules) {
    const chunk = chunks.find((candidate) => candidate.facadeModuleId?.replaceAll('\\', '/').endsWith(module));
    if (chunk) visit(chunk);
  }
  return found.filter((file) => !listed.has(file));
}

/**
 * Lists the boot's dynamically loaded chunks as module preloads in the
 * page's head, so they download and compile while the entry script starts
 * the renderer instead of after it asks for them.
 */
export function preloadPlugin(modules: readonly string[] = BOOT_MODULES): Plugin {
  let base = '/';
  return {
    name: 'quenvale-preload',
    apply: 'build',
    configResolved(config) {
      base = config.base;
    },
    transformIndexHtml: {
      order: 'post',
      handler(html, ctx) {
        if (!ctx.bundle) return html;
        const listed = new Set([...html.matchAll(/(?:href|src)="[^"]*?\/?(assets\/[^"]+)"/g)].map((match) => match[1]));
        const files = preloadFiles(ctx.bundle as unknown as Record<string, PreloadChunk>, modules, listed);
        return files.map((file) => ({
          tag: 'link',
          attrs: { rel: 'modulepreload', crossorigin: true, href: `${base}${file}` },
          injectTo: 'head' as const,
        }));
      },
    },
  };
}
