import { afterEach, describe, expect, it, vi } from 'vitest';
import { EventBus } from '../EventBus';
import { countEvent } from '../countEvent';
import { gameEvent, type GameEvent } from '../GameEvent';

const ev = (subject: string, verb: string): GameEvent => gameEvent(subject, verb, 1, 0);

describe('EventBus', () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [{}, 'money', 'earned', true],
    [{ subject: 'money' }, 'money', 'spent', true],
    [{ subject: 'money' }, 'stall', 'built', false],
    [{ verb: 'built' }, 'stall', 'built', true],
    [{ verb: 'built' }, 'goods', 'built', true],
    [{ verb: 'built' }, 'stall', 'cleared', false],
    [{ subject: 'stall', verb: 'built' }, 'stall', 'built', true],
    [{ subject: 'stall', verb: 'built' }, 'goods', 'built', false],
    [{ subject: '', verb: '' }, 'quest', 'done', true],
  ])('filter %o hears %s/%s: %s', (filter, subject, verb, heard) => {
    const bus = new EventBus();
    const fn = vi.fn();
    bus.on(filter, fn);
    bus.emit(ev(subject, verb));
    expect(fn).toHaveBeenCalledTimes(heard ? 1 : 0);
  });

  it('calls listeners in registration order and queues every event until drained', () => {
    const bus = new EventBus();
    const order: string[] = [];
    bus.on({}, () => order.push('first'));
    bus.on({ subject: 'nobody' }, () => order.push('never'));
    bus.on({}, () => order.push('second'));
    const a = ev('money', 'earned');
    const b = ev('stall', 'built');
    bus.emit(a);
    bus.emit(b);
    expect(order).toEqual(['first', 'second', 'first', 'second']);
    expect(bus.drain()).toEqual([a, b]);
    expect(bus.drain()).toEqual([]);
  });

  it('a listener that unsubscribes itself during an emit is called once, and not for the next event', () => {
    const bus = new EventBus();
    const after = vi.fn();
    let calls = 0;
    const off = bus.on({}, () => {
      calls++;
      off();
    });
    bus.on({}, after);
    bus.emit(ev('game', 'closing'));
    bus.emit(ev('game', 'closing'));
    expect(calls).toBe(1);
    expect(after).toHaveBeenCalledTimes(2);
  });

  it('removing a later listener during an emit still lets it hear that event, not the next', () => {
    const bus = new EventBus();
    const later = vi.fn();
    let offLater = (): void => undefined;
    bus.on({}, () => offLater());
    offLater = bus.on({}, later);
    bus.emit(ev('game', 'x'));
    bus.emit(ev('game', 'x'));
    expect(later).toHaveBeenCalledTimes(1);
  });

  it('a listener registered during an emit is not called for that event', () => {
    const bus = new EventBus();
    const added = vi.fn();
    bus.on({}, () => {
      bus.on({}, added);
    });
    bus.emit(ev('game', 'x'));
    expect(added).not.toHaveBeenCalled();
    bus.emit(ev('game', 'y'));
    expect(added).toHaveBeenCalledTimes(1);
  });

  it('unsubscribing twice removes only its own entry', () => {
    const bus = new EventBus();
    const fn = vi.fn();
    const other = vi.fn();
    const off = bus.on({}, fn);
    bus.on({}, fn);
    bus.on({}, other);
    off();
    off();
    bus.emit(ev('game', 'x'));
    expect(fn).toHaveBeenCalledTimes(1);
    expect(other).toHaveBeenCalledTimes(1);
  });

  it('logs a throwing listener and still runs the rest', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const bus = new EventBus();
    const boom = new Error('boom');
    const after = vi.fn();
    bus.on({}, () => {
      throw boom;
    });
    bus.on({}, after);
    expect(() => bus.emit(ev('game', 'x'))).not.toThrow();
    expect(after).toHaveBeenCalledTimes(1);
    expect(log).toHaveBeenCalledWith('Người nghe sự kiện lỗi:', boom);
  });

  it('delivers nested emits depth first and queues them after the outer event', () => {
    const bus = new EventBus();
    const heard: string[] = [];
    bus.on({ verb: 'outer' }, () => bus.emit(ev('game', 'inner')));
    bus.on({}, (e) => heard.push(e.verb));
    bus.emit(ev('game', 'outer'));
    expect(heard).toEqual(['inner', 'outer']);
    expect(bus.drain().map((e) => e.verb)).toEqual(['outer', 'inner']);
  });
});

describe('gameEvent', () => {
  it('carries an empty payload by default and the id as text', () => {
    expect(gameEvent('money', 'earned', 0, 12.5)).toEqual({
      subject: 'money',
      verb: 'earned',
      id: '0',
      at: 12.5,
      data: {},
    });
  });
});

describe('countEvent', () => {
  it('counts under subject/verb and, for a text kind, under subject/verb/kind', () => {
    const counters = new Map<string, number>();
    countEvent(counters, 'goods', 'sold', { kind: 'veso' });
    countEvent(counters, 'goods', 'sold', { kind: 'veso' });
    countEvent(counters, 'goods', 'sold', { kind: 3 });
    countEvent(counters, 'stall', 'staffed');
    expect(Object.fromEntries(counters)).toEqual({
      'goods/sold': 3,
      'goods/sold/veso': 2,
      'stall/staffed': 1,
    });
  });
});
