// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, fakeShell, jsonReply, resetPage, settle } from '../../__tests__/pageFakes';
import type { OtaRecord, RemoteConfig } from '../../online';

vi.mock('../../../ui/overlays', async (real) => ({
  ...(await real<typeof import('../../../ui/overlays')>()),
  noticeQueue: vi.fn((notice: () => void) => notice()),
}));
vi.mock('../../../ui', async (real) => ({ ...(await real<typeof import('../../../ui')>()), safeInsets: () => ({ top: 20, right: 0, bottom: 0, left: 0 }) }));

const running = '0.1.8+cfc729a.dirty.20260930-115819';
const later = '0.1.9+d00d1e5.dirty.20261002-090000';
const zip = { url: 'https://cdn.test/web-2.zip', sha256: 'a'.repeat(64), sig: 'c2ln' };
const record = (build: string, more: Partial<OtaRecord> = {}): RemoteConfig => ({ ota: { build, core: 1, zip, ...more } });

interface ShellState {
  core: number;
  current: string | null;
  pending: string | null;
  trial: string | null;
}

function shellWith(state: Partial<ShellState> = {}, failInstall = false) {
  const status: ShellState = { core: 1, current: 'probe', pending: null, trial: null, ...state };
  return fakeShell((cmd, args) => {
    if (cmd === 'ota_status') return { ...status };
    if (cmd === 'ota_install') {
      if (failInstall) throw 'mã băm không khớp';
      status.pending = String(args.build);
    }
    if (cmd === 'ota_apply') return status.pending !== null;
    return null;
  });
}

const driver = () => import('../ota/otaDriver');
const bannerText = () => document.getElementById('update-text')?.textContent ?? null;

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('checkOta', () => {
  test('outside the desktop shell startOta calls nothing', async () => {
    const net = fakeFetch();
    (await driver()).startOta();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(net.calls).toEqual([]);
    expect(bannerText()).toBeNull();
  });

  test.each([
    ['an equal stamp', running],
    ['an earlier stamp', '0.1.7+aaaaaaa.dirty.20260901-000000'],
  ])('a record with %s causes no command at all', async (_case, build) => {
    const shell = shellWith();
    await (await driver()).checkOta(record(build));
    expect(shell.calls).toEqual([]);
  });

  test.each([
    ['without a record', {}],
    ['without its archive', { ota: { build: later, core: 1 } }],
    ['with an empty build', record('')],
  ])('a configuration %s is ignored', async (_case, config) => {
    const shell = shellWith();
    await (await driver()).checkOta(config as RemoteConfig);
    expect(shell.calls).toEqual([]);
  });

  test('a record whose build has no stamp is installed even if older, then offered', async () => {
    const shell = shellWith();
    await (await driver()).checkOta(record('hotfix-1'));
    expect(shell.names()).toEqual(['ota_status', 'ota_install']);
    expect(shell.calls[1].args).toEqual({ build: 'hotfix-1', url: zip.url, sha256: zip.sha256, sig: zip.sig, minCore: 1 });
    expect(bannerText()).toBe('Đã có phiên bản mới');
  });

  test('a bundle the shell already holds as pending is offered without a download', async () => {
    const shell = shellWith({ pending: later });
    await (await driver()).checkOta(record(later));
    expect(shell.names()).toEqual(['ota_status']);
    expect(bannerText()).toBe('Đã có phiên bản mới');
  });

  test('a bundle for core 2 on a core-1 shell shows the store notice once and is never downloaded', async () => {
    const shell = shellWith();
    const { checkOta } = await driver();
    await checkOta(record(later, { core: 2 }));
    await checkOta(record(later, { core: 2 }));
    expect(shell.names()).toEqual(['ota_status']);
    const notices = [...document.body.children].filter((el) => el.textContent?.includes('Có bản app mới trên cửa hàng'));
    expect(notices).toHaveLength(1);
    expect((notices[0] as HTMLElement).style.top).toBe('30px');
    await vi.advanceTimersByTimeAsync(5000);
    expect(document.body.textContent).not.toContain('Có bản app mới trên cửa hàng');
  });

  test('two installations of different builds make one offer, whose apply promotes the later one', async () => {
    const shell = shellWith();
    const { checkOta } = await driver();
    await checkOta(record(later));
    await checkOta(record('0.1.9+e.dirty.20261003-090000'));
    expect(shell.names()).toEqual(['ota_status', 'ota_install', 'ota_status', 'ota_install']);
    expect(document.querySelectorAll('#update-banner')).toHaveLength(1);
    const reload = vi.fn();
    vi.stubGlobal('location', { ...location, reload });
    document.querySelector<HTMLButtonElement>('#update-banner button')!.click();
    await vi.waitFor(() => expect(reload).toHaveBeenCalledOnce());
    expect(shell.names().at(-1)).toBe('ota_apply');
  });

  test('a failed installation is logged and tried again with the next configuration', async () => {
    const shell = shellWith({}, true);
    const { checkOta } = await driver();
    await checkOta(record(later));
    await checkOta(record(later));
    expect(shell.names()).toEqual(['ota_status', 'ota_install', 'ota_status', 'ota_install']);
    expect(console.warn).toHaveBeenCalledWith('[ota]', 'mã băm không khớp');
    expect(bannerText()).toBeNull();
  });

  test('a relative archive address is resolved on the maker’s origin, not the page’s', async () => {
    const shell = shellWith();
    await (await driver()).checkOta(record(later, { zip: { ...zip, url: '/ota/web-2.zip' } }));
    expect(shell.calls[1].args.url).toBe('https://api.quenvale.test/ota/web-2.zip');
  });

  test('a check that arrives while one is busy returns at once', async () => {
    let answer: (value: unknown) => void = () => {};
    const shell = fakeShell((cmd) => (cmd === 'ota_status' ? new Promise((resolve) => (answer = resolve)) : null));
    const { checkOta } = await driver();
    const first = checkOta(record(later));
    await checkOta(record(later));
    answer({ core: 1, current: null, pending: later, trial: null });
    await first;
    expect(shell.names()).toEqual(['ota_status']);
  });
});

describe('startOta', () => {
  test('offers a waiting bundle, checks the cached record, fetches after 3 s and confirms after 8 s', async () => {
    localStorage.setItem('quenvale/remote', JSON.stringify(record(running)));
    const shell = shellWith({ pending: 'waiting-1' });
    const net = fakeFetch(() => jsonReply(record(later)));
    (await driver()).startOta();
    await settle();
    expect(shell.names()).toEqual(['ota_status']);
    expect(bannerText()).toBe('Đã có phiên bản mới');
    await vi.advanceTimersByTimeAsync(3000);
    expect(net.urls()[0]).toMatch(/^https:\/\/api\.quenvale\.test\/api\/config/);
    expect(shell.names()).toEqual(['ota_status', 'ota_status', 'ota_install']);
    await vi.advanceTimersByTimeAsync(5000);
    expect(shell.names().at(-1)).toBe('ota_confirm');
  });
});
