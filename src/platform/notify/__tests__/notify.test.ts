// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { worldAt } from '../../../world/__tests__';
import { fakeShell, resetPage, settle, eventually } from '../../__tests__/pageFakes';
import { setVisibility } from '../../__tests__/browserFakes';

const hourMs = 3_600_000;
const notify = () => import('../index');

beforeEach(() => {
  resetPage();
  setVisibility('visible');
});
afterEach(() => vi.useRealTimers());

describe('the away text', () => {
  test.each([
    ['the debt due in 2 days', { debtIn: 2, hour: 10 }, 'Nợ đại lý sắp tới hạn!', 'Còn 2 ngày để trả 1501k — quay lại bán vé trả nợ nhé.'],
    ['the summary up', { phase: 'summary', hour: 21 }, 'Bảng tổng kết đang chờ', 'Ngày 3 đã dọn hàng — xem lãi lỗ rồi mở hàng ngày mới.'],
    ['before the draw', { hour: 15 }, 'Sắp xổ số 16h15', 'Vé chưa bán sẽ thành vé ế — quay lại bán cho kịp!'],
    ['after the draw', { hour: 15, drawn: true }, 'Quenvale', 'Quầy vẫn chờ bạn quay lại.'],
    ['at 16:30', { hour: 16.5 }, 'Quenvale', 'Quầy vẫn chờ bạn quay lại.'],
  ])('with %s', async (_, { debtIn, phase, hour, drawn }: { debtIn?: number; phase?: string; hour: number; drawn?: boolean }, title, body) => {
    const { awayText } = await notify();
    const world = worldAt(hour);
    world.day = 3;
    if (debtIn !== undefined) {
      world.agentDebt = 1500.2;
      world.debtDay = world.day - (10 - debtIn);
    }
    if (phase) world.phase = phase as typeof world.phase;
    world.lottery.drawn = drawn ?? false;
    expect(awayText(world)).toEqual({ title, body });
  });
});

describe('come-back nudges', () => {
  test('a world without relationships or stories gets gossip first and last, and the stall pick second', async () => {
    const { comeBackNudges } = await notify();
    const { gossipNudges, stallNudges } = await import('../texts');
    const world = worldAt(9);
    world.playerName = 'Tèo';
    world.slots[0].stallId = 'banhmi';
    const now = Date.UTC(2026, 9, 1, 8);
    const f = world.day * 31 + Math.floor(now / hourMs);
    const [first, second, third] = comeBackNudges(world, now);
    expect(first.title).toBe(gossipNudges[f % gossipNudges.length].title);
    expect(third.title).toBe(gossipNudges[(f + 5) % gossipNudges.length].title);
    expect(stallNudges.map((n) => n.body.replace('{stall}', 'bánh mì'))).toContain(second.body);
    expect(first.body).not.toMatch(/\{/);
  });

  test('within the same day and hour the three texts stay the same; a story in progress and the closest neighbours fill them', async () => {
    const { comeBackNudges } = await notify();
    const world = worldAt(9);
    world.social.rel[3] = { t: 40, k: {}, first: 1, last: 1 };
    world.social.rel[8] = { t: 90, k: {}, first: 1, last: 1 };
    world.story.notes.sisters = ['Hai chị em giận nhau'];
    world.story.cast.sisters = { elder: 5, younger: 6, broker: 7, husband: 9 };
    const at = Date.UTC(2026, 9, 1, 8, 5);
    const nudges = comeBackNudges(world, at);
    expect(comeBackNudges(world, at + 50 * 60_000)).toEqual(nudges);
    expect(nudges[0].title + nudges[0].body).not.toMatch(/\{/);
    const { callName } = await import('../../../content');
    const closest = [callName(world.resident(8)!), callName(world.resident(3)!)];
    expect(closest.some((name) => (nudges[2].title + nudges[2].body).includes(name))).toBe(true);
    world.story.ended.sisters = 'done';
    expect(comeBackNudges(world, at)[0]).not.toEqual(nudges[0]);
  });
});

describe('leaving and coming back inside the shell', () => {
  async function shellWithNotifications() {
    const shell = fakeShell((cmd) => (cmd === 'notification:is_permission_granted' ? true : null));
    localStorage.setItem('quenvale/notify', 'on');
    const world = worldAt(15);
    world.day = 3;
    const api = await notify();
    api.startLocalNotifications(() => world);
    return { shell, world, api };
  }

  test('hiding on day 3 at 15:00 schedules the away reminder in 30 min and three nudges; returning cancels all four', async () => {
    const { shell } = await shellWithNotifications();
    const now = Date.now();
    setVisibility('hidden');
    const notified = () => shell.calls.filter((c) => c.cmd === 'notification:notify').map((c) => c.args);
    await eventually(() => expect(notified()).toHaveLength(4));
    const sent = notified();
    expect(sent.map((s) => [s.id, Math.round(((s.at as number) - now) / 60_000)])).toEqual([
      [1001, 30],
      [1101, 240],
      [1102, 1320],
      [1103, 3000],
    ]);
    expect(sent[0]).toMatchObject({ title: 'Sắp xổ số 16h15' });
    shell.calls.length = 0;
    setVisibility('visible');
    const cancelled = () => shell.calls.filter((c) => c.cmd === 'notification:cancel').flatMap((c) => c.args.ids as number[]);
    await eventually(() => expect(cancelled().sort()).toEqual([1001, 1101, 1102, 1103]));
  });

  test('the draw shows nothing while the page is visible and tells the winners while it is hidden', async () => {
    const { shell, world } = await shellWithNotifications();
    const drawn = () => shell.calls.filter((c) => c.cmd === 'notification:notify' && c.args.id === 1002);
    world.emit('goods', 'drawn', 'veso', { kind: 'veso', wins: 3 });
    world.bus.drain();
    await settle();
    expect(drawn()).toEqual([]);
    setVisibility('hidden');
    world.emit('goods', 'drawn', 'veso', { kind: 'veso', wins: 3 });
    world.bus.drain();
    await eventually(() => expect(drawn()).toHaveLength(1));
    expect(drawn()[0].args).toMatchObject({ title: 'Đã xổ số 16h15!', body: '3 vé bạn bán trúng thưởng — khách sắp quay lại lì xì.' });
  });

  test('with local notifications off nothing is scheduled or shown, even with the permission granted', async () => {
    const { shell, world } = await shellWithNotifications();
    localStorage.setItem('quenvale/notify', 'off');
    setVisibility('hidden');
    world.emit('game', 'dayEnded', world.day, { day: world.day });
    world.bus.drain();
    await settle();
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(shell.names().filter((name) => name === 'notification:notify')).toEqual([]);
  });
});
