// The street sounds' standing graph on the music's context: the buses and
// the fixed stereo positions, the noise they are made of, the rain and city
// beds and the three engine voices.

import { ENGINE_VOICES, panPositions } from './soundTuning';
import type {
  SoundBuffer,
  SoundBufferSource,
  SoundContext,
  SoundFilter,
  SoundGain,
  SoundNode,
  SoundOscillator,
  SoundParam,
} from './webAudio';

const WHITE_SECONDS = 2;
const BROWN_SECONDS = 4;
const BROWN_STEP = 0.02;
const BROWN_LEAK = 1.02;
const BROWN_GAIN = 3.5;
const COMPRESSOR = { threshold: -14, ratio: 4 };
const RAIN_HISS_HIGH_PASS = 5200;
const RAIN_MID_BAND = { hz: 1700, q: 0.8 };
const RAIN_BODY_LOW_PASS = 600;
const CITY = { rate: 1.3, lowPass: 260 };
const ENGINE = { hz: 90, lowPass: 900, q: 2, flutterHz: 24, depth: 0.5 };
const TYRE = { rate: 0.9, rateStep: 0.07, band: 2400, q: 0.7 };

/** A panner, or the plain gain that stands in where the context has none. */
export interface Placement {
  node: SoundNode;
  /** Null for a stand-in gain. */
  pan: SoundParam | null;
}

export interface EngineVoice {
  osc: SoundOscillator;
  lowPass: SoundFilter;
  lfo: SoundOscillator;
  depth: SoundGain;
  amp: SoundGain;
  tyre: SoundGain;
  placement: Placement;
  /** The vehicle it sounds for, −1 while free. */
  vehicleId: number;
}

export interface SoundGraph {
  ctx: SoundContext;
  master: SoundGain;
  fxBus: SoundGain;
  ambBus: SoundGain;
  pans: Placement[];
  white: SoundBuffer;
  brown: SoundBuffer;
  rainHiss: SoundGain;
  rainMid: SoundGain;
  rainBody: SoundGain;
  rainBodyLp: SoundFilter;
  city: SoundGain;
  engines: EngineVoice[];
}

export function filterNode(ctx: SoundContext, type: BiquadFilterType, hz: number, q?: number): SoundFilter {
  const filter = ctx.createBiquadFilter();
  filter.type = type;
  filter.frequency.value = hz;
  if (q !== undefined) filter.Q.value = q;
  return filter;
}

export function gainNode(ctx: SoundContext, level: number): SoundGain {
  const gain = ctx.createGain();
  gain.gain.value = level;
  return gain;
}

export function placement(ctx: SoundContext, pan: number): Placement {
  if (!ctx.createStereoPanner) return { node: gainNode(ctx, 1), pan: null };
  const panner = ctx.createStereoPanner();
  panner.pan.value = pan;
  return { node: panner, pan: panner.pan };
}

function noiseBuffer(ctx: SoundContext, seconds: number): SoundBuffer {
  return ctx.createBuffer(1, Math.round(ctx.sampleRate * seconds), ctx.sampleRate);
}

function whiteNoise(ctx: SoundContext, random: () => number): SoundBuffer {
  const buffer = noiseBuffer(ctx, WHITE_SECONDS);
  const samples = buffer.getChannelData(0);
  for (let i = 0; i < samples.length; i++) samples[i] = random() * 2 - 1;
  return buffer;
}

/** Noise that wanders instead of jumping: deep, like traffic far off or a downpour's body. */
function brownNoise(ctx: SoundContext, random: () => number): SoundBuffer {
  const buffer = noiseBuffer(ctx, BROWN_SECONDS);
  const samples = buffer.getChannelData(0);
  let s = 0;
  for (let i = 0; i < samples.length; i++) {
    s = (s + BROWN_STEP * (random() * 2 - 1)) / BROWN_LEAK;
    samples[i] = s * BROWN_GAIN;
  }
  return buffer;
}

/** A noise bed that loops for good, starting somewhere inside its buffer so beds do not line up. */
function loopOf(ctx: SoundContext, buffer: SoundBuffer, rate: number, random: () => number): SoundBufferSource {
  const source = ctx.createBufferSource();
  source.buffer = buffer;
  source.loop = true;
  source.playbackRate.value = rate;
  source.start(0, random() * buffer.duration);
  return source;
}

function engineVoice(ctx: SoundContext, k: number, white: SoundBuffer, into: SoundNode, random: () => number): EngineVoice {
  const osc = ctx.createOscillator();
  osc.type = 'sawtooth';
  osc.frequency.value = ENGINE.hz;
  const lowPass = filterNode(ctx, 'lowpass', ENGINE.lowPass, ENGINE.q);
  const flutter = gainNode(ctx, 1);
  const lfo = ctx.createOscillator();
  lfo.frequency.value = ENGINE.flutterHz;
  const depth = gainNode(ctx, ENGINE.depth);
  const amp = gainNode(ctx, 0);
  const place = placement(ctx, 0);
  osc.connect(lowPass);
  lowPass.connect(flutter);
  lfo.connect(depth);
  depth.connect(flutter.gain);
  flutter.connect(amp);
  amp.connect(place.node);
  place.node.connect(into);

  const tyreBand = filterNode(ctx, 'bandpass', TYRE.band, TYRE.q);
  const tyre = gainNode(ctx, 0);
  loopOf(ctx, white, TYRE.rate + TYRE.rateStep * k, random).connect(tyreBand);
  tyreBand.connect(tyre);
  tyre.connect(place.node);

  osc.start();
  lfo.start();
  return { osc, lowPass, lfo, depth, amp, tyre, placement: place, vehicleId: -1 };
}

/** Builds the whole standing graph on ctx; throws what the context throws. */
export function buildSoundGraph(ctx: SoundContext, random: () => number): SoundGraph {
  const white = whiteNoise(ctx, random);
  const brown = brownNoise(ctx, random);

  const master = gainNode(ctx, 0);
  const compressor = ctx.createDynamicsCompressor();
  compressor.threshold.value = COMPRESSOR.threshold;
  compressor.ratio.value = COMPRESSOR.ratio;
  master.connect(compressor);
  compressor.connect(ctx.destination);
  const fxBus = gainNode(ctx, 1);
  const ambBus = gainNode(ctx, 1);
  fxBus.connect(master);
  ambBus.connect(master);
  const pans = panPositions.map((pan) => {
    const place = placement(ctx, pan);
    place.node.connect(fxBus);
    return place;
  });

  const rain = loopOf(ctx, white, 1, random);
  const bed = (filter: SoundFilter): SoundGain => {
    const gain = gainNode(ctx, 0);
    filter.connect(gain);
    gain.connect(ambBus);
    return gain;
  };
  const hissFilter = filterNode(ctx, 'highpass', RAIN_HISS_HIGH_PASS);
  const midFilter = filterNode(ctx, 'bandpass', RAIN_MID_BAND.hz, RAIN_MID_BAND.q);
  const rainBodyLp = filterNode(ctx, 'lowpass', RAIN_BODY_LOW_PASS);
  rain.connect(hissFilter);
  rain.connect(midFilter);
  rain.connect(rainBodyLp);
  loopOf(ctx, brown, 1, random).connect(rainBodyLp);
  const rainHiss = bed(hissFilter);
  const rainMid = bed(midFilter);
  const rainBody = bed(rainBodyLp);

  const cityFilter = filterNode(ctx, 'lowpass', CITY.lowPass);
  loopOf(ctx, brown, CITY.rate, random).connect(cityFilter);
  const city = bed(cityFilter);

  const engines: EngineVoice[] = [];
  for (let k = 0; k < ENGINE_VOICES; k++) engines.push(engineVoice(ctx, k, white, ambBus, random));

  return { ctx, master, fxBus, ambBus, pans, white, brown, rainHiss, rainMid, rainBody, rainBodyLp, city, engines };
}
