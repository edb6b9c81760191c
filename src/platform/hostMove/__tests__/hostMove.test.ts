// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, jsonReply, resetPage, eventually } from '../../__tests__/pageFakes';
import { dropDevices, onDevice } from '../../__tests__/devices';
import { bestSave } from '../../store';

vi.mock('../../store', async (real) => ({
  ...(await real<typeof import('../../store')>()),
  waitStore: vi.fn(async () => true),
  bestSave: vi.fn(async () => null),
}));

const build = '0.1.8+abc.dirty.20261001-000000';
const hostMove = () => import('../index');
const deadline = 1_791_133_199_000;
const dayMs = 24 * 3_600_000;

function visit(url: string): void {
  (window as unknown as { happyDOM: { setURL(url: string): void } }).happyDOM.setURL(url);
}

function configWith(moveDeadline: number | null): void {
  localStorage.setItem('quenvale/remote', JSON.stringify({ at: 1, moveDeadline }));
}

const card = () => document.querySelector('.qnvl-move[data-move="host"]');
const buttonNamed = (label: string) => [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === label)!;

beforeEach(() => {
  resetPage();
  dropDevices();
  onDevice('old-site');
  sessionStorage.clear();
  visit('https://quenvale-old.test/?ref=abc');
  fakeFetch(() => jsonReply({}, 404));
});
afterEach(() => visit('http://localhost/'));

describe('where the page is', () => {
  test.each([
    ['https://quenvale-old.test/', true, false],
    ['https://www.quenvale-old.test/', true, false],
    ['https://notquenvale-old.test/', false, false],
    ['https://api.quenvale.test/play/', false, true],
  ])('%s is the former host: %s, the main home: %s', async (url, former, main) => {
    visit(url);
    const { isFormerHost, isMainHome } = await hostMove();
    expect([isFormerHost(), isMainHome()]).toEqual([former, main]);
  });
});

describe('the deadline', () => {
  test.each([
    [null, 0, ''],
    [deadline, deadline + 1, 'đã hết hạn'],
    [deadline, deadline - 3 * dayMs - 5, 'còn 3 ngày'],
    [deadline, deadline - 5 * 3_600_000 + 1, 'còn 5 giờ'],
    [deadline, deadline - 60_000, 'còn 1 giờ'],
  ])('%s seen at %s reads "%s"', async (at, now, text) => {
    const { countdownText } = await hostMove();
    expect(countdownText(at, now)).toBe(text);
  });

  test('its date is the day in Ho Chi Minh City; the configuration’s 0 means none, its absence the built-in date', async () => {
    const { deadlineDate, moveDeadline } = await hostMove();
    expect(deadlineDate(deadline)).toBe('04/10');
    expect(deadlineDate(Date.UTC(2026, 9, 4, 17, 30))).toBe('05/10');
    configWith(0);
    expect(moveDeadline()).toBeNull();
    localStorage.setItem('quenvale/remote', JSON.stringify({ at: 1 }));
    expect(moveDeadline()).toBe(deadline);
  });
});

describe('the start-up flow', () => {
  test('a new visitor without any save and not installed goes straight to the new home with the same query', async () => {
    const assign = vi.spyOn(location, 'assign').mockImplementation(() => {});
    const { startHostMove } = await hostMove();
    startHostMove(build, () => {});
    expect(assign).toHaveBeenCalledWith('https://api.quenvale.test/play/?ref=abc');
    expect(card()).toBeNull();
  });

  test('with no deadline the card shows at most once a day and the pill has no countdown', async () => {
    configWith(0);
    localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 4, day: 2, coins: 5 }));
    const { startHostMove, openHostMove } = await hostMove();
    startHostMove(build, () => {});
    expect(card()!.textContent).toContain('Chúc mừng! Bạn đã có tên trong danh sách tái định cư');
    expect(card()!.textContent).not.toContain('Hạn chót');
    const pill = document.querySelector<HTMLButtonElement>('.qnvl-move-pill')!;
    expect([pill.textContent, pill.style.background]).toEqual(['Chuyển nhà', '#4e8b46']);
    buttonNamed('Để sau').click();
    sessionStorage.clear();
    openHostMove(build);
    expect(card()).toBeNull();
  });

  test('with a deadline the card shows on every start unless "Để sau" was pressed in this session', async () => {
    configWith(Date.now() + 3.5 * dayMs);
    const { openHostMove } = await hostMove();
    openHostMove(build);
    expect(card()!.textContent).toMatch(/Hạn chót chuyển nhà: \d\d\/\d\d \(còn 3 ngày\)\. Sau hạn này nhà cũ đóng cửa\./);
    buttonNamed('Chuyển nhà ngay');
    document.querySelector('.qnvl-move')!.dispatchEvent(new Event('qnvl-close'));
    openHostMove(build);
    expect(card()).not.toBeNull();
    buttonNamed('Để sau').click();
    openHostMove(build);
    expect(card()).toBeNull();
    openHostMove(build, true);
    expect(card()).not.toBeNull();
  });

  test('after the deadline with the move confirmed the page goes to the new home', async () => {
    configWith(Date.now() - 1000);
    localStorage.setItem('quenvale/save/v3', '{}');
    localStorage.setItem('quenvale/instance-move-done', '1');
    const assign = vi.spyOn(location, 'assign').mockImplementation(() => {});
    const saveNow = vi.fn();
    const { startHostMove } = await hostMove();
    startHostMove(build, saveNow);
    await eventually(() => expect(assign).toHaveBeenCalledWith('https://api.quenvale.test/play/?ref=abc'));
    expect(saveNow).toHaveBeenCalled();
  });

  test.each([
    ['holds no save goes to the new home', async () => null, ['https://api.quenvale.test/play/?debug']],
    ['cannot say whether it holds a save stays, on the closed screen', async () => Promise.reject(new Error('store gone')), []],
  ])('after the deadline a browser whose store %s', async (_case, answer, went) => {
    // Past the install gate, so the start-up asks the store.
    visit('https://quenvale-old.test/?debug');
    configWith(Date.now() - 1000);
    vi.mocked(bestSave).mockImplementationOnce(answer);
    const assign = vi.spyOn(location, 'assign').mockImplementation(() => {});
    const { startHostMove } = await hostMove();
    startHostMove(build, () => {});
    await eventually(() => expect(bestSave).toHaveBeenCalled());
    await vi.mocked(bestSave).mock.results[0]!.value.catch(() => null);
    await new Promise((settled) => setTimeout(settled, 0));
    expect(assign.mock.calls.map(([url]) => url)).toEqual(went);
    expect(document.getElementById('qnvl-closed')).not.toBeNull();
  });

  test('after the deadline without the move the closed screen offers to move now', async () => {
    configWith(Date.now() - 1000);
    localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 4, day: 2, coins: 5 }));
    const { startHostMove } = await hostMove();
    startHostMove(build, () => {});
    await eventually(() => expect(document.getElementById('qnvl-closed')).not.toBeNull());
    const closed = document.getElementById('qnvl-closed')!;
    expect(closed.textContent).toContain('Nhà cũ đã đóng cửa');
    expect(closed.textContent).toContain('Hạn chuyển nhà đã hết (');
    card()?.dispatchEvent(new Event('qnvl-close'));
    [...closed.querySelectorAll('button')].find((b) => b.textContent === 'Chuyển nhà ngay')!.click();
    expect(card()!.textContent).toContain('Chúc mừng!');
  });
});

describe('the code view', () => {
  async function sentCode(status: () => Response) {
    configWith(Date.now() + 3 * dayMs);
    localStorage.setItem('quenvale/instance-moved-at', String(Date.now()));
    localStorage.setItem('quenvale/instance-move-code', 'ABCDEFGH');
    localStorage.setItem('quenvale/instance-move-sum', 'sum-here');
    const net = fakeFetch(status);
    const { openHostMove, showMovePill } = await hostMove();
    showMovePill(build);
    openHostMove(build);
    return net;
  }

  test('a code sent earlier opens "Chuyển nhà đang dở"; "Để sau" on an unsaved code asks once, then closes', async () => {
    await sentCode(() => jsonReply({ ackSum: null, used: false }));
    expect(card()!.textContent).toContain('Chuyển nhà đang dở');
    expect(card()!.textContent).toContain('ABCDEFGH');
    expect(document.querySelector('.qnvl-move-pill')!.textContent).toBe('Chuyển nhà (đang dở) · còn 2 ngày');
    buttonNamed('Để sau').click();
    expect(card()!.textContent).toContain('Bạn đã lưu mã chưa?');
    buttonNamed('Để sau').click();
    expect(card()).toBeNull();
    expect(sessionStorage.getItem('quenvale/move-later')).toBe('1');
  });

  test('a receipt with a different sum shows the mismatch and stops asking', async () => {
    const net = await sentCode(() => jsonReply({ ackSum: 'other-sum', used: true }));
    await eventually(() => expect(card()!.textContent).toContain('Nhà mới nhận chưa khớp'));
    const asked = net.calls.length;
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(net.calls.length).toBe(asked);
  });

  test('a confirmed receipt marks the move done, parks the truck and takes the pill away', async () => {
    const { saveSum } = await import('../../move');
    localStorage.setItem('quenvale/instance-move-sum', await saveSum('x'));
    await sentCode(() => jsonReply({ ackSum: localStorage.getItem('quenvale/instance-move-sum'), used: true }));
    await eventually(() => expect(card()!.textContent).toContain('✓ Nhà mới đã nhận ĐỦ bản lưu'));
    expect(localStorage.getItem('quenvale/instance-move-done')).not.toBeNull();
    expect(document.querySelector('.qnvl-move-pill')).toBeNull();
    expect(card()!.querySelector<HTMLElement>('.qnvl-truck')!.dataset.pace).toBe('parked');
  });

  test('"Lưu mã về máy" without Web Share copies the code and link, and marks the code saved', async () => {
    await sentCode(() => jsonReply({}));
    const writeText = vi.fn(async () => {});
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    Object.defineProperty(navigator, 'share', { value: undefined, configurable: true });
    buttonNamed('Lưu mã về máy (gửi Zalo / Ghi chú)').click();
    await eventually(() => expect(card()!.textContent).toContain('Đã chép mã + link — dán vào Zalo gửi chính mình hoặc Ghi chú.'));
    expect(writeText).toHaveBeenCalledWith('Mã chuyển nhà Quenvale: ABCDEFGH\nhttps://api.quenvale.test/play/?chuyen=ABCDEFGH');
    expect(localStorage.getItem('quenvale/instance-move-saved')).toBe('1');
  });
});
