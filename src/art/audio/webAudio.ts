// The part of Web Audio that the music and the street sounds use. The page's
// own AudioContext fits these shapes; tests hand in a small recording fake.

export interface SoundParam {
  value: number;
  setValueAtTime(value: number, time: number): unknown;
  linearRampToValueAtTime(value: number, time: number): unknown;
  exponentialRampToValueAtTime(value: number, time: number): unknown;
  setTargetAtTime(target: number, startTime: number, timeConstant: number): unknown;
  cancelScheduledValues(time: number): unknown;
}

export interface SoundNode {
  connect(destination: SoundNode | SoundParam): unknown;
}

export interface SoundGain extends SoundNode {
  readonly gain: SoundParam;
}

export interface SoundSource extends SoundNode {
  start(when?: number, offset?: number): void;
  stop(when?: number): void;
}

export interface SoundOscillator extends SoundSource {
  type: OscillatorType;
  readonly frequency: SoundParam;
  readonly detune: SoundParam;
}

export interface SoundBuffer {
  readonly duration: number;
  readonly length: number;
  getChannelData(channel: number): Float32Array;
}

export interface SoundBufferSource extends SoundSource {
  buffer: SoundBuffer | null;
  loop: boolean;
  readonly playbackRate: SoundParam;
}

export interface SoundFilter extends SoundNode {
  type: BiquadFilterType;
  readonly frequency: SoundParam;
  readonly Q: SoundParam;
}

export interface SoundCompressor extends SoundNode {
  readonly threshold: SoundParam;
  readonly ratio: SoundParam;
}

export interface SoundPanner extends SoundNode {
  readonly pan: SoundParam;
}

export interface SoundContext {
  readonly currentTime: number;
  readonly sampleRate: number;
  readonly state: string;
  readonly destination: SoundNode;
  resume(): Promise<void>;
  suspend(): Promise<void>;
  createGain(): SoundGain;
  createOscillator(): SoundOscillator;
  createBiquadFilter(): SoundFilter;
  createDynamicsCompressor(): SoundCompressor;
  /** Missing in some older contexts; a plain gain then stands in. */
  createStereoPanner?(): SoundPanner;
  createBuffer(channels: number, length: number, sampleRate: number): SoundBuffer;
  createBufferSource(): SoundBufferSource;
}
