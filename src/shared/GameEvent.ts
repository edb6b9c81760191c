/** Payload of a game event; its fields are the emitter's own (x, y, amount, kind, text, ...). */
export type EventData = Record<string, unknown>;

/** One thing that happened in the world, as the bus delivers it. */
export interface GameEvent {
  subject: string;
  verb: string;
  /** The emitter's id argument as text ("0" when there is none). */
  id: string;
  /** The world's `elapsed` at the emit: seconds of simulation since the world was built. */
  at: number;
  data: EventData;
}

/** A missing or empty field matches anything. */
export interface EventFilter {
  subject?: string;
  verb?: string;
}

export type EventListener = (event: GameEvent) => void;

/** Builds the record the bus publishes; ids always travel as text. */
export function gameEvent(
  subject: string,
  verb: string,
  id: string | number,
  at: number,
  data: EventData = {},
): GameEvent {
  return { subject, verb, id: String(id), at, data };
}
