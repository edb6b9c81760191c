// A small recording stand-in for the page's audio context: it keeps every
// node, connection, start, stop and parameter change, refuses what Web Audio
// refuses (exponential ramps to 0, values that are not numbers, starting a
// source twice), and its clock moves only when a test moves it.

import type { SoundContext } from '../webAudio';

export interface ParamEvent {
  kind: 'set' | 'linear' | 'exponential' | 'target' | 'cancel';
  value: number;
  time: number;
  timeConstant?: number;
}

function finite(value: number, what: string): void {
  if (!Number.isFinite(value)) throw new TypeError(`${what} is not a finite number: ${value}`);
}

export class FakeParam {
  readonly events: ParamEvent[] = [];
  #value: number;

  constructor(value: number) {
    this.#value = value;
  }

  get value(): number {
    return this.#value;
  }

  set value(v: number) {
    finite(v, 'value');
    this.#value = v;
  }

  private record(event: ParamEvent): this {
    finite(event.value, `${event.kind} value`);
    finite(event.time, `${event.kind} time`);
    if (event.time < 0) throw new RangeError(`${event.kind} time is negative`);
    this.events.push(event);
    return this;
  }

  setValueAtTime(value: number, time: number): this {
    return this.record({ kind: 'set', value, time });
  }

  linearRampToValueAtTime(value: number, time: number): this {
    return this.record({ kind: 'linear', value, time });
  }

  exponentialRampToValueAtTime(value: number, time: number): this {
    if (value === 0) throw new RangeError('an exponential ramp cannot reach 0');
    return this.record({ kind: 'exponential', value, time });
  }

  setTargetAtTime(value: number, time: number, timeConstant: number): this {
    if (!(timeConstant >= 0)) throw new RangeError('time constant must not be negative');
    return this.record({ kind: 'target', value, time, timeConstant });
  }

  cancelScheduledValues(time: number): this {
    return this.record({ kind: 'cancel', value: 0, time });
  }

  /** The value the latest target, ramp or set aims at; the plain value when none. */
  get aim(): number {
    const last = this.events.filter((e) => e.kind !== 'cancel').at(-1);
    return last ? last.value : this.#value;
  }
}

type Destination = FakeNode | FakeParam;

export class FakeNode {
  readonly connections: Destination[] = [];

  constructor(
    readonly ctx: FakeAudioContext,
    readonly kind: string,
  ) {
    ctx.nodes.push(this);
  }

  connect(destination: Destination): Destination {
    if (!(destination instanceof FakeNode || destination instanceof FakeParam)) throw new TypeError('not a node of this context');
    this.connections.push(destination);
    return destination;
  }
}

export class FakeSource extends FakeNode {
  startAt: number | null = null;
  offset = 0;
  stopAt: number | null = null;

  start(when = 0, offset = 0): void {
    if (this.startAt !== null) throw new Error('InvalidStateError: started twice');
    finite(when, 'start time');
    if (offset < 0) throw new RangeError('negative offset');
    this.startAt = when;
    this.offset = offset;
  }

  stop(when = 0): void {
    if (this.startAt === null) throw new Error('InvalidStateError: stopped before it started');
    finite(when, 'stop time');
    this.stopAt = when;
  }
}

export class FakeOscillator extends FakeSource {
  type: OscillatorType = 'sine';
  readonly frequency = new FakeParam(440);
  readonly detune = new FakeParam(0);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'oscillator');
  }
}

export class FakeBuffer {
  readonly #channels: Float32Array[];

  constructor(
    channels: number,
    readonly length: number,
    readonly sampleRate: number,
  ) {
    this.#channels = Array.from({ length: channels }, () => new Float32Array(length));
  }

  get duration(): number {
    return this.length / this.sampleRate;
  }

  getChannelData(channel: number): Float32Array {
    return this.#channels[channel];
  }
}

export class FakeBufferSource extends FakeSource {
  buffer: FakeBuffer | null = null;
  loop = false;
  readonly playbackRate = new FakeParam(1);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'buffer');
  }
}

export class FakeGain extends FakeNode {
  readonly gain = new FakeParam(1);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'gain');
  }
}

export class FakeFilter extends FakeNode {
  type: BiquadFilterType = 'lowpass';
  readonly frequency = new FakeParam(350);
  readonly Q = new FakeParam(1);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'filter');
  }
}

export class FakeCompressor extends FakeNode {
  readonly threshold = new FakeParam(-24);
  readonly ratio = new FakeParam(12);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'compressor');
  }
}

export class FakePanner extends FakeNode {
  readonly pan = new FakeParam(0);

  constructor(ctx: FakeAudioContext) {
    super(ctx, 'panner');
  }
}

export interface FakeContextOptions {
  state?: AudioContextState;
  /** resume() rejects, as browsers do before a user gesture. */
  refuseResume?: boolean;
  /** Throws on the compressor, to stand for a graph that cannot be built. */
  brokenCompressor?: boolean;
}

export class FakeAudioContext implements SoundContext {
  readonly nodes: FakeNode[] = [];
  readonly sampleRate = 8000;
  currentTime = 0;
  state: AudioContextState;
  readonly destination: FakeNode;

  constructor(readonly options: FakeContextOptions = {}) {
    this.state = options.state ?? 'running';
    this.destination = new FakeNode(this, 'destination');
  }

  resume(): Promise<void> {
    if (this.options.refuseResume || this.state === 'closed') return Promise.reject(new Error('NotAllowedError'));
    this.state = 'running';
    return Promise.resolve();
  }

  suspend(): Promise<void> {
    if (this.state === 'closed') return Promise.reject(new Error('InvalidStateError'));
    this.state = 'suspended';
    return Promise.resolve();
  }

  createGain(): FakeGain {
    return new FakeGain(this);
  }

  createOscillator(): FakeOscillator {
    return new FakeOscillator(this);
  }

  createBiquadFilter(): FakeFilter {
    return new FakeFilter(this);
  }

  createDynamicsCompressor(): FakeCompressor {
    if (this.options.brokenCompressor) throw new Error('no compressor here');
    return new FakeCompressor(this);
  }

  createStereoPanner(): FakePanner {
    return new FakePanner(this);
  }

  createBuffer(channels: number, length: number, sampleRate: number): FakeBuffer {
    return new FakeBuffer(channels, length, sampleRate);
  }

  createBufferSource(): FakeBufferSource {
    return new FakeBufferSource(this);
  }

  /** Oscillators started at time t (to a microsecond). */
  oscillatorsAt(t: number): FakeOscillator[] {
    return this.nodes.filter((n): n is FakeOscillator => n instanceof FakeOscillator && Math.abs((n.startAt ?? -1) - t) < 1e-6);
  }

  /** Every source started so far. */
  sources(): FakeSource[] {
    return this.nodes.filter((n): n is FakeSource => n instanceof FakeSource && n.startAt !== null);
  }
}
