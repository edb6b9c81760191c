// A canvas that paints its recorded drawing only while it is within 900 px
// of the visible area, and gives its memory back when it scrolls away.

import { useEffect, useRef } from 'react';
import { freeCanvas, sizeCanvas } from './canvasBudget';

const NEAR = '900px';

export function LazyCanvas({ width, height, paint }: { width: number; height: number; paint: (ctx: CanvasRenderingContext2D) => void }) {
  const ref = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const canvas = ref.current;
    if (!canvas) return undefined;
    const draw = () => paint(sizeCanvas(canvas, width, height));
    if (typeof IntersectionObserver === 'undefined') {
      draw();
      return undefined;
    }
    const watch = new IntersectionObserver(
      ([entry]) => {
        if (entry.isIntersecting) draw();
        else freeCanvas(canvas);
      },
      { rootMargin: NEAR },
    );
    watch.observe(canvas);
    return () => {
      watch.disconnect();
      freeCanvas(canvas);
    };
  }, [width, height, paint]);
  return <canvas ref={ref} className="lazy" style={{ width, height }} />;
}
