import type { EventFilter, EventListener } from '../../shared';

/** What the street sounds read of a vehicle. */
export interface SoundVehicle {
  readonly id: number;
  /** Its kind in the vehicle catalog. */
  readonly defId: string;
  readonly state: string;
  readonly x: number;
  readonly dir: number;
  readonly speed: number;
}

/** What the street sounds read of a person or an animal. */
export interface SoundPerson {
  readonly id: number;
  readonly x: number;
  readonly state: string;
  readonly species: string | null;
  readonly breed: string | null;
  readonly say: string | null;
  readonly sayKey?: string;
}

/** The running street event, as far as the sounds care: the lion dance's drum follows its lion. */
export interface SoundStreetEvent {
  readonly type: string;
  readonly phase: string;
  readonly lion?: { readonly x: number };
}

/** The world as the street sounds read it each frame; the world object fits it. */
export interface SoundWorld {
  readonly viewLeft: number;
  readonly viewRight: number;
  readonly weather: { readonly rain: number; readonly wet: number };
  readonly hour: number;
  /** The title screen's world: its ambience plays, its events and horns do not. */
  readonly demo: boolean;
  readonly vehicles: readonly SoundVehicle[];
  /** Open shop doors: x → seconds they stay open. */
  readonly doors: ReadonlyMap<number, number>;
  readonly people: readonly SoundPerson[];
  readonly ev: SoundStreetEvent | null;
  readonly bus: { on(filter: EventFilter, fn: EventListener): () => void };
}
