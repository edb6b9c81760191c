// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Sim } from '../../world';
import { booksTab, closePageOnBack, hashRoute, pageShown, routeBooks, routeJournal, setPageHost, type PageHost } from '../routing';
import type { ArtBaker } from '../../art';

function host(): PageHost & { pauses: boolean[]; games: Array<[string, number | undefined]> } {
  const world = new Sim();
  const h = {
    pauses: [] as boolean[],
    games: [] as Array<[string, number | undefined]>,
    sim: () => world,
    art: () => ({}) as ArtBaker,
    pause: (on: boolean) => h.pauses.push(on),
    game: (kind: string, slot?: number) => h.games.push([kind, slot]),
    toast: vi.fn(),
    interior: vi.fn(),
    chunks: { books: () => import('../../books'), journal: () => import('../../journal') },
  };
  return h;
}

afterEach(() => {
  closePageOnBack();
  setPageHost(null);
  history.replaceState(null, '', '/');
});

describe('page routing', () => {
  it.each([
    ['books', 'report', '#/so-sach/bao-cao'],
    ['books', 'papers', '#/so-sach/giay-to'],
    ['journal', 'people', '#/so-tay/nguoi-quen'],
    ['journal', 'achievements', '#/so-tay/thanh-tuu'],
    ['books', 'toString', '#/so-sach/toString'],
    ['journal', 'constructor', '#/so-tay/constructor'],
  ] as const)('writes %s at %s as %s', (page, tab, hash) => {
    expect(hashRoute(page, tab)).toBe(hash);
  });

  it.each([
    ['money', 'report'],
    ['veso', 'stock'],
    ['ledger', 'ledger'],
    ['toString', 'toString'],
    ['__proto__', '__proto__'],
    ['hasOwnProperty', 'hasOwnProperty'],
  ])('takes the Books tab name %s for %s', (name, tab) => {
    expect(booksTab(name)).toBe(tab);
  });

  it('writes an inherited member\'s name into the hash as a plain tab name', async () => {
    setPageHost(host());
    await routeBooks('toString');
    expect(location.hash).toBe('#/so-sach/toString');
    expect(history.state).toEqual({ page: 'books', tab: 'toString' });
  });

  it('opens the Books page at "report" for "money" and writes its hash route', async () => {
    const h = host();
    setPageHost(h);
    await routeBooks('money');
    expect(location.hash).toBe('#/so-sach/bao-cao');
    expect(history.state).toEqual({ page: 'books', tab: 'report' });
    expect(document.getElementById('books-page')).not.toBeNull();
    expect(h.pauses).toEqual([true]);
  });

  it('closes the Books page before the Journal opens, resuming the game in between', async () => {
    const h = host();
    setPageHost(h);
    await routeBooks('veso');
    await routeJournal('stories');
    expect(h.pauses).toEqual([true, false, true]);
    expect(location.hash).toBe('#/so-tay/chuyen');
  });

  it('closes the page on a step back and leaves the address without a hash', async () => {
    const h = host();
    setPageHost(h);
    await routeJournal();
    expect(closePageOnBack()).toBe(true);
    expect([pageShown(), location.hash, h.pauses]).toEqual([false, '', [true, false]]);
    expect(closePageOnBack()).toBe(false);
  });

  it('hands the Journal’s “Ghé nhà” to the host with the home behind the card, keeping the page open', async () => {
    const h = host();
    const world = h.sim();
    const resident = world.residents.find((r) => r.home)!;
    world.soc.ensure(resident.id, world.day).t = 10;
    world.story.doors[resident.home!] = 'attic/attic';
    world.journalFocus = resident.id;
    setPageHost(h);
    await routeJournal('people');
    const visit = await vi.waitFor(() => {
      const found = [...document.querySelectorAll<HTMLButtonElement>('#journal-page .popup.person button')].find((b) => b.textContent === 'Ghé nhà');
      if (!found) throw new Error('no “Ghé nhà” on the card');
      return found;
    });
    visit.click();
    expect(h.interior).toHaveBeenCalledWith(resident.home, expect.any(Function));
    await vi.waitFor(() => expect(document.querySelector('#journal-page .popup.person')).toBeNull());
    expect(pageShown()).toBe(true);
  });

  it('does nothing without a host', async () => {
    await routeBooks();
    expect(pageShown()).toBe(false);
  });
});
