import { describe, expect, it } from 'vitest';
import { midiHz } from '../envelope';
import { Music } from '../Music';
import { BEAT, stepNotes } from '../score';
import type { FakeAudioContext, FakeOscillator } from './FakeAudioContext';
import { fakeAudioHost } from './fakeAudioHost';

const listedMelody = [
  -1, 64, -1, 64, -1, 67, 69, 72, -1, -1, 74, -1, 74, 76, -1, 76, 76, 76, 76, -1, 74, -1, -1, 72, 72, 74, -1, -1, 74, 72,
  69, -1,
];
const STEP = 60 / 168;

function midiOf(osc: FakeOscillator): number {
  return Math.round(69 + 12 * Math.log2(osc.frequency.aim / 440));
}

function started(): { music: Music; ctx: FakeAudioContext; host: ReturnType<typeof fakeAudioHost> } {
  const host = fakeAudioHost({ stored: { 'quenvale/music': 'on' } });
  const music = new Music(host);
  music.start();
  return { music, ctx: host.contexts[0], host };
}

/** Runs the 40 ms scheduler on the fake clock until `seconds` have passed. */
function run(host: ReturnType<typeof fakeAudioHost>, seconds: number): void {
  for (let t = 0; t < seconds; t += 0.04) host.advance(0.04);
}

/** What the oscillators started at t play: pads (detuned triangles), plucks (plain triangles) and sine notes. */
function heardAt(ctx: FakeAudioContext, t: number) {
  const oscs = ctx.oscillatorsAt(t);
  const notes = (list: FakeOscillator[]) => [...new Set(list.map(midiOf))].sort((a, b) => a - b);
  return {
    pads: notes(oscs.filter((o) => o.type === 'triangle' && o.detune.aim !== 0)),
    plucks: notes(oscs.filter((o) => o.type === 'triangle' && o.detune.aim === 0)),
    // The bass rings past the beat; the kick glides; a pluck's overtone is short.
    bass: notes(oscs.filter((o) => o.type === 'sine' && o.stopAt! - t > BEAT)),
    kicks: oscs.filter((o) => o.frequency.events.some((e) => e.kind === 'exponential')).length,
  };
}

describe('Music', () => {
  it('draws the fixed melody from seed 7', () => {
    expect(new Music(fakeAudioHost()).melody).toEqual(listedMelody);
  });

  it.each([
    ['"off" stored', { stored: { 'quenvale/music': 'off' } }],
    ['nothing stored', {}],
    ['storage that throws', { storageThrows: true }],
  ])('with %s it stays off and makes no audio context', (_name, options) => {
    const host = fakeAudioHost(options);
    const music = new Music(host);
    music.start();
    expect(music.enabled).toBe(false);
    expect(music.playing).toBe(false);
    expect(host.contexts).toHaveLength(0);
    expect(music.context).toBeNull();
  });

  it('schedules the first step 0.1 s after start and the next ones 60/168 s apart', () => {
    const { music, ctx, host } = started();
    expect(music.playing).toBe(true);
    run(host, 1.2);
    const starts = ctx
      .sources()
      .map((s) => s.startAt!)
      .sort((a, b) => a - b)
      .filter((t, i, all) => i === 0 || t - all[i - 1] > 1e-9);
    expect(starts[0]).toBeCloseTo(0.1, 9);
    for (let i = 1; i < starts.length; i++) expect(starts[i] - starts[i - 1]).toBeCloseTo(STEP, 9);
    expect(STEP).toBeCloseTo(0.357, 3);
    // Nothing is scheduled further ahead than the look-ahead.
    expect(starts.at(-1)!).toBeLessThan(ctx.currentTime + 0.15);
  });

  it("plays the chord's upper notes an octave up, the bass at the root and a kick on step 0, and the fifth on step 4", () => {
    const { ctx, host } = started();
    run(host, 2);
    expect(heardAt(ctx, 0.1)).toEqual({ pads: [67, 71, 76], plucks: [], bass: [48], kicks: 1 });
    expect(heardAt(ctx, 0.1 + 4 * STEP)).toMatchObject({ pads: [], bass: [55], kicks: 1 });
  });

  it('plucks the melody through the loop, an octave up on every third step of its second half', () => {
    const { ctx, host } = started();
    run(host, 64 * STEP + 0.2);
    const plucked = Array.from({ length: 64 }, (_, s) => heardAt(ctx, 0.1 + s * STEP).plucks[0] ?? -1);
    const expected = Array.from({ length: 64 }, (_, s) => {
      const m = listedMelody[s % 32];
      return m < 0 ? -1 : s >= 32 && s % 3 === 0 ? m + 12 : m;
    });
    expect(plucked).toEqual(expected);
    expect([plucked[33], plucked[35], plucked[36]]).toEqual([76, 64, -1]);
  });

  it('gives each step its shaker, loud on the off-beats 3 and 7', () => {
    expect([1, 3, 5, 7, 0].map((s) => stepNotes(s, listedMelody).shaker)).toEqual([0.03, 0.05, 0.03, 0.05, null]);
  });

  it('fades in over 2.5 s and out over 0.6 s, stopping the scheduler', () => {
    const { music, ctx, host } = started();
    const master = music.band!.master.gain as unknown as { events: { kind: string; value: number; time: number }[] };
    expect(master.events.at(-1)).toEqual({ kind: 'linear', value: 0.45, time: 2.5 });
    run(host, 1);
    music.stop();
    expect(master.events.at(-1)).toMatchObject({ kind: 'linear', value: 0 });
    expect(master.events.at(-1)!.time).toBeCloseTo(ctx.currentTime + 0.6, 9);
    expect(music.playing).toBe(false);
    const before = ctx.sources().length;
    run(host, 1);
    expect(ctx.sources().length).toBe(before);
  });

  it('toggles back to where it started, storing "on" then "off"', () => {
    const host = fakeAudioHost();
    const music = new Music(host);
    expect(music.toggle()).toBe(true);
    expect(host.stored.get('quenvale/music')).toBe('on');
    expect(music.playing).toBe(true);
    expect(music.toggle()).toBe(false);
    expect(host.stored.get('quenvale/music')).toBe('off');
    expect(music.playing).toBe(false);
    // Stopping keeps the context for the street sounds.
    expect(music.context).not.toBeNull();
  });

  it.each([
    [2, 1],
    [-1, 0],
    [0.3, 0.3],
    [Number.NaN, 1],
  ])('setVolume(%s) keeps %s', (v, kept) => {
    const { music } = started();
    music.setVolume(v);
    expect(music.volume).toBe(kept);
  });

  it('glides the playing master to the new volume', () => {
    const { music } = started();
    music.setVolume(0.5);
    const master = music.band!.master.gain as unknown as { events: { kind: string; value: number; timeConstant?: number }[] };
    expect(master.events.at(-1)).toMatchObject({ kind: 'target', value: 0.225, timeConstant: 0.15 });
  });

  it('carries a context that cannot be made to the next gesture', () => {
    const host = fakeAudioHost({ stored: { 'quenvale/music': 'on' }, audio: 'throws' });
    const music = new Music(host);
    music.start();
    music.start();
    expect(music.waiting).toBe(true);
    expect(host.gestures).toHaveLength(1);
    host.gesture();
    expect(music.waiting).toBe(true);
    expect(host.gestures).toHaveLength(1);
  });

  it('tries a refused resume again on the next gesture', async () => {
    const host = fakeAudioHost({ stored: { 'quenvale/music': 'on' }, audio: { state: 'suspended', refuseResume: true } });
    const music = new Music(host);
    music.start();
    await Promise.resolve();
    expect(music.waiting).toBe(true);
    expect(music.playing).toBe(false);
    host.contexts[0].options.refuseResume = false;
    host.gesture();
    await Promise.resolve();
    expect(music.playing).toBe(true);
  });

  it('does nothing without audio support', () => {
    const host = fakeAudioHost({ stored: { 'quenvale/music': 'on' }, audio: 'none' });
    const music = new Music(host);
    music.start();
    expect(music.context).toBeNull();
    expect(music.waiting).toBe(false);
  });

  it('suspends while the page is hidden and wakes after', () => {
    const { music, ctx } = started();
    music.pause(true);
    expect(ctx.state).toBe('suspended');
    music.pause(false);
    expect(ctx.state).toBe('running');
  });

  it('replaces a closed context on the next start', () => {
    const { music, ctx, host } = started();
    ctx.state = 'closed';
    music.start();
    expect(host.contexts).toHaveLength(2);
    expect(music.context).toBe(host.contexts[1]);
    expect(music.playing).toBe(true);
  });

  it('tunes notes to A 440', () => {
    expect(midiHz(69)).toBe(440);
    expect(midiHz(81)).toBe(880);
  });
});
