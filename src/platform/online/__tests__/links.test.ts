// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeShell, resetPage } from '../../__tests__/pageFakes';

vi.mock('../../analytics', () => ({ track: vi.fn() }));

let opened: unknown[][];

beforeEach(() => {
  resetPage();
  opened = [];
  vi.stubGlobal('open', (...args: unknown[]) => opened.push(args));
});

async function links() {
  const { track } = await import('../../analytics');
  const before = await import('../links/beforeLeave');
  const order: string[] = [];
  before.setBeforeLeave(() => order.push('saved and paused'));
  vi.mocked(track).mockImplementation((name) => void order.push(name));
  return { ...(await import('../links/openExternal')), ...(await import('../links/trackLinkClicks')), order, track: vi.mocked(track) };
}

describe('openExternal', () => {
  test('inside the shell opens through open_link with the absolute address, after counting and the hook', async () => {
    const shell = fakeShell();
    const { openExternal, order, track } = await links();
    openExternal('/about.html', 'cert_share');
    await vi.waitFor(() => expect(shell.calls).toHaveLength(1));
    expect(order).toEqual(['outbound_click', 'saved and paused']);
    expect(track.mock.calls[0][1]).toEqual({
      from: 'cert_share',
      link_domain: 'localhost',
      link_path: '/about.html',
      transport_type: 'beacon',
    });
    expect(shell.calls).toEqual([{ cmd: 'open_link', args: { url: 'http://localhost:3000/about.html' } }]);
    expect(opened).toEqual([]);
  });

  test('a link the shell refuses opens in a new window without opener', async () => {
    fakeShell(() => {
      throw 'link không hợp lệ';
    });
    const { openExternal } = await links();
    openExternal('javascript:void(0)');
    await vi.waitFor(() => expect(opened).toHaveLength(1));
    expect(opened).toEqual([['javascript:void(0)', '_blank', 'noopener']]);
  });

  test('in a browser it opens a new window; the label is cut to 40 and www. dropped', async () => {
    const { openExternal, track } = await links();
    openExternal('https://www.facebook.com/posts/' + 'x'.repeat(80), 'a'.repeat(50));
    expect(opened).toHaveLength(1);
    expect(track.mock.calls[0][1]).toMatchObject({ from: 'a'.repeat(40), link_domain: 'facebook.com' });
    expect(String(track.mock.calls[0][1]!.link_path)).toHaveLength(60);
  });

  test('an address that does not parse is counted as invalid', async () => {
    const { openExternal, track } = await links();
    openExternal('https://[x');
    expect(track.mock.calls[0][1]).toMatchObject({ link_domain: 'invalid', link_path: '' });
  });

  test('a hook that throws never keeps the link from opening', async () => {
    const { openExternal } = await links();
    const { setBeforeLeave } = await import('../links/beforeLeave');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    setBeforeLeave(() => {
      throw new Error('no save');
    });
    openExternal('https://a.test/');
    expect(opened).toHaveLength(1);
  });
});

describe('link clicks', () => {
  function link(attributes: Record<string, string>): HTMLAnchorElement {
    const a = document.createElement('a');
    for (const [name, value] of Object.entries(attributes)) a.setAttribute(name, value);
    a.append(document.createElement('span'));
    document.body.append(a);
    return a;
  }
  /** Clicks inside the link; answers whether the page's handlers cancelled its navigation, which the test page never makes. */
  const click = (a: HTMLAnchorElement): { defaultPrevented: boolean } => {
    const seen = { defaultPrevented: false };
    const stop = (event: Event) => {
      seen.defaultPrevented = event.defaultPrevented;
      event.preventDefault();
    };
    a.addEventListener('click', stop, { once: true });
    a.firstElementChild!.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
    return seen;
  };

  test('inside the shell a link to another host is counted, saved, and opened outside instead', async () => {
    const shell = fakeShell();
    const { trackLinkClicks, order, track } = await links();
    trackLinkClicks();
    const event = click(link({ href: 'https://other.test/p', id: 'angel-link' }));
    await vi.waitFor(() => expect(shell.calls).toHaveLength(1));
    expect(event.defaultPrevented).toBe(true);
    expect(order).toEqual(['outbound_click', 'saved and paused']);
    expect(track.mock.calls[0][1]).toMatchObject({ from: 'angel-link', link_domain: 'other.test' });
    expect(shell.calls).toEqual([{ cmd: 'open_link', args: { url: 'https://other.test/p' } }]);
  });

  test('in a browser the link is counted and its own action goes ahead', async () => {
    const { trackLinkClicks, track } = await links();
    trackLinkClicks();
    const event = click(link({ href: '/tam-su.html', target: '_blank', 'aria-label': 'Tâm sự' }));
    expect(event.defaultPrevented).toBe(false);
    expect(track.mock.calls[0][1]).toMatchObject({ from: 'Tâm sự', link_domain: 'localhost' });
  });

  test('a same-host link without a new-window target is not counted', async () => {
    fakeShell();
    const { trackLinkClicks, order } = await links();
    trackLinkClicks();
    const event = click(link({ href: '/about.html' }));
    expect(event.defaultPrevented).toBe(false);
    expect(order).toEqual([]);
  });
});
