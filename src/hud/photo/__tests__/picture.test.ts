// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { blobBase64, cropBox, dragK, pictureName, qrBox, qrLink, qrModules, referralText, savePicture, sharePicture, shareText } from '..';

const png = () => new Blob([new Uint8Array([137, 80, 78, 71])], { type: 'image/png' });

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

/** The desktop shell's bridge answering `save_image` as told. */
function shell(answer: () => Promise<unknown>) {
  const invoke = vi.fn((_cmd: string, _args?: Record<string, unknown>) => answer());
  vi.stubGlobal('quenvaleShell', { invoke });
  return invoke;
}

describe('the picture save', () => {
  it('hands the bytes to save_image in Base64 and reports the path', async () => {
    const invoke = shell(async () => '/home/a/Ảnh/quenvale.png');
    expect(await savePicture(png(), 'quenvale.png')).toBe('Đã lưu ảnh: /home/a/Ảnh/quenvale.png');
    expect(invoke).toHaveBeenCalledWith('save_image', { data: 'iVBORw==', name: 'quenvale.png' });
  });

  it('says nothing when the dialog is cancelled', async () => {
    shell(async () => null);
    expect(await savePicture(png(), 'a.png')).toBe('');
  });

  it('downloads the picture when the shell refuses', async () => {
    shell(async () => Promise.reject('Invalid padding'));
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    expect(await savePicture(png(), 'a.png')).toBe('Đã lưu ảnh vào máy.');
    expect(click).toHaveBeenCalledOnce();
  });

  it.each([
    ['ok', 'Đã lưu vào Ảnh (thư mục Quenvale).'],
    ['denied', 'Chưa lưu được ảnh (denied).'],
  ])('takes a mobile bridge answer of %s', async (answer, said) => {
    shell(async () => 'unused');
    vi.stubGlobal('QnvlNative', { saveImage: vi.fn(async () => answer) });
    expect(await savePicture(png(), 'a.png')).toBe(said);
  });

  it('shares only through a mobile bridge that can share', async () => {
    expect(await sharePicture(png(), 'a.png', 'x')).toBe(false);
    shell(async () => null);
    const shareImage = vi.fn(() => 'ok');
    vi.stubGlobal('QnvlNative', { shareImage });
    expect(await sharePicture(png(), 'a.png', 'mời')).toBe('ok');
    expect(shareImage).toHaveBeenCalledWith('iVBORw==', 'a.png', 'mời');
  });

  it('encodes large pictures in chunks to the same Base64 as one piece', async () => {
    const bytes = new Uint8Array(100000).map((_, i) => (i * 7) % 256);
    expect(await blobBase64(new Blob([bytes]))).toBe(Buffer.from(bytes).toString('base64'));
  });
});

describe('the share card', () => {
  it('sizes a version-1 code with 8-pixel modules into a 200 × 230 box', () => {
    expect(qrBox(21)).toEqual({ f: 8, q: 16, w: 200, h: 230 });
    expect(qrBox(57)).toEqual({ f: 4, q: 8, w: 244, h: 274 });
    expect(qrModules('Q').size).toBe(21);
  });

  it('invites by the trimmed name, "Bạn" when empty', () => {
    expect(referralText('  Anh Ba  ')).toBe('Anh Ba');
    expect(referralText('   ')).toBe('Bạn');
    expect(referralText('x'.repeat(40))).toHaveLength(30);
    expect(qrLink('Anh Ba')).toMatch(/\/\?ref=Anh%20Ba&utm_source=anh_chia_se&utm_medium=qr&utm_campaign=chup_anh$/);
    expect(shareText('Bạn')).toMatch(/Vào chơi thử nè 👉 https:\/\/.+\/\?ref=B%E1%BA%A1n&utm_source=web_share&utm_medium=social&utm_campaign=chup_anh$/);
  });

  it('names a picture by the time', () => {
    expect(pictureName(new Date('2026-09-30T14:05:12.345Z'))).toBe('quenvale-2026-09-30-14-05-12.png');
  });
});

describe('the crop', () => {
  it.each([
    [[300, 200, 0.5], { side: 200, left: 50, top: 0 }],
    [[300, 200, 1], { side: 200, left: 100, top: 0 }],
    [[200, 400, 0], { side: 200, left: 0, top: 0 }],
    [[200, 400, 1], { side: 200, left: 0, top: 200 }],
  ])('lays the square of %j out at %j', ([w, h, k], box) => expect(cropBox(w, h, k)).toEqual(box));

  it('follows a drag along the long side and stops at the ends; a square does not move', () => {
    expect(dragK(0.5, 50, 300, 200)).toBe(1);
    expect(dragK(0.5, 500, 300, 200)).toBe(1);
    expect(dragK(0.5, -25, 300, 200)).toBe(0.25);
    expect(dragK(0.5, 30, 200, 200)).toBeNull();
  });
});
