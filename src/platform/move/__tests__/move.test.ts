// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, jsonReply, resetPage, setOnline, eventually } from '../../__tests__/pageFakes';
import { dropDevices, onDevice } from '../../__tests__/devices';
import { transferServer, type TransferServer } from '../../__tests__/transferServer';

const build = '0.1.8+abc.dirty.20261001-000000';
const move = () => import('../index');
const saveText = (day: number, coins: number, v = 4) => JSON.stringify({ v, name: 'Tèo', day, coins });
let server: TransferServer;

beforeEach(() => {
  resetPage();
  dropDevices();
  server = transferServer();
  fakeFetch((url, init) => server.route(url, init));
});

/** Puts the device's own game keys in place. */
function seed(keys: Record<string, string>): void {
  for (const [key, value] of Object.entries(keys)) localStorage.setItem(key, value);
}

const keysNow = (): Record<string, string> =>
  Object.fromEntries(Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i)!).map((key) => [key, localStorage.getItem(key)!]));

describe('codes', () => {
  test('bytes 248 to 255 are never used, and 16 bytes with fewer than 8 usable ones lead to a second draw', async () => {
    const { newMoveCode, codeAlphabet } = await move();
    const draws = [
      [248, 255, 0, 249, 1, 250, 2, 251, 3, 252, 4, 253, 5, 254, 6, 255],
      [30, 31, 62, 247, 248, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17],
    ];
    const random = vi.fn(() => Uint8Array.from(draws.shift()!));
    expect(newMoveCode(random)).toBe([30, 31, 62, 247, 7, 8, 9, 10].map((b) => codeAlphabet[b % 31]).join(''));
    expect(random).toHaveBeenCalledTimes(2);
    expect(codeAlphabet).toHaveLength(31);
    expect(codeAlphabet).not.toMatch(/[01ILO]/);
  });

  test('a code typed in lower case with spaces and hyphens has the id and the key of its plain form', async () => {
    const { transferId, sealPackage, openPackage } = await move();
    expect(await transferId(' ab cd-ef gh ')).toBe(await transferId('ABCDEFGH'));
    const pkg = { v: 1 as const, build, at: 1, ls: { 'quenvale/x': 'y' }, world: null, home: 'app' };
    const sealed = await sealPackage(pkg, 'ABCDEFGH');
    expect(sealed.id).toMatch(/^[0-9a-f]{64}$/);
    expect(await openPackage(sealed, 'ab-cd ef-gh')).toEqual(pkg);
    await expect(openPackage(sealed, 'ABCDEFGX')).rejects.toThrow('Mã không đúng');
  });

  test('a package made where compression is unavailable is opened as plain JSON', async () => {
    vi.stubGlobal('CompressionStream', undefined);
    const { sealPackage, openPackage } = await move();
    const pkg = { v: 1 as const, build, at: 1, ls: {}, world: null, home: 'app' };
    const sealed = await sealPackage(pkg, 'ABCDEFGH');
    vi.unstubAllGlobals();
    expect(await openPackage(sealed, 'ABCDEFGH')).toEqual(pkg);
  });

  test.each([
    ['quenvale/save/v3', true, false],
    ['quenvale/ties', true, false],
    ['quenvale/device', true, true],
    ['quenvale/uid-name', true, true],
    ['quenvale/instance-move-code', false, false],
    ['quenvale/store/mirror-at', false, false],
    ['quenvale/notify', false, true],
    ['quenvale/notify-x', false, true],
    ['quenvale/notifyx', true, true],
    ['quenvale/push-sync', false, true],
    ['other/key', false, false],
  ])('%s is carried: %s, bound to the device: %s', async (key, carried, bound) => {
    const { isCarried, isDeviceBound } = await move();
    expect([isCarried(key), isDeviceBound(key)]).toEqual([carried, bound]);
  });
});

describe('a move between two devices', () => {
  async function sendFromPhone(extra: Record<string, string> = {}): Promise<string> {
    onDevice('phone');
    seed({ 'quenvale/save/v3': saveText(12, 34567), 'quenvale/ties': '[1,2]', 'quenvale/device': 'phone-id', 'quenvale/uid': '111', ...extra });
    const { sendMove } = await move();
    const steps: string[] = [];
    const code = await sendMove(build, (text) => steps.push(text));
    expect(steps).toEqual(['Đang gói bản lưu…', 'Đang khoá mã bản lưu…', 'Đang gửi lên máy chủ…']);
    return code;
  }

  test('carries the save and the game keys, keeps the receiver identity, and acknowledges a sum the sender checks', async () => {
    const code = await sendFromPhone();
    expect(localStorage.getItem('quenvale/instance-move-code')).toBe(code);
    onDevice('laptop');
    seed({ 'quenvale/save/v3': saveText(2, 90), 'quenvale/device': 'laptop-id', 'quenvale/uid': '222', 'quenvale/old-key': 'x' });
    const { receiveMove, moveInProgress } = await move();
    expect(await receiveMove(code)).toEqual({ day: 12, coins: 34567 });
    expect(moveInProgress()).toBe(true);
    const keys = keysNow();
    expect(keys['quenvale/save/v3']).toBe(saveText(12, 34567));
    expect(keys['quenvale/ties']).toBe('[1,2]');
    expect([keys['quenvale/device'], keys['quenvale/uid']]).toEqual(['laptop-id', '222']);
    expect(keys['quenvale/old-key']).toBeUndefined();
    expect(keys['quenvale/relocation-done']).toBeUndefined();
    expect(keys['quenvale/save/v3/before-move']).toBe(saveText(2, 90));
    expect(JSON.parse(keys['quenvale/save/v3/before-move-ls']).ls).toEqual({ 'quenvale/old-key': 'x' });
    onDevice('phone');
    const { moveStatus } = await move();
    await eventually(async () => expect(await moveStatus(code)).toBe('ok'));
  });

  test('a package from the former host replaces the identity keys', async () => {
    onDevice('old-site');
    seed({ 'quenvale/save/v3': saveText(5, 10), 'quenvale/device': 'old-id', 'quenvale/uid': '333' });
    const { packMove, sealPackage } = await move();
    const pkg = { ...(await packMove(build)), home: 'www.quenvale-old.test' };
    const sealed = await sealPackage(pkg, 'ABCDEFGH');
    server.envelopes.set(sealed.id, sealed as unknown as Record<string, unknown>);
    onDevice('laptop');
    seed({ 'quenvale/device': 'laptop-id', 'quenvale/uid': '222' });
    const { receiveMove } = await move();
    await receiveMove('ABCDEFGH');
    expect([localStorage.getItem('quenvale/device'), localStorage.getItem('quenvale/uid')]).toEqual(['old-id', '333']);
    expect(JSON.parse(localStorage.getItem('quenvale/relocation-done')!)).toEqual({ amount: 10 });
  });

  test('a receive on a device without a save writes it and keeps no before-move copy', async () => {
    const code = await sendFromPhone();
    onDevice('new-phone');
    const { receiveMove } = await move();
    await receiveMove(code);
    expect(localStorage.getItem('quenvale/save/v3')).toBe(saveText(12, 34567));
    expect(localStorage.getItem('quenvale/save/v3/before-move')).toBeNull();
  });

  test('a save of a newer format is refused with MoveNeedsUpdate, the server told, and nothing here changed', async () => {
    const code = await sendFromPhone({ 'quenvale/save/v3': saveText(12, 34567, 5) });
    onDevice('laptop');
    seed({ 'quenvale/save/v3': saveText(2, 90), 'quenvale/ties': 'mine' });
    const before = keysNow();
    const { receiveMove, MoveNeedsUpdate, moveInProgress } = await move();
    const refusal = await receiveMove(code).catch((error: unknown) => error);
    expect(refusal).toBeInstanceOf(MoveNeedsUpdate);
    expect((refusal as Error).message).toBe(
      'Game trên máy này là bản cũ hơn máy gửi — bấm Cập nhật ngay rồi nhập lại mã (không bị trừ lượt, dữ liệu máy này vẫn nguyên)',
    );
    await eventually(() => expect(server.undone).toHaveLength(1));
    expect(keysNow()).toEqual(before);
    expect(moveInProgress()).toBe(false);
  });

  test('a failed write of the save puts back every key it replaced, drops the ones it added and the record', async () => {
    const code = await sendFromPhone({ 'quenvale/new-here': 'from phone' });
    onDevice('laptop');
    seed({ 'quenvale/save/v3': saveText(2, 90), 'quenvale/ties': 'mine', 'quenvale/only-here': 'kept' });
    const before = keysNow();
    vi.doMock('../../store', async (original) => ({
      ...(await original<typeof import('../../store')>()),
      importSave: vi.fn(async (core: string) => {
        if (core !== saveText(2, 90)) throw new Error('Máy hết chỗ lưu — xoá bớt dữ liệu trình duyệt rồi thử lại');
      }),
    }));
    const { receiveMove, moveInProgress } = await move();
    await expect(receiveMove(code)).rejects.toThrow('Máy hết chỗ lưu — xoá bớt dữ liệu trình duyệt rồi thử lại');
    vi.doUnmock('../../store');
    const { 'quenvale/save/v3/before-move': kept, ...after } = keysNow();
    expect(kept).toBe(saveText(2, 90));
    expect(after).toEqual(before);
    expect(moveInProgress()).toBe(false);
  });
});

describe('failures reach the player as messages', () => {
  test.each<[string, () => void, string]>([
    ['offline', () => setOnline(false), 'Máy đang mất mạng — bật Wi-Fi / 4G rồi bấm Thử lại'],
    ['too big', () => fakeFetch(() => jsonReply({ error: 'too-big' }, 413)), 'Bản lưu quá lớn'],
    ['too many', () => fakeFetch(() => jsonReply({ error: 'too-many' }, 429)), 'Thử nhiều quá, chờ 1 phút'],
    ['refused', () => fakeFetch(() => new Response('oops', { status: 500 })), 'Máy chủ chưa nhận được, thử lại sau ít phút'],
    ['unreachable', () => fakeFetch(() => Promise.reject(new TypeError('Failed to fetch'))), 'Không kết nối được máy chủ — kiểm tra mạng rồi bấm Thử lại'],
  ])('a send %s: %s, and nothing stored', async (_, arrange, message) => {
    onDevice('phone');
    seed({ 'quenvale/save/v3': saveText(1, 1) });
    arrange();
    const { sendMove } = await move();
    await expect(sendMove(build)).rejects.toThrow(message);
    expect(localStorage.getItem('quenvale/instance-move-code')).toBeNull();
  });

  test('a send without a save asks to play first', async () => {
    onDevice('phone');
    const { sendMove } = await move();
    await expect(sendMove(build)).rejects.toThrow('Chưa tìm thấy bản lưu trên máy này — vào chơi một lúc rồi chuyển lại nha');
  });

  test.each([
    [429, 'Thử nhiều quá, chờ 1 phút'],
    [410, 'Mã này đã dùng quá nhiều lần — tạo mã mới ở máy cũ, hoặc nhắn nhóm hỗ trợ mở lại mã'],
    [404, 'Mã không đúng hoặc đã hết hạn (30 ngày)'],
  ])('a receive answered %i: %s', async (status, message) => {
    onDevice('laptop');
    fakeFetch(() => jsonReply({}, status));
    const { receiveMove } = await move();
    await expect(receiveMove('ABCDEFGH')).rejects.toThrow(message);
  });
});

describe('the dialog', () => {
  const buttonNamed = (label: string) => [...document.querySelectorAll<HTMLButtonElement>('.qnvl-move button')].find((b) => b.textContent === label)!;
  const card = () => document.querySelector('.qnvl-move')!;

  test('a six-digit player id typed in gives the player-id hint', async () => {
    onDevice('laptop');
    const { openDeviceMove } = await move();
    openDeviceMove(build);
    buttonNamed('Chuyển đến đây').click();
    document.querySelector<HTMLInputElement>('.qnvl-move input')!.value = '123456';
    buttonNamed('Nhận dữ liệu').click();
    expect(card().textContent).toContain('Đó là Mã người chơi (để nhờ hỗ trợ).');
    expect(document.querySelector<HTMLInputElement>('.qnvl-move input')!.value).toBe('123456');
  });

  test('a crafted package’s save summary shows numbers as text, never markup', async () => {
    onDevice('phone');
    seed({ 'quenvale/save/v3': JSON.stringify({ v: 4, name: 'x', day: '<img src=x onerror=alert(1)>', coins: 12000 }) });
    const { sendMove } = await move();
    const code = await sendMove(build);
    onDevice('laptop');
    seed({ 'quenvale/save/v3': JSON.stringify({ v: 4, day: 3, coins: '<b>7</b>' }) });
    const { openDeviceMove } = await move();
    openDeviceMove(build);
    buttonNamed('Chuyển đến đây').click();
    expect(card().textContent).toContain('Máy này đang có dữ liệu (ngày 3 · 0k).');
    document.querySelector<HTMLInputElement>('.qnvl-move input')!.value = code.toLowerCase();
    buttonNamed('Thay bằng dữ liệu máy kia').click();
    await eventually(() => expect(card().textContent).toContain('Nhận xong!'));
    expect(card().textContent).toContain('Dữ liệu mới: ngày 0 · 12.000k.');
    expect(document.querySelector('.qnvl-move img')).toBeNull();
  });

  test('sending shows the code, a QR code of the link and copies the code', async () => {
    onDevice('phone');
    seed({ 'quenvale/save/v3': saveText(1, 1) });
    const writeText = vi.fn(async () => {});
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    const { openDeviceMove } = await move();
    openDeviceMove(build);
    buttonNamed('Chuyển đi').click();
    await eventually(() => expect(card().textContent).toContain('Mã chuyển nhà'));
    const code = localStorage.getItem('quenvale/instance-move-code')!;
    expect(card().textContent).toContain(code);
    await eventually(() => expect(card().querySelector('svg')).not.toBeNull());
    expect(writeText).toHaveBeenCalledWith(code);
    await eventually(() => expect(card().textContent).toContain('Đã chép mã — gửi qua Zalo / Messenger cho chính mình.'));
  });
});

describe('a code in the page address', () => {
  test('is taken out of the address and received after the player agrees to replace this device’s game', async () => {
    onDevice('phone');
    seed({ 'quenvale/save/v3': saveText(9, 500) });
    const { sendMove } = await move();
    const code = await sendMove(build);
    onDevice('laptop');
    seed({ 'quenvale/save/v3': saveText(1, 1) });
    history.replaceState(null, '', `/play/?a=1&chuyen=${code}`);
    const { receiveByLink } = await move();
    const result = receiveByLink();
    await eventually(() => expect(document.querySelector('.qnvl-move')!.textContent).toContain('Nhận dữ liệu từ máy khác?'));
    expect(location.search).toBe('?a=1');
    [...document.querySelectorAll<HTMLButtonElement>('.qnvl-move button')].find((b) => b.textContent === 'Thay dữ liệu')!.click();
    await eventually(() => expect(document.querySelector('.qnvl-move')!.textContent).toContain('Chuyển nhà xong!'));
    [...document.querySelectorAll<HTMLButtonElement>('.qnvl-move button')].find((b) => b.textContent === 'OK')!.click();
    expect(await result).toBe(true);
    expect(localStorage.getItem('quenvale/save/v3')).toBe(saveText(9, 500));
  });

  test('without a code nothing opens', async () => {
    onDevice('laptop');
    const { receiveByLink } = await move();
    expect(await receiveByLink()).toBe(false);
    expect(document.querySelector('.qnvl-move')).toBeNull();
  });

  test('the move link is the new home with the code', async () => {
    const { moveLink, playHomeUrl } = await move();
    expect(playHomeUrl()).toBe('https://api.quenvale.test/play/');
    expect(moveLink('ABCDEFGH')).toBe('https://api.quenvale.test/play/?chuyen=ABCDEFGH');
  });
});
