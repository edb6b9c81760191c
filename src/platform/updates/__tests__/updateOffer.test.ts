// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeShell, resetPage } from '../../__tests__/pageFakes';

vi.mock('../../../ui/overlays', async (real) => ({
  ...(await real<typeof import('../../../ui/overlays')>()),
  noticeQueue: vi.fn((notice: () => void) => notice()),
}));
vi.mock('../../../ui', async (real) => ({ ...(await real<typeof import('../../../ui')>()), safeInsets: () => ({ top: 0, right: 0, bottom: 0, left: 0 }) }));

const bannerText = () => document.getElementById('update-text')?.textContent ?? null;
const press = () => document.querySelector<HTMLButtonElement>('#update-banner button')!.click();

let reload: ReturnType<typeof vi.fn>;

const updates = async () => ({
  ...(await import('../offerUpdate')),
  ...(await import('../updateStatus')),
  ...(await import('../updateBanner')),
});

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  reload = vi.fn();
  vi.stubGlobal('location', { ...location, reload });
});

describe('the update status', () => {
  test('a listener hears the current status at once and every later one, until removed', async () => {
    const { onUpdateStatus, setUpdateStatus } = await import('../updateStatus');
    const heard: string[] = [];
    const remove = onUpdateStatus((status) => heard.push(status));
    setUpdateStatus('latest');
    setUpdateStatus('latest');
    remove();
    setUpdateStatus('offline');
    expect(heard).toEqual(['checking', 'latest', 'latest']);
  });

  test('inside the shell the web flow only records “latest”; in a browser it stays “checking” here', async () => {
    const { startWebUpdates, updateStatus } = await updates();
    startWebUpdates(() => {});
    expect(updateStatus()).toBe('checking');
    fakeShell();
    startWebUpdates(() => {});
    expect(updateStatus()).toBe('latest');
  });
});

describe('an offered update', () => {
  test('pressing twice runs the apply once: save first, then the switch, then the reload', async () => {
    const { offerUpdate, startWebUpdates, updateStatus } = await updates();
    const order: string[] = [];
    startWebUpdates(() => order.push('saved'));
    const apply = vi.fn(async () => {
      order.push('applied');
      return true;
    });
    offerUpdate(apply);
    expect(updateStatus()).toBe('available');
    expect(bannerText()).toBe('Đã có phiên bản mới');
    press();
    press();
    expect(bannerText()).toBe('Đang lưu game và cập nhật…');
    expect(updateStatus()).toBe('updating');
    await vi.waitFor(() => expect(reload).toHaveBeenCalledOnce());
    expect(order).toEqual(['saved', 'applied']);
  });

  test.each([
    ['answers false', async () => false],
    ['fails', async () => Promise.reject(new Error('x'))],
  ])('an apply that %s asks for a restart and can be pressed again', async (_case, answer) => {
    const { offerUpdate, startWebUpdates, updateStatus } = await updates();
    startWebUpdates(() => {
      throw new Error('save failed');
    });
    const apply = vi.fn(answer);
    offerUpdate(apply);
    press();
    await vi.waitFor(() => expect(bannerText()).toBe('Tắt hẳn game rồi mở lại để cập nhật'));
    expect(updateStatus()).toBe('available');
    press();
    await vi.waitFor(() => expect(apply).toHaveBeenCalledTimes(2));
    expect(reload).not.toHaveBeenCalled();
  });

  test('setUpdateText changes the banner only once it exists', async () => {
    const { setUpdateText, showUpdateBanner } = await updates();
    setUpdateText('x');
    expect(bannerText()).toBeNull();
    showUpdateBanner();
    setUpdateText('Bản bắt buộc — đang cập nhật…');
    expect(bannerText()).toBe('Bản bắt buộc — đang cập nhật…');
  });
});

describe('the note after an update', () => {
  const running = '0.1.8+cfc729a.dirty.20260930-115819';
  const titles = ['Đã lên bản mới!', 'Phường vừa sửa vỉa hè', 'Cập nhật xong rồi nè', 'Có bản mới toanh', 'Đã nâng cấp phố'];
  const noteShown = () => titles.some((title) => document.body.textContent?.includes(title));

  test('shows once per build, only when the server’s stable build is the one running, and passes after 5 s', async () => {
    localStorage.setItem('quenvale/remote', JSON.stringify({ stable: { build: running } }));
    const { showUpdatedNote } = await import('../showUpdatedNote');
    showUpdatedNote();
    expect(noteShown()).toBe(true);
    expect(localStorage.getItem('quenvale/notes-seen')).toBe(running);
    vi.advanceTimersByTime(5000);
    expect(noteShown()).toBe(false);
    showUpdatedNote();
    expect(noteShown()).toBe(false);
  });

  test.each([
    ['another stable build', { stable: { build: '0.1.9+x.dirty.20261001-000000' } }],
    ['no stable record', {}],
  ])('with %s nothing shows', async (_case, config) => {
    localStorage.setItem('quenvale/remote', JSON.stringify(config));
    (await import('../showUpdatedNote')).showUpdatedNote();
    expect(noteShown()).toBe(false);
    expect(localStorage.getItem('quenvale/notes-seen')).toBeNull();
  });
});
