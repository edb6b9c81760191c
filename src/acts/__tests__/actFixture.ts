import { Graphics, Texture, TextureSource } from 'pixi.js';
import { ArtBaker } from '../../art';
import { fakeArtHost } from '../../art/__tests__';
import type { Act, ActContext, ActFrame, ActPoint, ActRig } from '../types';

/** A non-finite number anywhere in what a stroke or the rig was given. */
function assertFinite(where: string, args: readonly unknown[]): void {
  const walk = (v: unknown, depth: number): void => {
    if (typeof v === 'number') {
      if (!Number.isFinite(v)) throw new Error(`${where}: non-finite ${v}`);
    } else if (Array.isArray(v) && depth < 3) v.forEach((item) => walk(item, depth + 1));
    else if (v && typeof v === 'object' && !(v instanceof Texture) && depth < 2 && Object.getPrototypeOf(v) === Object.prototype) {
      for (const item of Object.values(v)) walk(item, depth + 1);
    }
  };
  args.forEach((arg) => walk(arg, 0));
}

const DRAWING = [
  'moveTo',
  'lineTo',
  'quadraticCurveTo',
  'bezierCurveTo',
  'arc',
  'circle',
  'ellipse',
  'rect',
  'roundRect',
  'poly',
  'texture',
  'fill',
  'stroke',
  'setTransform',
  'translateTransform',
  'rotateTransform',
  'scaleTransform',
] as const;

/** A Graphics that refuses non-finite coordinates and records its drawing calls. */
export interface RecordingGraphics extends Graphics {
  calls: Array<[name: string, ...args: unknown[]]>;
  textures: Texture[];
}

export function recordingGraphics(): RecordingGraphics {
  const g = new Graphics() as RecordingGraphics;
  g.calls = [];
  g.textures = [];
  for (const name of DRAWING) {
    const draw = (g[name] as (...args: unknown[]) => unknown).bind(g);
    (g as unknown as Record<string, unknown>)[name] = (...args: unknown[]) => {
      assertFinite(`fx.${name}`, args);
      g.calls.push([name, ...args]);
      if (name === 'texture') g.textures.push(args[0] as Texture);
      return draw(...args);
    };
  }
  return g;
}

export type RigCall = [name: string, ...args: unknown[]];

/** A rig that records what the act asks of it and refuses non-finite targets. */
export interface FakeRig extends ActRig {
  calls: RigCall[];
  front: Texture | null;
  back: Texture | null;
  frontScale: number;
  mood: string;
  poseName: string;
}

export function fakeRig(x = 500, y = 1000, scale = 0.72): FakeRig {
  const record = (name: string, args: unknown[]) => {
    assertFinite(`rig.${name}`, args);
    rig.calls.push([name, ...args]);
  };
  const rig: FakeRig = {
    x,
    y,
    scale: { x: scale, y: scale },
    held: { rotation: 0 },
    calls: [],
    front: null,
    back: null,
    frontScale: 0,
    mood: 'happy',
    poseName: 'stand',
    pose(name, t, action) {
      record('pose', [name, t, action]);
      rig.poseName = name;
      rig.held.rotation = 0;
    },
    reach(tx, ty, arm = 'front', weight = 1, both = false): ActPoint {
      record('reach', [tx, ty, arm, weight, both]);
      const w = Math.min(1, Math.max(0, weight));
      const sx = rig.x + (arm === 'front' ? 16 : -16) * Math.sign(rig.scale.x || 1);
      const sy = rig.y - 92;
      return { x: sx + (tx - sx) * w, y: sy + 36 + (ty - sy - 36) * w };
    },
    hold(texture, s = 0.4) {
      record('hold', [s]);
      rig.front = texture;
      rig.frontScale = s;
    },
    holdBack(texture, s = 0.7) {
      record('holdBack', [s]);
      rig.back = texture;
    },
    look(dx, dy = 0) {
      record('look', [dx, dy]);
    },
    lookAt(tx, ty) {
      record('lookAt', [tx, ty]);
    },
    setMood(mood, talking = false) {
      record('setMood', [mood, talking]);
      rig.mood = mood;
    },
  };
  return rig;
}

/**
 * A baker that hands out blank textures of the asked size, cached by key,
 * without painting: the acts' logic runs fast, and what a key would look like
 * is the props' own test.
 */
export class FakeBaker extends ArtBaker {
  readonly keys: string[] = [];

  constructor() {
    super(fakeArtHost());
  }

  override bake(key: string, w: number, h: number): Texture {
    const known = this.cache.get(key);
    if (known) return known;
    this.keys.push(key);
    const texture = new Texture({ source: new TextureSource({ width: w, height: h }), label: key });
    this.cache.set(key, texture);
    return texture;
  }
}

/** A stall figure standing at its counter, facing right, dry at ten in the morning. */
export function testContext(fields: Partial<ActContext> = {}): ActContext {
  return {
    rig: fakeRig(),
    art: new FakeBaker(),
    x: 500,
    y: 1000,
    dir: 1,
    counterX: 480,
    counterTop: 882,
    counterW: 200,
    tier: 1,
    hour: 10,
    rain: 0,
    ...fields,
  };
}

/** One frame of an act at time t of a run with random number r. */
export function frameOf(act: Pick<Act, 'dur'>, ctx: ActContext, t: number, r: number, fx: Graphics, said: string[] = []): ActFrame {
  return { ...ctx, t, k: Math.min(1, t / act.dur), dur: act.dur, r, fx, say: (text) => said.push(text) };
}

/** Plays a whole run of an act at 30 frames a second; answers the lines it said, first first. */
export function playThrough(act: Act, ctx: ActContext, r: number, fx: Graphics = recordingGraphics()): string[] {
  const said: string[] = [];
  const dt = 1 / 30;
  for (let t = dt; t < act.dur + dt; t += dt) {
    if (fx.context.instructions.length > 0) fx.clear();
    act.play(frameOf(act, ctx, Math.min(t, act.dur), r, fx, said));
  }
  return said;
}
