// A canvas that exists only while its box is within 900 px of the visible
// area: it paints its recorded drawing when it comes near and is removed,
// memory and all, when it scrolls away, so a long tab holds only the few
// canvases around the view.

import { useEffect, useRef, useState } from 'react';
import { freeCanvas, sizeCanvas } from './canvasBudget';

const NEAR = '900px';

export function LazyCanvas({ width, height, paint }: { width: number; height: number; paint: (ctx: CanvasRenderingContext2D) => void }) {
  const box = useRef<HTMLDivElement>(null);
  const ref = useRef<HTMLCanvasElement>(null);
  const [near, setNear] = useState(typeof IntersectionObserver === 'undefined');
  useEffect(() => {
    const element = box.current;
    if (!element || typeof IntersectionObserver === 'undefined') return undefined;
    const watch = new IntersectionObserver(([entry]) => setNear(entry.isIntersecting), { rootMargin: NEAR });
    watch.observe(element);
    return () => watch.disconnect();
  }, []);
  useEffect(() => {
    const canvas = ref.current;
    if (!near || !canvas) return undefined;
    paint(sizeCanvas(canvas, width, height));
    return () => freeCanvas(canvas);
  }, [near, width, height, paint]);
  return (
    <div ref={box} className="lazy" style={{ width, height }}>
      {near && <canvas ref={ref} />}
    </div>
  );
}
