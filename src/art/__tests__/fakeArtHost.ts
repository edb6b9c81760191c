import { TextureSource } from 'pixi.js';
import type { ArtHost } from '../ArtHost';
import { recordingCanvas, type RecordingCanvas } from './recordingCanvas';

/** A stand-in texture source over a recording canvas; counts its uploads. */
export class StandInSource extends TextureSource {
  uploads = 0;

  constructor(canvas: RecordingCanvas, resolution: number) {
    super({ resource: canvas, width: canvas.width / resolution, height: canvas.height / resolution, resolution });
  }

  override update(): void {
    this.uploads++;
  }
}

export interface FakeArtHost extends ArtHost {
  /** Every canvas handed out, in order. */
  canvases: RecordingCanvas[];
  /** The clock that `now` reads. */
  time: number;
  /** While set, new canvases get no 2D context, as when canvas memory is exhausted. */
  noCanvas: boolean;
}

export function fakeArtHost(): FakeArtHost {
  const host: FakeArtHost = {
    canvases: [],
    time: 0,
    noCanvas: false,
    createCanvas() {
      const canvas = recordingCanvas();
      if (host.noCanvas) canvas.ctx = null;
      host.canvases.push(canvas);
      return canvas;
    },
    now: () => host.time,
    textureSource: (canvas, resolution) => new StandInSource(canvas as RecordingCanvas, resolution),
  };
  return host;
}
