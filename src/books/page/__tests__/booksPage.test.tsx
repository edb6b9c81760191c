// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Sim } from '../../../world';
import { openStall } from '../../../world/business/__tests__';
import { booksWorld } from './booksWorld';
import { byText, click, closePage, fakeHost, showPage } from './renderPage';

const archive = vi.hoisted(() => ({ answer: null as unknown[] | null }));
vi.mock('../../../platform/store', async (real) => ({
  ...(await real<typeof import('../../../platform/store')>()),
  queryArchive: vi.fn(async () => archive.answer),
}));

beforeEach(() => {
  archive.answer = null;
});
afterEach(() => closePage());

describe('the frame', () => {
  it.each([
    ['veso', 'Kho hàng'],
    ['log', 'Sổ kế toán'],
    ['nothing', 'Báo cáo'],
  ])('opened at %s shows the %s tab', async (tab, label) => {
    const page = await showPage(booksWorld(), tab);
    expect(page.getAttribute('aria-label')).toBe('Sổ sách');
    expect(page.querySelector('.tab.on')?.textContent).toBe(label);
  });

  it('goes back, switches tabs and shows the day and cash', async () => {
    const host = fakeHost();
    const sim = booksWorld();
    sim.coins = 1234.4;
    const page = await showPage(sim, 'report', host);
    expect([...page.querySelectorAll('.chip')].map((c) => c.textContent)).toEqual(['N1', '1.234k']);
    await click(page.querySelector('[aria-label="Quay lại"]'));
    await click(byText(page, '.tab', 'Giấy tờ'));
    expect(host.calls).toEqual(['back', 'tab:papers']);
  });
});

describe('the general journal', () => {
  it('shows 300 entries a press, newest first', async () => {
    const sim = booksWorld();
    const archived = [];
    for (let i = 0; i < 650; i++) {
      sim.receive('quest', `Thưởng ${i + 1}`, 1);
      archived.push(sim.ledger.at(-1)!);
    }
    // The journal in memory keeps the newest 400; the archive has them all.
    archive.answer = archived;
    const page = await showPage(sim, 'ledger');
    const shown = () => page.querySelectorAll('.entry').length;
    expect(shown()).toBe(300);
    expect(page.querySelector('.entry-text')?.textContent).toBe('Thưởng 650');
    await click(byText(page, 'button', 'Xem thêm (350 bút toán cũ hơn)'));
    expect(shown()).toBe(600);
    await click(byText(page, 'button', 'Xem thêm (50 bút toán cũ hơn)'));
    expect(shown()).toBe(650);
    expect(byText(page, 'button', 'Xem thêm (0 bút toán cũ hơn)')).toBeUndefined();
    expect(page.querySelector('.foot')?.textContent).toBe('Cộng số phát sinh (650 bút toán)Nợ 650k = Có 650k');
    expect(page.querySelector('.note')).toBeNull();
  });

  it('shows the in-memory entries with a note when the archive is down', async () => {
    const sim = booksWorld();
    sim.receive('quest', 'Thưởng', 5);
    const page = await showPage(sim, 'ledger');
    expect(page.querySelectorAll('.entry')).toHaveLength(1);
    expect(page.querySelector('.note')?.textContent).toBe('Máy không mở được kho sổ chi tiết — đang hiện các bút toán gần nhất');
  });
});

describe('the report', () => {
  it('tags books that do not balance with the difference', async () => {
    const sim = booksWorld();
    sim.books.bal['111'] = (sim.books.bal['111'] ?? 0) + 3.4;
    const page = await showPage(sim, 'report');
    const card = byText(page, '.card-title', 'Tình hình tài chính')!.parentElement!;
    expect(card.querySelector('.tag')?.textContent).toBe('lệch 3k');
  });

  /** The balance sheet's rows; lending (138) and house shares (228) show only when held. */
  const SHEET = ['111', '156', '211', '242', '1386', '331', '334', '3388', '333', '411', '421'];

  /** One ticket of the opening twenty sold for 10k before the close. */
  const sellOneTicket = (sim: Sim) => {
    sim.stock.set('veso', (sim.stock.get('veso') ?? 0) - 1);
    sim.receive('veso.sell', 'Bán vé lẻ (đã gồm VAT)', 10, { qty: 1, by: 'Lan' });
    sim.books.vatBase = 10;
  };

  it.each<[string, (sim: Sim) => void, string[]]>([
    [
      'a loss closed into retained earnings',
      (sim) => {
        sim.spend('raid', 'Nộp phạt', 320);
        sim.closeBooks();
      },
      SHEET,
    ],
    [
      'money lent and a share in a house',
      (sim) => {
        sim.spend('loanOut', 'Cho chị Lan mượn', 50, { account: '138' });
        sim.spend('rentInvest', 'Hùn vốn nhà số 8', 100, { account: '228' });
      },
      ['111', '138', '156', '211', '228', '242', '1386', ...SHEET.slice(5)],
    ],
    ['one ticket sold before the close', sellOneTicket, SHEET],
    [
      'wages earned and ingredients on their way',
      (sim) => {
        openStall(sim, 0, 'xoi', 1, 0);
        sim.orderSupply(0);
        sim.wageAccrued = 37.4;
      },
      SHEET,
    ],
  ])('after %s shows two equal totals with the tick', async (_name, act, codes) => {
    const sim = booksWorld();
    sim.receive('invest', 'Vốn mồi', 500);
    act(sim);
    const page = await showPage(sim, 'report');
    const card = byText(page, '.card-title', 'Tình hình tài chính')!.closest('.card')!;
    const [assets, sources] = [...card.querySelectorAll('.sheet-column .muted')].map((c) => c.textContent);
    expect(assets).toBe(sources);
    expect(card.querySelector('.tag')?.textContent).toBe('Nợ = Có ✓');
    expect([...card.querySelectorAll('.row .code')].map((c) => c.textContent)).toEqual(codes);
  });

  it('reads the same profit of the day in the result and in the retained earnings', async () => {
    const sim = booksWorld();
    sellOneTicket(sim);
    const page = await showPage(sim, 'report');
    const result = byText(page, '.card-title', 'Kết quả hôm nay')!.closest('.card')!;
    const cells = [...result.querySelectorAll('.bars > span')].map((c) => c.textContent);
    // 10k less its VAT, less the ticket's 6,8k cost.
    expect(cells).toEqual(['511', 'Doanh thu', '', '+9k', '632', 'Giá vốn', '', '−7k', '', 'Lãi', '', '+2k']);
    const sheet = byText(page, '.card-title', 'Tình hình tài chính')!.closest('.card')!;
    const retained = [...sheet.querySelectorAll('.row')].find((r) => r.querySelector('.code')?.textContent === '421');
    expect(retained?.querySelector('.num')?.textContent).toBe('2k');
  });

  it('right after a day close shows only the revenue and a profit of 0', async () => {
    const sim = booksWorld();
    sim.receive('quest', 'Thưởng', 50);
    sim.closeBooks();
    const page = await showPage(sim, 'report');
    const card = byText(page, '.card-title', 'Kết quả hôm nay')!.closest('.card')!;
    const cells = [...card.querySelectorAll('.bars > span')].map((c) => c.textContent);
    expect(cells).toEqual(['511', 'Doanh thu', '', '0k', '', 'Lãi', '', '0k']);
  });

  it('offers the code page only while codes are allowed', async () => {
    const host = fakeHost();
    const sim = booksWorld();
    const page = await showPage(sim, 'report', host);
    await click(byText(page, 'button', 'Nhập mã ưu đãi'));
    expect(host.calls).toEqual(['game:promo']);
    sim.prologue = { id: 'p', fired: 0, collapsed: false, debt: 0, spent: 0 };
    const again = await showPage(sim, 'bao-cao', host);
    expect(byText(again, 'button', 'Nhập mã ưu đãi')).toBeUndefined();
  });
});

describe('debts and taxes', () => {
  it('shows a due tax the cash cannot pay on a disabled button', async () => {
    const sim = booksWorld();
    sim.coins = 1000;
    sim.taxes.due = { vat: 1000, cit: 234.6, pit: 0 };
    sim.taxes.dueDay = sim.day;
    const page = await showPage(sim, 'debt');
    const button = byText(page, 'button', 'Thiếu 235k') as HTMLButtonElement;
    expect(button.disabled).toBe(true);
  });

  it('pays a due tax it can and toasts it', async () => {
    const host = fakeHost();
    const sim = booksWorld();
    sim.coins = 2000;
    sim.books.bal['111'] = 2000;
    sim.books.bal['3331'] = -300;
    sim.books.bal['4111'] = -1700;
    sim.taxes.due = { vat: 300, cit: 0, pit: 0 };
    sim.taxes.dueDay = sim.day;
    const page = await showPage(sim, 'debt', host);
    await click(byText(page, 'button', 'Nộp thuế 300k'));
    expect(host.calls).toEqual(['toast:Đã nộp thuế']);
    expect(sim.coins).toBe(1700);
    expect(byText(page, 'button', 'Chưa tới kỳ · 30 ngày')).toBeDefined();
  });

  it('keeps no cash back at the day end after two unpaid days', async () => {
    const sim = booksWorld();
    sim.coins = 500;
    sim.wageOwed = 120;
    sim.unpaidDays = 2;
    const page = await showPage(sim, 'debt');
    const card = byText(page, '.card-title', 'Phải trả người lao động')!.closest('.card')!;
    expect(card.textContent).toContain('trả lương 120k');
    expect(card.textContent).toContain('giữ vốn 0k');
    expect(card.textContent).toContain('2/3 ngày nợ');
  });
});

describe('stock', () => {
  it('shows a lot whose delivery is on its way with a disabled button', async () => {
    const sim = booksWorld();
    sim.questsDone.add('veso.man1');
    const lot = sim.slots[0];
    lot.stallId = 'xoi';
    lot.tier = 1;
    lot.stock = 3;
    sim.pending.push({ goodsId: '', slot: 0, qty: 10, eta: 30, dispatched: false, cost: 50, unpaid: true });
    const page = await showPage(sim, 'stock');
    const button = byText(page, 'button', 'Xe đang tới') as HTMLButtonElement;
    expect(button.disabled).toBe(true);
  });

  it('turns restocking off and on at a fill, and marks the choice in force', async () => {
    const sim = booksWorld();
    const page = await showPage(sim, 'stock');
    const chosen = () => [...page.querySelectorAll<HTMLElement>('.pill')].filter((b) => b.style.background !== '').map((b) => b.textContent);
    await click(byText(page, '.pill', 'Tắt'));
    expect([sim.autoSupply, chosen()]).toEqual([false, ['Tắt']]);
    await click(byText(page, '.pill', '75%'));
    expect([sim.autoSupply, sim.supplyFill, chosen()]).toEqual([true, 75, ['75%']]);
  });
});

describe('papers', () => {
  it('says so when there are none', async () => {
    const sim = booksWorld();
    sim.allPapers = () => [];
    const page = await showPage(sim, 'papers');
    expect(page.querySelector('.card')?.textContent).toBe(
      'Giấy tờChưa có giấy tờ nào. Học xong lớp, nộp thuế, trả tiền thuê… giấy sẽ lưu ở đây.',
    );
  });

  it('lists 40 papers of an organisation and counts the rest', async () => {
    const sim = booksWorld();
    for (let i = 0; i < 45; i++) sim.addPaper({ id: `t${i}`, kind: 'fine', org: 'Phường', title: `Biên bản ${i}`, day: i + 1, amount: 10 });
    const page = await showPage(sim, 'papers');
    const card = byText(page, '.card-title', 'Phường')!.closest('.card')!;
    expect(card.querySelector('.tag')?.textContent).toBe('45 giấy');
    expect(card.querySelectorAll('.paper')).toHaveLength(40);
    expect(card.textContent).toContain('…và 5 giấy cũ hơn');
  });
});
