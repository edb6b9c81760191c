// A street scene's drawn layers by name, each with the nodes that draw it,
// for the benchmarks that switch layers off to see what each one costs.
// Installed in the page, where the benchmarks' measuring code runs.

import type { StreetScene } from '../../src/scene';

type LayerParts = Record<string, Array<{ renderable: boolean }>>;

declare global {
  interface Window {
    streetLayers(scene: StreetScene): LayerParts;
  }
}

/** Runs in the page: defines `window.streetLayers`. */
export function installStreetLayers(): void {
  // Switched through `renderable`: the scene sets some layers' `visible` every frame.
  window.streetLayers = ({ layers, hud }) => ({
    backdrop: [layers.backdrop, layers.backdropPicture],
    sky: [layers.sky],
    pictures: [layers.pictures],
    back: [layers.back],
    frontsLayer: [layers.frontsLayer],
    depth: [layers.depth],
    tint: [layers.tint],
    overlay: [layers.overlay],
    fx: [layers.fx],
    hud: [hud],
  });
}
