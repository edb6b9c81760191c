// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { Sim } from '../../../world';
import { CERT_KEY, storedCertificate } from '../certificate';
import { openCourses, PROLOGUE_DONE_KEY, refreshCourseButton, type CourseHost } from '../courseButton';

const classes = vi.hoisted(() => ({ started: 0 }));
vi.mock('../../classroom', async (real) => ({
  ...(await real<typeof import('../../classroom')>()),
  ClassroomScene: class {
    constructor() {
      classes.started += 1;
    }
    destroy() {}
  },
}));
vi.mock('../../../platform/analytics', () => ({ track: vi.fn() }));

function host(sim: Sim, over: Partial<CourseHost> = {}): CourseHost & { investOpen: boolean; toasts: string[] } {
  const h = {
    investOpen: false,
    toasts: [] as string[],
    game: () => sim,
    app: () => ({}) as never,
    art: () => ({}) as never,
    inPrologue: () => false,
    free: () => true,
    setInvestOpen: (on: boolean) => void (h.investOpen = on),
    save: vi.fn(),
    toast: (text: string) => void h.toasts.push(text),
    ...over,
  };
  return h;
}

function click(text: string): void {
  const button = [...document.querySelectorAll<HTMLButtonElement>('#course-card button')].find((b) => b.textContent === text);
  if (!button) throw new Error(`no button ${text}`);
  button.click();
}

beforeEach(() => {
  localStorage.clear();
  document.body.replaceChildren();
  classes.started = 0;
});

describe('the course button', () => {
  it('issues a new certificate for the player once the prologue is done and the stored one is gone', () => {
    const sim = new Sim();
    sim.playerName = 'Lan';
    expect(refreshCourseButton(host(sim))).toEqual({ shown: true, complete: false });
    expect(storedCertificate()).toBeNull();
    localStorage.setItem(PROLOGUE_DONE_KEY, '1');
    refreshCourseButton(host(sim, { inPrologue: () => true }));
    expect(storedCertificate()).toBeNull();
    refreshCourseButton(host(sim));
    const first = storedCertificate();
    expect(first?.name).toBe('Lan');
    expect(first?.remark.split('\n')).toHaveLength(2);
    localStorage.removeItem(CERT_KEY);
    sim.playerName = 'Ba';
    refreshCourseButton(host(sim));
    expect(storedCertificate()?.name).toBe('Ba');
  });

  it('turns complete only with both the certificate and the food-safety paper', () => {
    const sim = new Sim();
    localStorage.setItem(PROLOGUE_DONE_KEY, '1');
    expect(refreshCourseButton(host(sim)).complete).toBe(false);
    sim.finishFoodSafety('1/10/2026', 'x');
    expect(refreshCourseButton(host(sim)).complete).toBe(true);
    localStorage.setItem(CERT_KEY, 'not json');
    sim.playerName = '';
    expect(refreshCourseButton(host(sim)).complete).toBe(false);
  });

  it('shows the accounting course locked without a certificate, and a click beside the card closes it', () => {
    const h = host(new Sim());
    openCourses(h);
    expect(h.investOpen).toBe(true);
    const accounting = document.querySelector('[data-course="ketoan"]')!;
    expect(accounting.textContent).toBe('Kế toán doanh nghiệpHọc viện Quenvale · cô HạnhMở sau màn khởi nghiệp đầu tiên');
    document.getElementById('course-card')!.click();
    expect(document.getElementById('course-card')).toBeNull();
    expect(h.investOpen).toBe(false);
  });

  it.each([
    [299, ['Cần 300k học phí'], 0, false],
    [300, [], 1, true],
  ])('enrols with %ik cash: toasts %j, starts %i class', (coins, toasts, started, held) => {
    const sim = new Sim();
    sim.coins = coins;
    const h = host(sim);
    openCourses(h);
    expect(document.querySelector('[data-course="attp"]')!.textContent).toContain('Đang mở · học phí 300k');
    click('Đăng ký học');
    expect(h.toasts).toEqual(toasts);
    expect(classes.started).toBe(started);
    expect(h.investOpen).toBe(held);
    expect(document.getElementById('course-card')).toBeNull();
  });
});
