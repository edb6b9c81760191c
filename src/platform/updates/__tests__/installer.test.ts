// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import {
  androidAgent,
  fakeFetch,
  fakeShell,
  iphoneAgent,
  jsonReply,
  resetPage,
  setUserAgent,
  settle,
  windowsAgent,
} from '../../__tests__/pageFakes';
import type { QnvlNativeBridge } from '../installer/installerChannel';

vi.mock('../../../ui/overlays', async (real) => ({
  ...(await real<typeof import('../../../ui/overlays')>()),
  noticeQueue: vi.fn((notice: () => void) => notice()),
}));

const record = { version: '0.1.10', url: 'https://api.quenvale.test/tai/windows/Quenvale-0.1.10.exe', sha256: 'b'.repeat(64) };
const dialog = () => document.getElementById('qnvl-native-update');
const bodyText = () => dialog()?.querySelector('div > div:nth-child(3)')?.textContent ?? null;
const buttons = () => [...(dialog()?.querySelectorAll('button') ?? [])].map((b) => [b.textContent, b.dataset.a]);
const press = (action: string) => dialog()!.querySelector<HTMLButtonElement>(`button[data-a="${action}"]`)!.click();

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  setUserAgent(windowsAgent);
});

describe('versions and channels', () => {
  test.each([
    ['0.1.10', '0.1.8', true],
    ['0.1.8', '0.1.8', false],
    ['0.2', '0.1.9', true],
    ['0.1.9', '0.2', false],
    ['1', '0.9.9', true],
    ['0.1.x', '0.1.1', false],
    ['0.1.1', '0.1.x', false],
    ['0.1.8.5', '0.1.8', false],
  ])('%s is newer than %s: %s', async (a, b, newer) => {
    const { newerVersion } = await import('../installer/newerVersion');
    expect(newerVersion(a, b)).toBe(newer);
  });

  test.each<[string, string, QnvlNativeBridge | null, object]>([
    ['Windows', windowsAgent, null, { store: 'direct', dir: 'windows' }],
    ['a Mac', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5)', null, { store: 'direct', dir: 'mac' }],
    ['Linux', 'Mozilla/5.0 (X11; Linux x86_64)', null, { store: 'direct', dir: null }],
    ['an iPhone', iphoneAgent, null, { store: 'appstore', dir: null }],
    ['Android from the store', androidAgent, { store: () => 'play' }, { store: 'play', dir: 'android' }],
    ['Android without a bridge', androidAgent, null, { store: 'direct', dir: 'android' }],
  ])('on %s the channel is %j', async (_case, ua, bridge, channel) => {
    const { installerChannel } = await import('../installer/installerChannel');
    expect(installerChannel(ua, bridge)).toEqual(channel);
  });
});

describe('the check', () => {
  const check = async () => (await import('../installer/checkInstallerUpdate')).checkInstallerUpdate();
  const shellAt = (version: string) => fakeShell((cmd) => (cmd === 'app:version' ? version : null));

  test('a shell at 0.1.8 against 0.1.10 opens the dialog and notes the check', async () => {
    shellAt('0.1.8');
    const net = fakeFetch(() => jsonReply(record));
    await check();
    expect(net.urls()).toEqual(['https://api.quenvale.test/tai/windows/version']);
    expect(dialog()!.textContent).toContain('0.1.8 → 0.1.10');
    expect(localStorage.getItem('quenvale/native-check')).toBe(String(Date.now()));
  });

  test.each([
    ['the same version', '0.1.10', null],
    ['a put-off version', '0.1.8', '0.1.10'],
  ])('%s is not offered', async (_case, shellVersion, skipped) => {
    if (skipped) localStorage.setItem('quenvale/native-skip', skipped);
    shellAt(shellVersion);
    fakeFetch(() => jsonReply(record));
    await check();
    expect(dialog()).toBeNull();
  });

  test('a version after the put-off one is offered', async () => {
    localStorage.setItem('quenvale/native-skip', '0.1.9');
    shellAt('0.1.8');
    fakeFetch(() => jsonReply(record));
    await check();
    expect(dialog()).not.toBeNull();
  });

  test('within 12 h of a check nothing is asked; a failed network leaves the time, so the next start checks', async () => {
    shellAt('0.1.8');
    const failing = fakeFetch(() => Promise.reject(new TypeError('down')));
    await check();
    expect(localStorage.getItem('quenvale/native-check')).toBeNull();
    const net = fakeFetch(() => jsonReply({ version: '0.1.8' }));
    await check();
    expect(localStorage.getItem('quenvale/native-check')).not.toBeNull();
    vi.setSystemTime(Date.now() + 11 * 3600_000);
    await check();
    expect(failing.calls.length + net.calls.length).toBe(2);
  });

  test.each([
    ['outside a native shell', windowsAgent, false],
    ['on an iPhone', iphoneAgent, true],
    ['on Linux, whose agent names no channel', 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', true],
  ])('%s no request is made', async (_case, ua, shell) => {
    setUserAgent(ua);
    if (shell) shellAt('0.1.8');
    const net = fakeFetch(() => jsonReply(record));
    await check();
    expect(net.calls).toEqual([]);
  });

  test('with a Play store answer on Android no request is made', async () => {
    setUserAgent(androidAgent);
    vi.stubGlobal('QnvlNative', { store: () => 'play' });
    shellAt('0.1.8');
    const net = fakeFetch(() => jsonReply(record));
    await check();
    expect(net.calls).toEqual([]);
  });
});

describe('the dialog', () => {
  const open = async (dir: 'windows' | 'mac' | 'android', answer: (cmd: string) => unknown = () => null) => {
    const shell = fakeShell(answer);
    const { showInstallerUpdate } = await import('../installer/showInstallerUpdate');
    showInstallerUpdate('0.1.8', record, dir);
    return shell;
  };

  test('opens with the offer, never twice, and shows the versions as text', async () => {
    const { showInstallerUpdate } = await import('../installer/showInstallerUpdate');
    showInstallerUpdate('<i>0.1.8</i>', record, 'windows');
    showInstallerUpdate('0.1.8', record, 'windows');
    expect(document.querySelectorAll('#qnvl-native-update')).toHaveLength(1);
    expect(dialog()!.querySelector('i')).toBeNull();
    expect(bodyText()).toBe('Bản mới chạy mượt hơn và có tính năng mới. Dữ liệu chơi giữ nguyên.');
    expect(dialog()!.querySelector('b')!.textContent).toBe('giữ nguyên');
    expect(buttons()).toEqual([['Cập nhật', 'go'], ['Để sau', 'later']]);
  });

  test.each([
    ['windows', 'Đang cài bản mới…'],
    ['mac', 'Đã mở bộ cài — kéo game vào Applications (thay bản cũ), rồi mở lại.'],
  ] as const)('on %s “go” downloads through native_update, then shows “%s”', async (dir, done) => {
    const shell = await open(dir);
    press('go');
    expect(bodyText()).toBe('Đang tải bộ cài mới…');
    expect(buttons()).toEqual([]);
    await vi.waitFor(() => expect(bodyText()).toBe(done));
    expect(shell.calls).toEqual([{ cmd: 'native_update', args: { url: record.url, sha256: record.sha256 } }]);
    expect(buttons()).toEqual([['Đóng', 'later']]);
  });

  test('a failed download offers another try; “later” puts the version off and closes', async () => {
    await open('windows', () => {
      throw 'tệp tải về bị hỏng, thử lại';
    });
    press('go');
    await vi.waitFor(() => expect(bodyText()).toBe('Chưa tải được bản mới. Thử lại sau.'));
    expect(buttons()).toEqual([['Thử lại', 'go'], ['Để sau', 'later']]);
    press('later');
    expect(dialog()).toBeNull();
    expect(localStorage.getItem('quenvale/native-skip')).toBe('0.1.10');
  });

  test('on Android without the bridge it tells where to download', async () => {
    await open('android');
    press('go');
    await settle();
    expect(bodyText()).toBe(
      'Mở trình duyệt, vào api.quenvale.test/tai/android để tải bản mới rồi cài đè. Dữ liệu chơi giữ nguyên.',
    );
    expect(buttons()).toEqual([['Đã hiểu', 'later']]);
  });

  test('on Android the bridge asks for the permission, then downloads and installs with progress', async () => {
    let allowed = false;
    const bridge = {
      canInstall: vi.fn(() => allowed),
      openInstallSettings: vi.fn(),
      installApk: vi.fn(),
    };
    vi.stubGlobal('QnvlNative', bridge);
    await open('android');
    press('go');
    await settle();
    expect(bodyText()).toBe(
      'Máy cần cho phép game cài bản cập nhật. Bấm Mở cài đặt → bật Cho phép từ nguồn này → quay lại game.',
    );
    expect(buttons()).toEqual([['Mở cài đặt', 'perm'], ['Để sau', 'later']]);
    press('perm');
    expect(bridge.openInstallSettings).toHaveBeenCalledOnce();
    allowed = true;
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(bodyText()).toBe('Đang chuẩn bị…');
    expect(bridge.installApk).toHaveBeenCalledWith(record.url, record.sha256);
    const progress = (window as unknown as { __qnvlNativeUpdate: (phase: string, percent?: number) => void }).__qnvlNativeUpdate;
    progress('download', 42);
    expect(bodyText()).toBe('Đang tải bản mới… 42%');
    progress('install');
    expect(bodyText()).toBe('Tải xong — bấm Cập nhật trên màn Android để cài. Dữ liệu chơi giữ nguyên.');
    expect(buttons()).toEqual([['Đóng', 'later']]);
    progress('error');
    expect(bodyText()).toBe('Chưa tải được bản mới. Kiểm tra mạng rồi thử lại.');
    expect(buttons()).toEqual([['Thử lại', 'go'], ['Để sau', 'later']]);
    document.dispatchEvent(new Event('visibilitychange'));
    expect(bridge.installApk).toHaveBeenCalledOnce();
  });
});
