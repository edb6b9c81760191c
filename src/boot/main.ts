import { Application } from 'pixi.js';

// The page's entry point. Until the boot sequence lands this shows the bare
// stage: the renderer's canvas filling #app over the page's own background.
async function showStage(): Promise<void> {
  const mount = document.getElementById('app');
  if (!mount) throw new Error('page shell has no #app element');
  const app = new Application();
  await app.init({ background: '#2b211b', resizeTo: window, preference: 'webgl' });
  mount.append(app.canvas);
}

// Without a renderer the page keeps its plain background; the reason goes to the console.
showStage().catch((error: unknown) => console.error(error));
