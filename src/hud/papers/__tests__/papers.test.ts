import { describe, expect, it } from 'vitest';
import { fitLines, inDong, layoutPaper, paperSpec, paperTitle } from '..';

/** Ten pixels a character at the font's size of 40; wider and narrower in proportion. */
const measure = (text: string, font: string) => (text.length * 10 * Number(/(\d+)px/.exec(font)![1])) / 40;

describe('paper titles', () => {
  it.each([
    ['Giấy xác nhận chấm dứt hoạt động kinh doanh', 'Giấy xác nhận', 'chấm dứt hoạt động kinh doanh'],
    ['Biên lai - Thu tiền thuê mặt bằng', 'Biên lai', 'Thu tiền thuê mặt bằng'],
    ['Biên lai · tiền phạt', 'Biên lai', 'tiền phạt'],
    ['Đơn xin phép bán hàng', 'Giấy tờ', 'Đơn xin phép bán hàng'],
    ['HỢP ĐỒNG thuê nhà', 'Hợp đồng', 'thuê nhà'],
  ])('splits "%s" into %s and %s', (title, head, sub) => expect(paperTitle(title)).toEqual({ head, sub }));
});

describe('text fitting', () => {
  const font = { weight: '700', size: 40, family: 'Mali' };
  it('keeps the size and one line when it fits', () => expect(fitLines('một hai ba', font, 200, 2, 20, measure)).toEqual({ lines: ['một hai ba'], size: 40 }));
  it('splits evenly into two lines before shrinking', () => expect(fitLines('aaaa bb cc dddd', font, 100, 2, 20, measure)).toEqual({ lines: ['aaaa bb', 'cc dddd'], size: 40 }));
  it('shrinks a line that cannot be split', () => expect(fitLines('abcdefghij', font, 80, 1, 20, measure)).toEqual({ lines: ['abcdefghij'], size: 32 }));
  it('ends the last kept line in "…" at the smallest size', () => {
    expect(fitLines('aaaa bbbb cccc dddd eeee ffff', font, 50, 2, 20, measure)).toEqual({ lines: ['aaaa bbbb', 'cccc …'], size: 20 });
  });
});

describe('paper layout', () => {
  it('writes a 500k fine in full đồng under "Số tiền phạt", sent to the holder', () => {
    const spec = paperSpec({ id: 'fine.1', kind: 'fine', org: 'UBND phường', title: 'Biên bản xử phạt', day: 3, amount: 500 }, 'Anh Ba');
    expect(spec).toMatchObject({ personLabel: 'Gửi tới', amount: { label: 'Số tiền phạt', k: 500 }, stamp: 'ĐÃ LẬP', date: 'thứ 3 trong game', tint: '#9a3b28' });
    const texts = layoutPaper(spec, measure).texts.map((t) => t.text);
    expect(texts).toEqual(expect.arrayContaining(['Số tiền phạt  ', '500.000đ', 'Gửi tới', 'Anh Ba', 'BIÊN BẢN', 'XỬ PHẠT', 'Ngày thứ 3 trong game']));
    expect(inDong(1234.4)).toBe('1.234.000đ');
  });

  it('lets a long chain push the rows and the remark off, and always draws the date and the stamp', () => {
    const spec = {
      ...paperSpec({ id: 'close.bankrupt.now', kind: 'close', org: 'Phường', title: 'Giấy xác nhận chấm dứt hoạt động kinh doanh', day: 9, note: 'một · hai', chain: ['Lỗ', 'Nợ', 'Thuế', 'Đóng', 'Thừa'] }, 'Ba'),
      amount: { label: 'Số tiền:', k: 10 },
      remark: 'ghi chú',
    };
    const layout = layoutPaper(spec, measure);
    expect(layout.chain).toHaveLength(4);
    expect(layout.chain.map((box) => box.last)).toEqual([false, false, false, true]);
    const texts = layout.texts.map((t) => t.text);
    expect(texts).not.toContain('một · hai');
    expect(texts).not.toContain('ghi chú');
    expect(texts).toContain('Ngày thứ 9 trong game');
    expect(layout.stamp.map((t) => t.text)).toEqual(['CÒN ƯU', 'ĐÃI']);
  });

  it('stamps a used closure paper "ĐÃ DÙNG" and a rent contract with its own line', () => {
    expect(paperSpec({ id: 'close.bankrupt.1', kind: 'close', org: 'o', title: 't', day: 1, used: true }, '').stamp).toBe('ĐÃ DÙNG');
    expect(paperSpec({ id: 'hd.3', kind: 'contract', org: 'o', title: 'Hợp đồng thuê', day: 1, amount: 90 }, '')).toMatchObject({
      line: 'Hai bên thống nhất thuê mặt bằng',
      person: 'Chủ quầy',
      personLabel: 'Bên thuê / bên nhận',
      amount: { label: 'Tiền thuê mỗi tháng', k: 90 },
      stamp: 'ĐÃ KÝ',
    });
  });
});
