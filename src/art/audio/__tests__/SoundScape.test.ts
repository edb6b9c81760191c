import { afterEach, describe, expect, it, vi } from 'vitest';
import { Sim } from '../../../world';
import { Music } from '../Music';
import { SoundScape } from '../SoundScape';
import type { SoundWorld } from '../soundWorld';
import { StereoField } from '../StereoField';
import { fakeAudioHost } from './fakeAudioHost';
import { param, soundRig, testWorld } from './soundRig';

afterEach(() => vi.restoreAllMocks());

describe('StereoField', () => {
  const field = new StereoField();
  field.setView(460, 1540);

  it.each([
    [1000, 1],
    [1000 + 540 + 600, 0],
    [1000 - 540 - 600, 0],
    [1000 + 5000, 0],
  ])('distGain(%s) is %s', (x, g) => expect(field.distGain(x)).toBeCloseTo(g, 12));

  it.each([
    [1000, 0],
    [1000 + 540 + 200, 0.85],
    [1000 + 4000, 0.85],
    [1000 - 540 - 200, -0.85],
  ])('panFor(%s) is %s', (x, pan) => expect(field.panFor(x)).toBeCloseTo(pan, 12));

  it('keeps half at 300 or more for a narrow view', () => {
    const narrow = new StereoField();
    narrow.setView(900, 1100);
    expect(narrow.half).toBe(300);
  });
});

describe('SoundScape', () => {
  it('builds nothing before the music has a context', () => {
    const host = fakeAudioHost();
    const scape = new SoundScape(new Music(host), host);
    scape.update(1 / 60, testWorld());
    expect(scape.graph).toBeNull();
    expect(scape.claim(0, 1)).toBe(false);
  });

  it('makes one coin of two money events 0.05 s apart, and two of events 0.08 s apart', () => {
    const rig = soundRig();
    rig.ctx.currentTime = 10;
    rig.emit('money', 'earned', { x: 540 });
    rig.ctx.currentTime = 10.05;
    rig.emit('money', 'earned', { x: 540 });
    expect(rig.fresh()).toHaveLength(3);
    rig.ctx.currentTime = 20;
    rig.emit('money', 'earned', { x: 540 });
    rig.ctx.currentTime = 20.08;
    rig.emit('money', 'earned', { x: 540 });
    expect(rig.fresh()).toHaveLength(6);
  });

  it('drops a fifteenth one-shot while fourteen sound, and takes one again when they have ended', () => {
    const rig = soundRig();
    rig.ctx.currentTime = 5;
    for (let i = 0; i < 14; i++) rig.emit('quest', 'done');
    expect(rig.fresh()).toHaveLength(14 * 8);
    rig.emit('quest', 'done');
    expect(rig.fresh()).toHaveLength(0);
    expect(rig.scape.claim(5, 0.1)).toBe(false);
    rig.ctx.currentTime = 5 + 0.01 + 4 * 0.11 + 0.8;
    rig.emit('quest', 'done');
    expect(rig.fresh()).toHaveLength(8);
  });

  it('places a coin where the money was earned and the next ticket tear there too', () => {
    const rig = soundRig();
    rig.frame();
    rig.ctx.currentTime = 3;
    rig.emit('money', 'earned', { x: 1240 });
    const coin = rig.fresh();
    rig.emit('goods', 'sold');
    const tear = rig.fresh();
    const outOf = (source: (typeof coin)[number]) => {
      // source → (filter →) envelope gain → fixed panner
      let node = source.connections[0] as { kind: string; connections: unknown[] };
      while (node.kind !== 'panner') node = node.connections[0] as typeof node;
      return param((node as unknown as { pan: unknown }).pan).value;
    };
    expect(rig.scape.panFor(1240)).toBeCloseTo(0.85 * (700 / 740), 9);
    expect(outOf(coin[0])).toBe(0.8);
    expect(outOf(tear[0])).toBe(0.8);
    expect(coin[0].startAt).toBeCloseTo(3 + 0.01 + 0.07, 9);
  });

  it.each([
    ['a demo world', { demo: true }, 1],
    ['effects volume 0', {}, 0],
  ])('plays no event sound in %s', (_name, fields, sfx) => {
    const rig = soundRig(testWorld(fields));
    rig.scape.setVolumes(1, sfx);
    rig.frame();
    rig.emit('quest', 'done');
    rig.emit('money', 'earned', { x: 540 });
    expect(rig.fresh()).toHaveLength(0);
    const master = param(rig.scape.graph!.master.gain);
    expect(master.aim).toBe(sfx * 1.25);
  });

  it('plays the ambience of a demo world, at half past seven', () => {
    const rig = soundRig(testWorld({ demo: true, hour: 2 }));
    rig.frame();
    expect(param(rig.scape.graph!.city.gain).aim).toBeCloseTo(0.05 * (0.4 + 0.6 * 1), 9);
  });

  it('fades out with the music and suspends the shared context 1.5 s later', () => {
    const rig = soundRig();
    rig.frame();
    expect(param(rig.scape.graph!.master.gain).aim).toBe(1.25);
    rig.music.toggle();
    rig.frame(0.5);
    expect(param(rig.scape.graph!.master.gain).aim).toBe(0);
    rig.frame(0.9);
    expect(rig.ctx.state).toBe('running');
    rig.frame(0.2);
    expect(rig.ctx.state).toBe('suspended');
    rig.music.toggle();
    rig.frame();
    expect(rig.ctx.state).toBe('running');
    expect(rig.scape.offFor).toBe(0);
  });

  it('logs a graph that cannot be built once per context and tries again on a new one', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const rig = soundRig(testWorld(), { brokenCompressor: true });
    rig.frame();
    rig.frame();
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0][0]).toBe('Không dựng được tiếng động:');
    rig.ctx.state = 'closed';
    rig.ctx.options.brokenCompressor = false;
    rig.host.contexts.length = 0;
    rig.music.start();
    rig.frame();
    expect(rig.scape.graph?.ctx).toBe(rig.music.context);
  });

  it('remembers both volumes and reads them back', () => {
    const rig = soundRig();
    rig.scape.setVolumes(0.4, 1.7);
    expect(JSON.parse(rig.host.stored.get('quenvale/sound')!)).toEqual({ music: 0.4, sfx: 1 });
    const again = new Music(rig.host);
    const scape = new SoundScape(again, rig.host);
    expect([again.volume, scape.volume]).toEqual([0.4, 1]);
  });

  it.each(['not json', '[1', 'null', '{"sfx":"loud"}'])('ignores a stored record %s', (text) => {
    const host = fakeAudioHost({ stored: { 'quenvale/sound': text } });
    expect(new SoundScape(new Music(host), host).volume).toBe(1);
  });

  it('hears the world object itself, and lets go of it for the next one', () => {
    const rig = soundRig();
    const sim = new Sim();
    const world: SoundWorld = sim;
    rig.scape.update(1 / 60, world);
    rig.ctx.currentTime = 4;
    sim.emit('quest', 'done', 0);
    expect(rig.fresh()).toHaveLength(8);
    const next = testWorld();
    rig.scape.update(1 / 60, next);
    sim.emit('quest', 'done', 0);
    expect(rig.fresh()).toHaveLength(0);
    expect(sim.bus.listeners).toHaveLength(0);
  });

  it('rings the bus-stop bell only for a city bus', () => {
    const world = testWorld({
      vehicles: [
        { id: 7, defId: 'xebuyt', state: 'parked', x: 600, dir: 1, speed: 0 },
        { id: 8, defId: 'oto', state: 'parked', x: 600, dir: 1, speed: 0 },
      ],
    });
    const rig = soundRig(world);
    rig.frame();
    rig.emit('vehicle', 'parked', {}, 8);
    expect(rig.fresh()).toHaveLength(0);
    rig.emit('vehicle', 'parked', {}, 7);
    // the air-brake hiss and a bell of two strikes, two tones each
    expect(rig.fresh()).toHaveLength(1 + 4);
  });
});
