// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { trackUiClick } from '../../../platform/analytics';
import { FRAME_LINE_MS, showFrameLine } from '../showFrameLine';
import { trackClicks } from '../trackClicks';

vi.mock('../../../platform/analytics', () => ({ trackUiClick: vi.fn() }));
vi.mock('../../../platform/site', async (original) => ({ ...(await original<object>()), BUILD_ID: '0.1.8+abc' }));

afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
});

describe('trackClicks', () => {
  trackClicks();

  it.each([
    ['a labelled button in a card', '<div id="tax-card"><button aria-label="Nộp thuế"><b>Nộp</b></button></div>', 'b', ['Nộp thuế', 'html:tax-card', true]],
    ['a disabled chip off any card', '<div class="chip" disabled>  Bỏ qua  </div>', '.chip', ['Bỏ qua', 'html', false]],
    ['a tab, named by its own text and its nearest parent id', '<section id="books"><div><span class="tab">Sổ</span></div></section>', '.tab', ['Sổ', 'html:books', true]],
  ])('counts %s', (_case, markup, clicked, call) => {
    document.body.innerHTML = markup;
    document.querySelector<HTMLElement>(clicked)!.click();
    expect(trackUiClick).toHaveBeenLastCalledWith(...call);
  });

  it('leaves clicks off the controls alone', () => {
    vi.mocked(trackUiClick).mockClear();
    document.body.innerHTML = '<p>chữ</p>';
    document.querySelector('p')!.click();
    expect(trackUiClick).not.toHaveBeenCalled();
  });
});

describe('showFrameLine', () => {
  const world = { people: { length: 12 }, vehicles: { length: 3 } };

  it.each([
    ['a development host with ?debug', { protocol: 'http:', hostname: 'localhost', search: '?debug' }, 'v0.1.8+abc · 58 fps · 12 người · 3 xe'],
    ['a development host without ?debug', { protocol: 'http:', hostname: 'localhost', search: '' }, ''],
    ['the shell', { protocol: 'qnvl:', hostname: 'localhost', search: '?debug' }, ''],
  ])('on %s', (_case, where, text) => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="fps"></div>';
    showFrameLine({ fps: () => 57.6, world: () => world }, where);
    vi.advanceTimersByTime(FRAME_LINE_MS);
    expect(document.getElementById('fps')!.textContent).toBe(text);
  });
});
