import type { EventFilter, EventListener, GameEvent } from './GameEvent';

interface Subscription {
  filter: EventFilter;
  fn: EventListener;
}

function matches(filter: EventFilter, event: GameEvent): boolean {
  if (filter.subject && filter.subject !== event.subject) return false;
  if (filter.verb && filter.verb !== event.verb) return false;
  return true;
}

/**
 * The world's publish point. Listeners run at once, inside the world's update;
 * the queue keeps the same events for the main loop, which drains it once per frame.
 */
export class EventBus {
  listeners: Subscription[] = [];
  queue: GameEvent[] = [];

  /** Registers a listener; the returned function removes exactly this registration. */
  on(filter: EventFilter, fn: EventListener): () => void {
    const entry: Subscription = { filter, fn };
    this.listeners.push(entry);
    return () => {
      const at = this.listeners.indexOf(entry);
      if (at >= 0) this.listeners.splice(at, 1);
    };
  }

  emit(event: GameEvent): void {
    this.queue.push(event);
    // A copy, so that listeners added or removed by a listener do not change who hears this event.
    for (const { filter, fn } of this.listeners.slice()) {
      if (!matches(filter, event)) continue;
      try {
        fn(event);
      } catch (error) {
        // One broken listener must never stop the world's update.
        console.error('Người nghe sự kiện lỗi:', error);
      }
    }
  }

  /** The events queued since the last drain, oldest first. */
  drain(): GameEvent[] {
    const events = this.queue;
    this.queue = [];
    return events;
  }
}
