// The classroom's development page: the food-safety class played on a Pixi
// stage by a ticker of its own, every line said written down with the
// scene's clock, and pictures of chosen moments.

import { Application, Container, type Ticker } from 'pixi.js';
import { ArtBaker, browserArtHost, flushLabels } from '../../art';
import { Rig, SpeechBubble } from '../../figures';
import { ClassroomScene, type ClassApp, accountingClass } from '../classroom';
import { accountingLessons, foodSafetyClass, foodSafetyLessons } from '../courses';

const W = 720;
const H = 1280;
const FRAME_MS = 100;
const PLAYER = 'Tavin';
const FACES = ['600 40px Mali', '700 40px Mali', '700 40px "Baloo 2"'];
/** A class lasts a few minutes of its clock; past this it hangs. */
const LIMIT_S = 1200;

export interface ClassLine {
  t: number;
  phase: string;
  lesson: number;
  who: string;
  say: string;
}

export interface ClassRun {
  lines: ClassLine[];
  /** The lesson cards asked for, by lesson index, with the clock. */
  cards: Array<{ lesson: number; t: number }>;
  doneAt: number | null;
  /** Who held a certificate, in the order they got it. */
  certified: string[];
  shots: Array<{ title: string; png: string }>;
}

type Listener = (ticker: Ticker) => void;

/** The application's ticker replaced by one the page steps itself. */
class HandTicker {
  private readonly listeners = new Set<Listener>();
  add(fn: Listener): this {
    this.listeners.add(fn);
    return this;
  }
  remove(fn: Listener): this {
    this.listeners.delete(fn);
    return this;
  }
  tick(ms: number): void {
    for (const fn of [...this.listeners]) fn({ deltaMS: ms } as Ticker);
  }
}

/** Plays a class to its end at 10 frames a second; pictures at the given clock times. */
export async function playClass(course: 'attp' | 'ketoan', shotsAt: readonly number[]): Promise<ClassRun> {
  // As boot does before the baker is made: the faces the pictures and labels are drawn in.
  await Promise.all(FACES.map((face) => document.fonts.load(face)));
  const app = new Application();
  await app.init({ width: W, height: H, background: 0x2b211b, antialias: true, preference: 'webgl' });
  document.body.appendChild(app.canvas);
  app.ticker.stop();
  let clock = 0;
  Rig.now = () => clock;
  SpeechBubble.now = () => clock * 1000;
  const art = new ArtBaker(browserArtHost);
  const ticker = new HandTicker();
  const stage = new Container();
  const classApp = { stage, ticker, screen: app.screen, renderer: app.renderer } as unknown as ClassApp;
  const run: ClassRun = { lines: [], cards: [], doneAt: null, certified: [], shots: [] };
  const food = course === 'attp';
  const scene = new ClassroomScene(
    classApp,
    art,
    PLAYER,
    food ? null : 'Bánh mì chảo',
    food ? foodSafetyLessons : accountingLessons,
    (lesson, next) => {
      run.cards.push({ lesson, t: scene.clock });
      next();
    },
    () => (run.doneAt = scene.clock),
    food ? foodSafetyClass : accountingClass,
  );
  const said = new Map<string, string | null>();
  const shots = [...shotsAt];
  while (run.doneAt === null && clock < LIMIT_S) {
    clock += FRAME_MS / 1000;
    ticker.tick(FRAME_MS);
    for (const a of scene.actors) {
      if (a.say !== null && said.get(a.name) !== a.say) run.lines.push({ t: scene.clock, phase: scene.phase, lesson: scene.lesson, who: a.name, say: a.say });
      said.set(a.name, a.say);
      if (a.hasCert && !run.certified.includes(a.name)) run.certified.push(a.name);
    }
    if (shots.length > 0 && scene.clock >= shots[0]) {
      shots.shift();
      art.flushAtlas();
      flushLabels();
      app.renderer.render(stage);
      const canvas = app.renderer.extract.canvas({ target: stage, resolution: 1 }) as HTMLCanvasElement;
      run.shots.push({ title: `${course} ${scene.phase} lesson ${scene.lesson + 1} t=${scene.clock.toFixed(1)}`, png: canvas.toDataURL('image/png') });
    }
  }
  scene.destroy();
  app.destroy(true);
  return run;
}
