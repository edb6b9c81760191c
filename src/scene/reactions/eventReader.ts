import type { EventData } from '../../shared';

/** Reads an event's data: a missing or mistyped number is 0, a missing text the fallback. */
export class EventReader {
  readonly data: EventData;

  constructor(data: EventData) {
    this.data = data;
  }

  num(key: string, fallback = 0): number {
    const value = this.data[key];
    return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
  }

  text(key: string, fallback = ''): string {
    const value = this.data[key];
    return typeof value === 'string' && value !== '' ? value : fallback;
  }

  flag(key: string): boolean {
    return Boolean(this.data[key]);
  }

  get x(): number {
    return this.num('x');
  }

  get y(): number {
    return this.num('y');
  }
}
