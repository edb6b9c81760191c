import type { Plugin } from 'vite';
import { buildFonts } from './buildFonts.ts';
import { fontContentType } from './fontFiles.ts';

/**
 * Serves and emits /fonts/*: the files are made from the font packages when
 * the build or the dev server starts, so nothing generated sits in the tree.
 */
export function fontsPlugin(): Plugin {
  let root = process.cwd();
  let fonts: Map<string, Buffer> | null = null;
  const made = (): Map<string, Buffer> => (fonts ??= buildFonts(root));

  return {
    name: 'quenvale-fonts',
    configResolved(config) {
      root = config.root;
    },
    buildStart() {
      made();
    },
    generateBundle() {
      for (const [name, source] of made()) {
        this.emitFile({ type: 'asset', fileName: `fonts/${name}`, source });
      }
    },
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const match = /^\/fonts\/([^/?#]+)/.exec(req.url ?? '');
        const font = match ? made().get(decodeURIComponent(match[1])) : undefined;
        if (!font) return next();
        res.setHeader('Content-Type', fontContentType(match![1]));
        res.end(font);
      });
    },
  };
}
