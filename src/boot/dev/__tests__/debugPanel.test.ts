// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkBooks, Sim } from '../../../world';
import { devClock } from '../../loop';
import { clockText, devStatus } from '../devStatus';
import { clockAt } from '../devSituations';
import type { DevScene, DevTargets } from '../devWorld';
import { DEBUG_OPEN_KEY, PANEL_ID } from '../DebugPanel';
import { BUG_BUTTON_ID, installDebugPanel } from '../installDebugPanel';

const devHost = { protocol: 'http:', hostname: 'localhost', search: '' };

function scene(): DevScene {
  return {
    debugZoom: 1,
    debugLabels: false,
    debugIntent: false,
    setDebugZoom(zoom) {
      this.debugZoom = zoom;
    },
    focusOn: vi.fn(),
    hud: { visible: true },
    ambient: { balcony: { blowLaundryNow: vi.fn(), coupleNow: vi.fn() } },
  };
}

function openPanel(targets: DevTargets) {
  installDebugPanel(() => targets, devHost)!.toggle();
  const button = (label: string) =>
    [...document.querySelectorAll<HTMLButtonElement>(`#${PANEL_ID} button`)].find((b) => b.textContent === label)!;
  const status = () => document.querySelector<HTMLElement>(`#${PANEL_ID} div div`)!.textContent;
  return { button, status };
}

beforeEach(() => {
  document.body.innerHTML = '';
  localStorage.clear();
  devClock.timeScale = 1;
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('installDebugPanel', () => {
  it('stays away from a production host', () => {
    expect(installDebugPanel(() => ({ sim: null, scene: null }), { ...devHost, protocol: 'qnvl:', search: '?debug' })).toBeNull();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: '`' }));
    expect(document.body.children).toHaveLength(0);
  });

  it('toggles with the grave-accent key and remembers a closed panel', () => {
    installDebugPanel(() => ({ sim: null, scene: null }), devHost);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: '`' }));
    expect(document.getElementById(PANEL_ID)).not.toBeNull();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: '`' }));
    expect(document.getElementById(PANEL_ID)).toBeNull();
    expect(localStorage.getItem(DEBUG_OPEN_KEY)).toBe('0');
  });

  it('with ?debug shows the bug button and opens by itself unless it was closed', () => {
    vi.useFakeTimers();
    installDebugPanel(() => ({ sim: null, scene: null }), { ...devHost, search: '?debug' });
    expect(document.getElementById(BUG_BUTTON_ID)!.textContent).toBe('🐞');
    vi.advanceTimersByTime(500);
    expect(document.getElementById(PANEL_ID)).not.toBeNull();
    document.body.innerHTML = '';
    localStorage.setItem(DEBUG_OPEN_KEY, '0');
    installDebugPanel(() => ({ sim: null, scene: null }), { ...devHost, search: '?debug' });
    vi.advanceTimersByTime(500);
    expect(document.getElementById(PANEL_ID)).toBeNull();
  });
});

describe('the developer panel', () => {
  it('sets the time factor and lights the button in force', () => {
    const { button } = openPanel({ sim: null, scene: null });
    button('x8').click();
    expect(devClock.timeScale).toBe(8);
    expect(button('x8').style.background).toBe('#4d7c3f');
    expect(button('x1').style.background).toBe('#4a3f36');
  });

  it('jumps the clock within the day', () => {
    const sim = new Sim();
    const { button } = openPanel({ sim, scene: null });
    button('16h12').click();
    expect(clockText(sim.hour)).toBe('16:12');
    expect(clockAt(sim, 30)).toBeCloseTo(sim.secondsPerHour * 16.99);
    expect(clockAt(sim, 2)).toBe(0);
  });

  it('refuses street situations on the title\'s demo world', () => {
    vi.useFakeTimers();
    const sim = new Sim();
    sim.demo = true;
    const coins = sim.coins;
    const { button, status } = openPanel({ sim, scene: null });
    button('+500k').click();
    expect(sim.coins).toBe(coins);
    expect(status()).toBe('⚠ Đang ở màn chờ / mở đầu: bấm Chơi vào game rồi mới gọi tình huống được');
  });

  it('stages situations in a running game, booking the cash it adds', () => {
    const sim = new Sim();
    // A world before its game starts holds cash its books have not opened yet.
    sim.coins = 0;
    const { button } = openPanel({ sim, scene: scene() });
    button('+500k').click();
    expect(sim.coins).toBe(500);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    button('Mưa').click();
    expect(sim.weather.rainEnd - sim.weather.rainAt).toBe(2);
    button('Hết vé').click();
    expect(sim.stock.get('veso')).toBe(0);
    button('Mở phố').click();
    expect(sim.questsDone.has('veso.man1')).toBe(true);
  });

  it('starts the balconies\' laundry wind and couple in the view', () => {
    const sim = new Sim();
    Object.assign(sim, { viewLeft: 1_000, viewRight: 2_200 });
    const view = scene();
    const { button } = openPanel({ sim, scene: view });
    button('Rớt đồ').click();
    button('Cặp đôi').click();
    expect(view.ambient.balcony.blowLaundryNow).toHaveBeenCalledWith(1_000, 2_200);
    expect(view.ambient.balcony.coupleNow).toHaveBeenCalledWith(1_000, 2_200);
  });

  it('brings the camera to a situation\'s place once it exists', () => {
    vi.useFakeTimers();
    const sim = new Sim();
    const view = scene();
    const { button } = openPanel({ sim, scene: view });
    button('Xe buýt').click();
    expect(sim.busTimer).toBe(0);
    vi.advanceTimersByTime(800);
    expect(view.focusOn).not.toHaveBeenCalled();
    sim.vehicles.push({ ...sim.vehicles[0], defId: 'xebuyt', x: 5_432, state: 'moving' } as (typeof sim.vehicles)[number]);
    vi.advanceTimersByTime(400);
    expect(view.focusOn).toHaveBeenCalledWith(5_432);
  });

  it('moves the camera and switches the overlays of the scene', () => {
    const sim = new Sim();
    const view = scene();
    const { button } = openPanel({ sim, scene: view });
    button('Ngân hàng').click();
    expect(view.focusOn).toHaveBeenCalledWith(936 + 3 * 1024 + 512);
    button('TTTM').click();
    expect(view.focusOn).toHaveBeenLastCalledWith(936 + 10 * 1024);
    button('Toàn bản đồ').click();
    button('Ẩn HUD').click();
    button('Nhãn người').click();
    expect([view.debugZoom, view.hud.visible, view.debugLabels]).toEqual([0.25, false, true]);
    expect(button('Toàn bản đồ').style.background).toBe('#4d7c3f');
  });

  it('writes the world\'s status line, and the failure when there is no world', () => {
    vi.useFakeTimers();
    const sim = new Sim();
    sim.clock = clockAt(sim, 7);
    expect(devStatus(sim, 3)).toBe(
      `Ngày 1 7:00 · open · x3 · ${sim.people.length} người · ${sim.vehicles.length} xe · tiền ${sim.coins}k · nợ 0k · ` +
        `vé tủ ${sim.stock.get('veso')}/tay 0 · mưa 0.00 · cam 0–1080`,
    );
    const { status } = openPanel({ sim: null, scene: null });
    vi.advanceTimersByTime(50);
    expect(status()).toBe('debug: chưa có thế giới');
  });
});
