import { defineConfig } from 'vite';
import { fontsPlugin } from './tools/fonts/fontsPlugin.ts';
import { preloadPlugin } from './tools/preload/preloadPlugin.ts';
import { sitePlugin } from './tools/site/sitePlugin.ts';
import { serviceWorkerPlugin } from './tools/sw/serviceWorkerPlugin.ts';

// dist/ is served as plain files: from / in browsers and from qnvl://localhost/
// by the desktop shell, which packs the folder as it is.
export default defineConfig({
  base: '/',
  plugins: [fontsPlugin(), sitePlugin(), serviceWorkerPlugin(), preloadPlugin()],
  // The desktop shell's development build loads the page from here.
  server: { host: 'localhost', port: 5180, strictPort: true },
  build: {
    outDir: 'dist',
    assetsDir: 'assets',
    emptyOutDir: true,
    // The page's font faces point at /fonts/, which the fonts plugin emits
    // itself; telling the bundler so keeps it from warning about them.
    rolldownOptions: { external: [/^\/fonts\//] },
  },
});
