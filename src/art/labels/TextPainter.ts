import { CanvasTextGenerator, CanvasTextMetrics, type TextStyle } from 'pixi.js';
import type { ArtCanvas } from '../ArtHost';

/** A rendered text: the canvas that holds it and the pixel region it covers. */
export interface TextPicture {
  canvas: ArtCanvas & CanvasImageSource;
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Renders and measures texts; tests hand in a fake. */
export interface TextPainter {
  render(text: string, style: TextStyle, resolution: number): TextPicture;
  measure(text: string, style: TextStyle): { width: number; height: number };
}

/** PixiJS's own canvas text generator and metrics. */
export const canvasTextPainter: TextPainter = {
  render(text, style, resolution) {
    const { canvasAndContext, frame } = CanvasTextGenerator.getCanvasAndContext({ text, style, resolution });
    return {
      canvas: canvasAndContext.canvas as ArtCanvas & CanvasImageSource,
      x: frame.x,
      y: frame.y,
      width: frame.width,
      height: frame.height,
    };
  },
  measure(text, style) {
    const { width, height } = CanvasTextMetrics.measureText(text, style);
    return { width, height };
  },
};
