import type { TextStyle } from 'pixi.js';
import type { TextPainter, TextPicture } from '../TextPainter';
import { recordingCanvas } from '../../__tests__';

/** Renders texts as blank pictures 10 px per character and a line of the font size high; remembers each call. */
export function fakeTextPainter(): TextPainter & { rendered: Array<[string, TextStyle, number]>; fail: boolean } {
  const painter = {
    rendered: [] as Array<[string, TextStyle, number]>,
    fail: false,
    render(text: string, style: TextStyle, resolution: number): TextPicture {
      if (painter.fail) throw new Error('no font');
      painter.rendered.push([text, style, resolution]);
      const width = Math.ceil(text.length * 10 * resolution);
      const height = Math.ceil(Number(style.fontSize) * resolution);
      const canvas = recordingCanvas(64, 64);
      return { canvas: canvas as unknown as TextPicture['canvas'], x: 0, y: 0, width, height };
    },
    measure: (text: string) => ({ width: text.length * 10, height: 30 }),
  };
  return painter;
}
