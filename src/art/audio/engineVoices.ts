// The three engine voices, re-bound each frame to the three nearest moving
// vehicles that have an engine, pitched by their speed and passing side.

import { vehicleKinds } from '../../content';
import type { EngineVoice } from './SoundGraph';
import { engineTones, levels, type EngineTone } from './soundTuning';
import type { SoundVehicle, SoundWorld } from './soundWorld';
import type { StereoField } from './StereoField';

/** Vehicles this far past the screen's edge still get a voice. */
const ENGINE_REACH = 700;
const FREE_FADE = 0.15;
const GLIDE = 0.08;
/** Distance over which the pitch bends fully as a vehicle passes. */
const DOPPLER_SPAN = 260;
const DOPPLER_BEND = 0.07;
const MAX_LOAD = 1.2;
const LFO_RATIO = 0.28;

function toneOf(vehicle: SoundVehicle): EngineTone | undefined {
  return vehicleKinds.has(vehicle.defId) ? engineTones[vehicleKinds.get(vehicle.defId).shape] : undefined;
}

/** The vehicles that should sound now, nearest first. */
function wantedVehicles(world: SoundWorld, field: StereoField, voices: number): SoundVehicle[] {
  const reach = field.half + ENGINE_REACH;
  const gap = (v: SoundVehicle): number => Math.abs(v.x - field.center);
  return world.vehicles
    .filter((v) => v.state === 'moving' && toneOf(v) !== undefined && gap(v) < reach)
    .sort((a, b) => gap(a) - gap(b))
    .slice(0, voices);
}

function rebind(voices: EngineVoice[], wanted: readonly SoundVehicle[]): void {
  const ids = new Set(wanted.map((v) => v.id));
  for (const voice of voices) if (!ids.has(voice.vehicleId)) voice.vehicleId = -1;
  for (const vehicle of wanted) {
    if (voices.some((voice) => voice.vehicleId === vehicle.id)) continue;
    const free = voices.find((voice) => voice.vehicleId === -1);
    if (free) free.vehicleId = vehicle.id;
  }
}

function sound(voice: EngineVoice, vehicle: SoundVehicle, field: StereoField, rain: number, wet: number, now: number): void {
  const tone = toneOf(vehicle)!;
  const d = vehicle.x - field.center;
  const doppler = -Math.sign(d * vehicle.dir) * Math.min(1, Math.abs(d) / DOPPLER_SPAN);
  const top = vehicleKinds.get(vehicle.defId).speed;
  const load = Math.min(MAX_LOAD, Math.max(0, vehicle.speed / Math.max(1, top)));
  const hz = tone.f0 * (0.72 + 0.45 * load) * (1 + DOPPLER_BEND * doppler);
  const near = field.distGain(vehicle.x);
  voice.osc.frequency.setTargetAtTime(hz, now, GLIDE);
  voice.lfo.frequency.setTargetAtTime(LFO_RATIO * hz, now, GLIDE);
  voice.depth.gain.setTargetAtTime(tone.am * 0.5, now, GLIDE);
  voice.lowPass.frequency.setTargetAtTime(tone.lowPass * (0.7 + 0.5 * load), now, GLIDE);
  const amp = levels.engine * tone.level * near * (0.4 + 0.6 * load) * (1 - 0.4 * rain);
  voice.amp.gain.setTargetAtTime(amp, now, GLIDE);
  voice.tyre.gain.setTargetAtTime(levels.tyre * wet * near * load, now, GLIDE);
  voice.placement.pan?.setTargetAtTime(field.panFor(vehicle.x), now, GLIDE);
}

/** One frame of the engines: bind the voices, then sound each busy one for its vehicle and fade the free ones. */
export function updateEngines(voices: EngineVoice[], world: SoundWorld, field: StereoField, rain: number, wet: number, now: number): void {
  const wanted = wantedVehicles(world, field, voices.length);
  rebind(voices, wanted);
  for (const voice of voices) {
    const vehicle = wanted.find((v) => v.id === voice.vehicleId);
    if (vehicle) {
      sound(voice, vehicle, field, rain, wet, now);
    } else {
      voice.amp.gain.setTargetAtTime(0, now, FREE_FADE);
      voice.tyre.gain.setTargetAtTime(0, now, FREE_FADE);
    }
  }
}

/** The x of the vehicle behind a randomly chosen busy voice, or null when all are free. */
export function busyVehicleX(voices: readonly EngineVoice[], world: SoundWorld, random: () => number): number | null {
  const busy = voices.filter((voice) => voice.vehicleId !== -1);
  if (busy.length === 0) return null;
  const id = busy[Math.floor(random() * busy.length)].vehicleId;
  return world.vehicles.find((v) => v.id === id)?.x ?? null;
}
