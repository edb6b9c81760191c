import type { Application, Container } from 'pixi.js';

const MOST_RESOLUTION = 2;

/** The visible screen rendered once with the given containers hidden; their visibility comes back whatever happens. */
export function snapshotStage(app: Application, hide: readonly Container[]): HTMLCanvasElement {
  const shown = hide.map((node) => node.visible);
  try {
    for (const node of hide) node.visible = false;
    app.render();
    return app.renderer.extract.canvas({
      target: app.stage,
      frame: app.screen,
      resolution: Math.min(MOST_RESOLUTION, app.renderer.resolution),
    }) as HTMLCanvasElement;
  } finally {
    hide.forEach((node, i) => (node.visible = shown[i]));
  }
}
