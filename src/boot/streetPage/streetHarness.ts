// A page-side harness that mounts the street scene on its own, for the
// browser tests and the development page: a world, the baker, the scene and
// the main loop, stepped by hand at chosen frame times.

import type { Application } from 'pixi.js';
import { ArtBaker, browserArtHost, flushLabels } from '../../art';
import { MainLoop, type LoopScene } from '../loop';
import { browserRendererEnv, RENDERER_TIERS } from '../render';
import { Hud } from '../../hud';
import { defaultWorldConfig, stringifyWorld } from '../../shared';
import { Sim } from '../../world';
import { StreetScene } from '../../scene';

export interface StreetOptions {
  seed?: number;
  width?: number;
  height?: number;
  demo?: boolean;
  /** Game hour to start at. */
  hour?: number;
  /** Seconds of simulation in a day; shorter days run a whole day in fewer steps. */
  dayLength?: number;
  /** Multisampled edges; by default as the game's full renderer tier decides on this page. */
  antialias?: boolean;
}

export interface Street {
  app: Application;
  sim: Sim;
  art: ArtBaker;
  scene: StreetScene;
  loop: MainLoop;
}

const FONTS = ['600 20px Mali', '700 20px Mali', '700 20px "Baloo 2"'];

/** Puts a world's clock at a game hour of its day. */
export function setHour(sim: Sim, hour: number): void {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((hour - dayStartHour) * dayLength) / (dayEndHour - dayStartHour);
}

/** A loop over one world and its scene, with no sound, profiler or menus. */
function loopOver(sim: Sim, scene: LoopScene, art: ArtBaker): MainLoop {
  return new MainLoop({
    host: { world: sim, scene, playing: true, hudModal: false, titleScreen: null, pauseMenu: null },
    profiler: { frame: () => {}, add: () => {} },
    baker: art,
    sound: { update: () => {} },
    flushLabels,
    devClock: { timeScale: 1 },
    reportError: (place, error) => {
      throw new Error(`${place}: ${String(error)}`);
    },
    now: () => performance.now(),
  });
}

/** Mounts a street of a new world on the page. */
export async function openStreet(options: StreetOptions = {}): Promise<Street> {
  await Promise.all(FONTS.map((font) => document.fonts.load(font)));
  const app = browserRendererEnv.createApp();
  await app.init({
    width: options.width ?? 1280,
    height: options.height ?? 800,
    background: '#2b211b',
    preference: 'webgl',
    antialias: options.antialias ?? RENDERER_TIERS[0].antialias(browserRendererEnv.display()),
    autoStart: false,
  });
  document.body.append(app.canvas);
  const config = options.dayLength ? { ...defaultWorldConfig, dayLength: options.dayLength } : defaultWorldConfig;
  const sim = new Sim(config, options.seed);
  if (options.hour !== undefined) setHour(sim, options.hour);
  const art = new ArtBaker(browserArtHost);
  const scene = new StreetScene(app, sim, art, { demo: options.demo });
  const street = { app, sim, art, scene, loop: loopOver(sim, scene, art) };
  Object.assign(window, { street });
  return street;
}

/** Runs frames of the given lengths (ms) through the main loop, then draws the last one. */
export function stepStreet(street: Street, frameMs: readonly number[]): void {
  for (const ms of frameMs) street.loop.tickFrame(ms);
  street.art.flushAtlas();
  street.app.render();
}

/** A world's whole state as text, less its bus. */
export function worldText(sim: Sim): string {
  const { bus: _bus, ...fields } = sim as unknown as Record<string, unknown>;
  return stringifyWorld(fields);
}

/** Runs frames of one length until the world's clock reaches the hour (or the day closes), then draws. */
export function runToHour(street: Street, hour: number, frameMs: number): void {
  const { sim } = street;
  while (sim.hour < hour && sim.phase === 'open') street.loop.tickFrame(frameMs);
  stepStreet(street, []);
}

/**
 * The state text of a world of the seed run through the same frames on a
 * fixed view range with no street scene, only the HUD, which answers the
 * world's requests (it takes a bill the agent sends, for one) as it does
 * over the street.
 */
export function headlessText(seed: number, left: number, right: number, frameMs: readonly number[]): string {
  const sim = new Sim(undefined, seed);
  sim.viewLeft = left;
  sim.viewRight = right;
  const art = new ArtBaker(browserArtHost);
  const hud = new Hud(art, sim);
  const loop = loopOver(sim, { render: (_worldDt, uiDt) => hud.update(uiDt) }, art);
  for (const ms of frameMs) loop.tickFrame(ms);
  hud.destroy({ children: true });
  return worldText(sim);
}

/** Noon of a new world with this many extra walkers on the view: the benchmarks' busy street. */
export async function openBusyStreet(extraWalkers: number, options: StreetOptions = {}): Promise<Street> {
  const street = await openStreet({ seed: 20260925, width: 1280, height: 800, hour: 11.5, ...options });
  const { sim } = street;
  runToHour(street, 12, 250);
  const look = { shirt: 0xd9544d, pants: 0x3c3a38, head: 'nonla', accent: 0, top: 'baba' };
  for (let i = 0; i < extraWalkers; i++) {
    sim.people.push(sim.newPerson('passer', null, look, sim.viewLeft + 60 + 28 * i, sim.config.walkY + (i % 5) * 20, i % 2 ? 1 : -1));
  }
  return street;
}

/**
 * One 60 Hz frame of a street through its loop, drawn: ms until the draw was
 * submitted and until it was done (reading one pixel waits for the draw).
 */
export function timedFrame(street: Street): { submitted: number; drawn: number } {
  const gl = (street.app.renderer as unknown as { gl?: WebGLRenderingContext }).gl;
  const start = performance.now();
  street.loop.tickFrame(1000 / 60);
  street.app.render();
  const submitted = performance.now() - start;
  gl?.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, onePixel);
  return { submitted, drawn: performance.now() - start };
}
const onePixel = new Uint8Array(4);
