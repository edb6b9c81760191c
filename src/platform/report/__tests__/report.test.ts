// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { newWorld, putPerson, STEP } from '../../../world/__tests__';
import { fakeFetch, fakeShell, jsonReply, resetPage, eventually } from '../../__tests__/pageFakes';
import { dropDevices, onDevice } from '../../__tests__/devices';

const info = { version: '0.1.8+abc.dirty.20261001-000000', fps: 58.6, timeScale: 1, screen: '1280x800@1 vẽ@1 người×1', ua: 'Test UA' };
const report = () => import('../index');

function steppedWorld(seconds = 20) {
  const world = newWorld(4242);
  world.viewLeft = 400;
  world.viewRight = 1700;
  for (let t = 0; t < seconds; t += STEP) world.update(STEP);
  return world;
}

beforeEach(() => {
  resetPage();
  dropDevices();
  onDevice('phone');
});

describe('the status dump', () => {
  test('of a seeded world: its head, its street lines, its people sorted by x, and a last line that counts itself', async () => {
    const { statusReport } = await report();
    const world = steppedWorld();
    const text = statusReport(world, info, new Date('2026-10-01T08:00:00Z'));
    const lines = text.split('\n');
    expect(lines[0]).toBe('QNVL báo lỗi · v0.1.8+abc.dirty.20261001-000000 · 2026-10-01T08:00:00.000Z');
    expect(lines[1]).toMatch(/^Ngày 1 \d+:\d\d · open · mưa \d\.\d\d ướt \d\.\d\d ngập \d\.\d\d · đèn (green|yellow|red)$/);
    expect(lines[2]).toBe('FPS 59 · tốc độ x1 · màn 1280x800@1 vẽ@1 người×1 · Test UA');
    expect(lines[3]).toMatch(/^Camera x 250–1850 · tổng \d+ người, \d+ xe · tiền \d+k nợ \d+k · nợ lương 0k \(0 ngày\) · tự nhập hàng (bật|TẮT)$/);
    expect(lines[4]).toMatch(/^Nhà đầu tư: đã báo 0\/3 lần · nợ \d+% hạn mức · mã đã nhập -$/);
    expect(lines).toContain('BẢN ĐỒ y: mặt tiền 1184 · chân quầy 1236 · khách đứng 1300 · lối đi 1470 · bó vỉa 1658 · đỗ xe 1738 · làn xa 1818 · làn gần 1968');
    expect(lines).toContain('Ngã tư x 0–936 · vạch sang đường x 468–638 · rào phố x 960');
    expect(lines.at(-1)).toBe(`— HẾT · ${lines.length} dòng —`);
    const peopleAt = lines.indexOf(lines.find((l) => l.startsWith('NGƯỜI TRÊN MÀN'))!);
    const count = Number(/\((\d+)\)/.exec(lines[peopleAt])![1]);
    const xs = lines.slice(peopleAt + 1, peopleAt + 1 + count).map((l) => Number(/ · \((-?\d+),/.exec(l)![1]));
    expect(xs).toEqual([...xs].sort((a, b) => a - b));
    expect(xs.every((x) => x >= 250 && x <= 1850)).toBe(true);
  });

  test('lists a stuck person outside the view with its route, and shows what holds it up', async () => {
    const { statusReport } = await report();
    const world = steppedWorld(1);
    const stuck = putPerson(world, 'passer', { x: 5000, name: 'Lan' });
    stuck.route = { tx: 5200, ty: 1470, pts: Array.from({ length: 8 }, (_, i) => ({ x: 5000 + i * 10, y: 1470 })), stuck: 2, at: world.elapsed - 1.5 };
    stuck.jitter = 4.4;
    putPerson(world, 'passer', { x: 6000 });
    const lines = statusReport(world, info).split('\n');
    const head = lines.findIndex((l) => l.startsWith('KẸT NGOÀI MÀN'));
    expect(lines[head]).toBe('KẸT NGOÀI MÀN (1):');
    expect(lines[head + 1]).toMatch(
      new RegExp(`^#${stuck.id} Lan · passer/walking · \\(5000,1470\\) · → .+ · đi: đứng · đích \\(5200,1470\\) · 8 điểm \\(5000,1470\\)( \\(\\d+,1470\\)){5} →… · bậc kẹt 2 · tính lại 1\\.5s trước · GIẬT \\(đảo hướng ~4 lần / 2s\\)$`),
    );
  });

  test('the map covers every house from x −2000 to the reach + 2000 and every lot', async () => {
    const { mapDump } = await report();
    const world = steppedWorld(1);
    const map = mapDump(world);
    expect(map.cross).toEqual({ width: 936, zebra: [468, 638], gate: 960 });
    expect(map.slots).toHaveLength(world.slots.length);
    expect(map.houses.length).toBe(world.houses(-2000, world.reachX + 2000).length);
    expect(map.houses.every((h) => Number.isInteger(h.x) && typeof h.rented === 'boolean')).toBe(true);
  });
});

describe('the upload', () => {
  const bugPosts = (calls: { url: string; init?: RequestInit }[]) => calls.filter((c) => c.url.includes('/api/bug?'));
  const query = (url: string) => Object.fromEntries(new URL(url).searchParams);

  async function sending(reply: () => Response = () => jsonReply({ ok: true, id: 17 })) {
    localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 4, name: 'Tèo', day: 3, coins: 120 }));
    const net = fakeFetch(reply);
    const world = steppedWorld(1);
    world.playerName = 'Tèo';
    const { uploadBugReport } = await report();
    return { net, send: (note = '') => uploadBugReport(world, 'DUMP', note, info.version) };
  }

  test('a first send posts the gzipped report with its query and thanks with the reply id', async () => {
    const { net, send } = await sending();
    expect(await send('  kẹt ở quầy  ')).toEqual({ ok: true, message: 'Đã gửi cho admin (mã #17). Cảm ơn bạn!' });
    const [post] = bugPosts(net.calls);
    expect(query(post.url)).toMatchObject({ b: info.version, n: 'Tèo', e: 'gzip', note: 'kẹt ở quầy' });
    expect(new Headers(post.init!.headers).get('content-type')).toBe('application/octet-stream');
    const { gunzip } = await import('../../bytes');
    const sent = JSON.parse(new TextDecoder().decode(await gunzip(post.init!.body as Uint8Array)));
    expect(Object.keys(sent)).toEqual(['v', 'at', 'build', 'device', 'uid', 'name', 'report', 'ua', 'save', 'world', 'map', 'note']);
    expect(sent).toMatchObject({ v: 1, report: 'DUMP', name: 'Tèo', note: 'kẹt ở quầy', save: localStorage.getItem('quenvale/save/v3') });
    expect(localStorage.getItem('quenvale/bug-sent')).toBe(query(post.url).h);
  });

  test('sending twice with nothing changed answers that the admin has it, without a request', async () => {
    const { net, send } = await sending();
    await send('x');
    localStorage.setItem('quenvale/bug-sent-at', '0');
    expect(await send('x')).toEqual({ ok: true, message: 'Admin đã có đúng dữ liệu này rồi — không cần gửi lại.' });
    expect(bugPosts(net.calls)).toHaveLength(1);
  });

  test('a changed note within 5 minutes is held back with the minutes left rounded up', async () => {
    const { net, send } = await sending();
    await send('x');
    localStorage.setItem('quenvale/bug-sent-at', String(Date.now() - 61_000));
    expect(await send('y')).toEqual({ ok: true, message: 'Vừa gửi rồi — admin đã có dữ liệu. Gửi tiếp sau 4 phút nếu còn lỗi.' });
    expect(bugPosts(net.calls)).toHaveLength(1);
  });

  test('a note of 450 characters is hashed and sent in full, its query cut to 300', async () => {
    const { net, send } = await sending();
    const note = 'ạ'.repeat(450);
    await send(note);
    const [post] = bugPosts(net.calls);
    expect(query(post.url).note).toBe('ạ'.repeat(300));
    const { reportHash } = await report();
    const { gunzip } = await import('../../bytes');
    const sent = JSON.parse(new TextDecoder().decode(await gunzip(post.init!.body as Uint8Array)));
    expect(sent.note).toBe(note);
    expect(query(post.url).h).toBe(await reportHash({ save: sent.save, world: sent.world, map: sent.map, note }));
  });

  test.each<[string, () => void]>([
    ['without a compression stream', () => vi.stubGlobal('CompressionStream', undefined)],
    ['inside the shell, whose request command carries text', () => fakeShell()],
  ])('%s the body is the plain JSON and the query says e=none', async (_, arrange) => {
    arrange();
    const { net, send } = await sending();
    await send();
    const [post] = bugPosts(net.calls);
    expect(query(post.url).e).toBe('none');
    expect(typeof post.init!.body).toBe('string');
    expect(JSON.parse(post.init!.body as string).report).toBe('DUMP');
  });

  test.each([
    [{ ok: true, dup: true }, 200, { ok: true, message: 'Admin đã có đúng dữ liệu này rồi.' }, true],
    [{ error: 'too-soon' }, 429, { ok: true, message: 'Vừa gửi rồi — admin đã có dữ liệu của bạn.' }, false],
    [{ error: 'too-many' }, 429, { ok: false, message: 'Hôm nay máy này gửi nhiều rồi — mai gửi tiếp nha.' }, false],
    [{ ok: true }, 500, { ok: false, message: 'Chưa gửi được — kiểm tra mạng rồi thử lại.' }, false],
    ['not json', 200, { ok: false, message: 'Chưa gửi được — kiểm tra mạng rồi thử lại.' }, false],
  ])('the reply %j (status %i) resolves %j', async (body, status, result, stored) => {
    const { send } = await sending(() => new Response(typeof body === 'string' ? body : JSON.stringify(body), { status }));
    expect(await send()).toEqual(result);
    expect(localStorage.getItem('quenvale/bug-sent') !== null).toBe(stored);
  });

  test('a network failure resolves the network message', async () => {
    const { send } = await sending(() => {
      throw new TypeError('Failed to fetch');
    });
    expect(await send()).toEqual({ ok: false, message: 'Chưa gửi được — kiểm tra mạng rồi thử lại.' });
  });

  test('without a save the report still goes, with save and world null', async () => {
    const { net, send } = await sending();
    localStorage.removeItem('quenvale/save/v3');
    await send();
    const { gunzip } = await import('../../bytes');
    const sent = JSON.parse(new TextDecoder().decode(await gunzip(bugPosts(net.calls)[0].init!.body as Uint8Array)));
    expect([sent.save, sent.world]).toEqual([null, null]);
  });
});

describe('the dialogs', () => {
  const buttonNamed = (label: string) => [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === label)!;

  test('"Gửi admin" sends the note, shows the answer and closes 1.8 s after a success', async () => {
    vi.useFakeTimers();
    const { showBugDialog } = await report();
    const close = vi.fn();
    const send = vi.fn(async () => ({ ok: true, message: 'Đã gửi cho admin (mã #<img src=x onerror=alert(1)>). Cảm ơn bạn!' }));
    showBugDialog(send, () => {}, close);
    document.querySelector<HTMLTextAreaElement>('#qnvl-bug textarea')!.value = 'chậm';
    buttonNamed('Gửi admin').click();
    expect(buttonNamed('Đang gửi…').disabled).toBe(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(send).toHaveBeenCalledWith('chậm');
    expect(document.querySelector('#qnvl-bug img')).toBeNull();
    expect(document.getElementById('qnvl-bug')!.textContent).toContain('(mã #<img src=x onerror=alert(1)>)');
    expect(buttonNamed('Đã gửi')).toBeTruthy();
    await vi.advanceTimersByTimeAsync(1800);
    expect(document.getElementById('qnvl-bug')).toBeNull();
    expect(close).toHaveBeenCalledOnce();
  });

  test('a failure enables the button again as "Gửi lại"; the details link opens the status dump', async () => {
    const { showBugDialog, showStatusReport } = await report();
    const details = vi.fn(() => showStatusReport('DUMP\nline', () => {}));
    showBugDialog(async () => ({ ok: false, message: 'Chưa gửi được — kiểm tra mạng rồi thử lại.' }), details, () => {});
    buttonNamed('Gửi admin').click();
    await eventually(() => expect(buttonNamed('Gửi lại').disabled).toBe(false));
    buttonNamed('Xem chi tiết kỹ thuật').click();
    expect(document.getElementById('qnvl-bug')).toBeNull();
    expect(document.querySelector<HTMLTextAreaElement>('#qnvl-status textarea')!.value).toBe('DUMP\nline');
  });

  test('the report hook opens what the start-up code installed', async () => {
    const { setReportHook, openReport } = await report();
    const open = vi.fn();
    setReportHook(open);
    openReport();
    expect(open).toHaveBeenCalledOnce();
  });
});
