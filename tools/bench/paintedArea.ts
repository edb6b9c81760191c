// What a frame paints, layer by layer: the on-screen area of every shown
// picture, shape and text, in screens. A CPU rasteriser pays for each pixel
// of a quad, see-through or not, so this is the fill a frame costs; a shape
// counts its bounding box, a shape with holes more than it paints.

declare global {
  interface Window {
    paintedScreens(layers: Record<string, object[]>, width: number, height: number): Record<string, number>;
  }
}

/** Runs in the page: puts `paintedScreens` on `window`. */
export function installPaintedArea(): void {
  type Node = {
    visible: boolean; renderable: boolean; culled: boolean; alpha: number; children?: Node[];
    texture?: unknown; parent: Node | null; constructor: { name: string };
    getBounds(): { minX: number; minY: number; maxX: number; maxY: number };
  };
  const drawn = (node: Node) => node.texture !== undefined || /Graphics|Text/.test(node.constructor.name);
  // A layer inside a hidden one (the backdrop's parts while its cached picture stands in) paints nothing.
  const parentsShown = (node: Node) => {
    for (let up = node.parent; up; up = up.parent) if (!up.visible || !up.renderable) return false;
    return true;
  };
  window.paintedScreens = (layers, width, height) => {
    const out: Record<string, number> = {};
    for (const [name, roots] of Object.entries(layers)) {
      let area = 0;
      const walk = (node: Node) => {
        if (!node.visible || !node.renderable || node.culled || node.alpha <= 0) return;
        if (drawn(node)) {
          const b = node.getBounds();
          const w = Math.min(width, b.maxX) - Math.max(0, b.minX);
          const h = Math.min(height, b.maxY) - Math.max(0, b.minY);
          if (w > 0 && h > 0) area += w * h;
        }
        for (const child of node.children ?? []) walk(child);
      };
      for (const root of roots as Node[]) if (parentsShown(root)) walk(root);
      out[name] = Math.round((area / (width * height)) * 100) / 100;
    }
    return out;
  };
}
