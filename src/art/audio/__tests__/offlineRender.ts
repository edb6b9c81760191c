// Page-side half of the browser test of the sound: renders the tune and every
// one-shot recipe into offline audio contexts of the real Web Audio and
// measures what came out.

import * as animal from '../animalRecipes';
import type { AudioHost } from '../AudioHost';
import { Music } from '../Music';
import { ShotKit } from '../ShotKit';
import { buildSoundGraph } from '../SoundGraph';
import * as street from '../streetRecipes';
import type { SoundContext, SoundNode } from '../webAudio';

const SAMPLE_RATE = 22050;
const SCHEDULER_TICK = 0.04;

export interface Loudness {
  /** Largest sample, either channel. */
  peak: number;
  /** Root mean square over the span measured. */
  rms: number;
}

function loudness(buffer: AudioBuffer, from: number, to: number): Loudness {
  let peak = 0;
  let sum = 0;
  let n = 0;
  for (let c = 0; c < buffer.numberOfChannels; c++) {
    const data = buffer.getChannelData(c);
    for (let i = Math.floor(from * buffer.sampleRate); i < Math.min(data.length, to * buffer.sampleRate); i++) {
      peak = Math.max(peak, Math.abs(data[i]));
      sum += data[i] * data[i];
      n++;
    }
  }
  return { peak, rms: Math.sqrt(sum / Math.max(1, n)) };
}

/** An offline context passes for the page's: the sound code never suspends it here. */
function offline(seconds: number): { raw: OfflineAudioContext; ctx: SoundContext } {
  const raw = new OfflineAudioContext(2, Math.ceil(SAMPLE_RATE * seconds), SAMPLE_RATE);
  return { raw, ctx: raw as unknown as SoundContext };
}

/**
 * The tune, switched on and started, for `seconds`: its 40 ms scheduler runs
 * at every tick of the offline clock. Returns the loudness before the first
 * step and over the last three seconds.
 */
export async function renderMusic(seconds: number): Promise<{ beforeFirstStep: Loudness; settled: Loudness }> {
  const { raw, ctx } = offline(seconds);
  let scheduler: (() => void) | null = null;
  const host: AudioHost = {
    createContext: () => ctx,
    storage: { getItem: () => 'on', setItem: () => {} },
    every: (_ms, fn) => {
      scheduler = fn;
      return () => (scheduler = null);
    },
    onNextGesture: () => {},
    random: Math.random,
  };
  new Music(host).start();
  for (let t = SCHEDULER_TICK; t < seconds; t += SCHEDULER_TICK) {
    void raw.suspend(t).then(() => {
      scheduler?.();
      return raw.resume();
    });
  }
  const buffer = await raw.startRendering();
  return { beforeFirstStep: loudness(buffer, 0, 0.09), settled: loudness(buffer, seconds - 3, seconds) };
}

type Recipe = (kit: ShotKit, t: number, dest: SoundNode) => void;

const recipes: Record<string, Recipe> = {
  coin: (kit, t, dest) => street.coin(kit, t, dest, 1, false),
  luckyCoin: (kit, t, dest) => street.coin(kit, t, dest, 1, true),
  tear: (kit, t, dest) => street.tear(kit, t, dest, 1),
  chime: (kit, t, dest) => street.chime(kit, t, dest, [72, 76, 79, 84], 0.11),
  drawWon: (kit, t, dest) => street.lotteryDraw(kit, t, dest, true),
  drawLost: (kit, t, dest) => street.lotteryDraw(kit, t, dest, false),
  bell: (kit, t, dest) => street.bell(kit, t, dest, 1, 1568, 2),
  busStop: (kit, t, dest) => street.busStop(kit, t, dest, 1),
  horn: (kit, t, dest) => street.horn(kit, t, dest, 1),
  drip: (kit, t, dest) => street.drip(kit, t, dest, 1),
  thunder: (kit, t, dest) => street.thunder(kit, t, dest, 1, street.thunderLength(kit)),
  bird: (kit, t, dest) => street.bird(kit, t, dest, 1, street.birdChirps(kit)),
  cricket: (kit, t, dest) => street.cricket(kit, t, dest, 1),
  shutterUp: (kit, t, dest) => street.shutter(kit, t, dest, 1, true),
  shutterDown: (kit, t, dest) => street.shutter(kit, t, dest, 1, false),
  knock: (kit, t, dest) => street.knock(kit, t, dest, 1),
  drum: (kit, t, dest) => street.drumBeat(kit, t, dest, 1, 0),
  drumAndCymbal: (kit, t, dest) => street.drumBeat(kit, t, dest, 1, 1),
  cymbal: (kit, t, dest) => street.drumBeat(kit, t, dest, 1, 3),
  barkSmall: (kit, t, dest) => animal.bark(kit, t, dest, 1, 'poodle', 2),
  barkBig: (kit, t, dest) => animal.bark(kit, t, dest, 1, 'muc', 3),
  barkOther: (kit, t, dest) => animal.bark(kit, t, dest, 1, null, 1),
  yelp: (kit, t, dest) => animal.yelp(kit, t, dest, 1, 'corgi'),
  whine: (kit, t, dest) => animal.whine(kit, t, dest, 1),
  meow: (kit, t, dest) => animal.meow(kit, t, dest, 1, false, animal.meowLength(kit, false)),
  angryMeow: (kit, t, dest) => animal.meow(kit, t, dest, 1, true, animal.meowLength(kit, true)),
  hiss: (kit, t, dest) => animal.hiss(kit, t, dest, 1),
  squeak: (kit, t, dest) => animal.squeak(kit, t, dest, 1),
};

const RECIPE_SECONDS = 6;

/** Each one-shot alone on the street sounds' whole graph (effects at full volume), by name. */
export async function renderOneShots(): Promise<Record<string, Loudness>> {
  const heard: Record<string, Loudness> = {};
  for (const [name, recipe] of Object.entries(recipes)) {
    const { raw, ctx } = offline(RECIPE_SECONDS);
    const graph = buildSoundGraph(ctx, Math.random);
    graph.master.gain.value = 1;
    const kit = new ShotKit(graph, Math.random);
    recipe(kit, 0.05, kit.out(0.25));
    heard[name] = loudness(await raw.startRendering(), 0, RECIPE_SECONDS);
  }
  return heard;
}
