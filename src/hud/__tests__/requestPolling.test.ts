// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { chapterTitles } from '../../content';
import { type Crash, type Cutscene, type Raid, Sim, type SurpriseVisit } from '../../world';
import { businessTexts, openMenu, openSupply } from '../business';
import { Hud } from '../frame';
import { closePageOnBack, routeBooks, setPageHost } from '../routing';
import * as cards from '../cards';
import { texts } from './panelProbe';
import { testArt, usePixiWithoutBrowser } from './pixiHarness';

vi.mock('../cards', async (original) => {
  const real = await original<typeof import('../cards')>();
  const card = () => vi.fn((..._args: unknown[]) => {});
  return {
    ...real,
    openAngelOffer: vi.fn(() => true),
    openGripeCard: card(),
    openTaxCard: card(),
    openDealCard: card(),
    openInvestPage: card(),
  };
});

usePixiWithoutBrowser();

/** A raid in a phase; the HUD reads nothing else of it. */
function raidAt(phase: Raid['phase']): Raid {
  return { phase } as Raid;
}

function setup() {
  vi.clearAllMocks();
  const sim = new Sim();
  // The first chapter's story frame would otherwise take the first frame.
  sim.storiesSeen.push(...Object.values(chapterTitles));
  const hud = new Hud(testArt(), sim);
  return { sim, hud };
}

/** The close callback the HUD gave the last opening of a card stand-in. */
function closeOf(card: unknown): () => void {
  const calls = vi.mocked(card as (...args: unknown[]) => void).mock.calls;
  return calls[calls.length - 1].at(-1) as () => void;
}

describe('request polling', () => {
  it('opens the debt panel for a billed delivery while tickets are owed, and takes the bill either way', () => {
    const { sim, hud } = setup();
    sim.billDue = { cost: 40, x: 300 };
    hud.update(0);
    expect([sim.billDue, hud.panelKind]).toEqual([null, null]);
    sim.agentDebt = 40;
    sim.billDue = { cost: 40, x: 300 };
    hud.update(0);
    expect([sim.billDue, hud.panelKind]).toEqual([null, 'debt']);
    expect(texts(hud.panel)).toContain(businessTexts.debtBill('40k'));
  });

  it('keeps a bill pending through the opening tutorial', () => {
    const { sim, hud } = setup();
    sim.agentDebt = 40;
    sim.billDue = { cost: 40, x: 300 };
    sim.intro = { step: 1, t: 0, tu: 0, porters: [], truck: null, again: false };
    hud.update(0);
    expect([sim.billDue, hud.panelKind]).toEqual([{ cost: 40, x: 300 }, null]);
  });

  it('closes the upgrade menu for a landlord’s gripe and opens the card in the same frame', () => {
    const { sim, hud } = setup();
    openMenu(hud);
    expect(hud.panelKind).toBe('menu');
    sim.gripeAsk = true;
    hud.update(0);
    expect(hud.panelKind).toBeNull();
    expect(cards.openGripeCard).toHaveBeenCalledOnce();
    expect(hud.investOpen).toBe(true);
    closeOf(cards.openGripeCard)();
    expect(hud.investOpen).toBe(false);
  });

  it('lets a gripe wait behind another card, though it still closes the panel', () => {
    const { sim, hud } = setup();
    sim.taxAsk = true;
    hud.update(0);
    expect(cards.openTaxCard).toHaveBeenCalledOnce();
    openMenu(hud);
    sim.gripeAsk = true;
    hud.update(0);
    expect([hud.panelKind, hud.investOpen]).toEqual([null, true]);
    expect(cards.openGripeCard).not.toHaveBeenCalled();
  });

  it('holds the investor’s offer while a panel is open and opens it on the next frame after', () => {
    const { sim, hud } = setup();
    openSupply(hud);
    sim.angelOffer = true;
    hud.update(0);
    expect(cards.openAngelOffer).not.toHaveBeenCalled();
    hud.closePanel();
    hud.update(0);
    expect(cards.openAngelOffer).toHaveBeenCalledOnce();
    expect(hud.investOpen).toBe(true);
  });

  it('holds a card while the day is at its summary or a page is up, and opens it once the street is free', async () => {
    const { sim, hud } = setup();
    const held = () => {
      hud.update(0);
      expect(cards.openInvestPage).not.toHaveBeenCalled();
      expect(sim.investorOffer).toBe(true);
    };
    sim.investorOffer = true;
    sim.phase = 'summary';
    held();
    sim.phase = 'open';
    setPageHost({ chunks: { books: () => import('../../books'), journal: () => import('../../journal') }, sim: () => sim, art: testArt, pause() {}, game() {}, toast() {}, interior() {} });
    await routeBooks('report');
    held();
    closePageOnBack();
    setPageHost(null);
    hud.update(0);
    expect(cards.openInvestPage).toHaveBeenCalledOnce();
  });

  it('clears the investor-page request as it opens the page in offer mode', () => {
    const { sim, hud } = setup();
    sim.investorOffer = true;
    hud.update(0);
    expect(sim.investorOffer).toBe(false);
    expect(vi.mocked(cards.openInvestPage).mock.calls[0][1]).toBe(true);
  });

  /** A surprise visit waiting for its answer, with the card and answers the social life gives. */
  function askSurprise(sim: Sim): void {
    sim.surpriseCard = true;
    sim.surpriseVisit = { def: 'vien', rid: 1, lines: ['', '', 'Giờ còn yếu lắm, chưa đi bán được.'] } as SurpriseVisit;
    Object.assign(sim, {
      surpriseNow: () => ({ title: 'Chị Lan nằm viện', rid: 1, amount: 100, opts: [{ id: 'ask', label: 'Hỏi thăm vài câu', detail: '', need: 0 }] }),
      surpriseAnswers: () => [{ id: 'ask', gain: 2 }],
    });
  }

  /** A question the world asks and the change that settles it. */
  const questions: Array<[kind: string, ask: (sim: Sim) => void, settle: (sim: Sim) => void]> = [
    ['raid', (sim) => void (sim.raid = raidAt('choice')), (sim) => void (sim.raid!.phase = 'haul')],
    ['incident', (sim) => void (sim.incident = { kind: 'extortion', amount: 50, gangIds: [] }), (sim) => void (sim.incident = null)],
    ['surprise', askSurprise, (sim) => void (sim.surpriseCard = false)],
    ['crash', (sim) => void (sim.crash = { phase: 'deal' } as Crash), (sim) => void (sim.crash = null)],
  ];

  it.each(questions)('opens the %s panel for its question and closes it when the question is gone', (kind, ask, settle) => {
    const { sim, hud } = setup();
    ask(sim);
    hud.update(0);
    expect(hud.panelKind).toBe(kind);
    settle(sim);
    hud.update(0);
    expect(hud.panelKind).toBeNull();
  });

  it.each(questions.filter(([kind]) => kind !== 'surprise'))(
    'keeps the day summary up over a question left open at the close (%s), and asks it the next morning',
    (kind, ask) => {
      const { sim, hud } = setup();
      ask(sim);
      hud.update(0);
      sim.phase = 'summary';
      hud.update(0);
      const summary = hud.panel;
      for (let frame = 0; frame < 3; frame += 1) hud.update(0);
      expect(hud.panelKind).toBe('summary');
      expect(hud.panel).toBe(summary);
      sim.phase = 'open';
      hud.update(0);
      expect(hud.panelKind).toBe(kind);
    },
  );

  it('opens the debt panel once while restocking stays blocked, and again only after it was unblocked', () => {
    const { sim, hud } = setup();
    sim.agentDebt = 40;
    sim.reorderBlocked = true;
    hud.update(0);
    expect(hud.panelKind).toBe('debt');
    expect(texts(hud.panel)).toContain(businessTexts.debtBook);
    hud.closePanel();
    hud.update(0);
    hud.update(0);
    expect(hud.panelKind).toBeNull();
    sim.reorderBlocked = false;
    hud.update(0);
    sim.reorderBlocked = true;
    hud.update(0);
    expect(hud.panelKind).toBe('debt');
  });

  it('counts the day summary down and starts the next day at 0', () => {
    const { sim, hud } = setup();
    const startDay = vi.spyOn(sim, 'startDay').mockImplementation(() => {
      sim.phase = 'open';
    });
    sim.phase = 'summary';
    hud.update(0);
    expect([hud.panelKind, hud.summaryTimer]).toEqual(['summary', 20]);
    hud.update(19.5);
    expect(startDay).not.toHaveBeenCalled();
    hud.update(0.5);
    expect(startDay).toHaveBeenCalledOnce();
    expect(hud.panelKind).toBeNull();
  });

  it('stops polling in a game over and opens the game-over panel only after the bankruptcy scene', () => {
    const { sim, hud } = setup();
    sim.gameOver = 'Nợ đại lý quá 10 ngày';
    sim.taxAsk = true;
    sim.phase = 'summary';
    sim.cutscene = { t: 0, dur: 9, lines: [] };
    hud.update(0);
    expect([sim.bankruptShown, hud.panelKind]).toEqual([false, null]);
    sim.cutscene = null;
    hud.update(0);
    expect(sim.cutscene).toMatchObject({ sid: 'bankrupt', place: 'night', night: true, dur: 17 });
    hud.update(0);
    expect(hud.panelKind).toBeNull();
    sim.finishCutscene((sim.cutscene as Cutscene | null)?.key);
    expect(sim.bankruptShown).toBe(true);
    hud.update(0);
    expect(hud.panelKind).toBe('gameover');
    expect(cards.openTaxCard).not.toHaveBeenCalled();
  });

  it('never opens a card whose element is already in the page', () => {
    const { sim, hud } = setup();
    const card = document.createElement('div');
    card.id = 'deal-card';
    document.body.append(card);
    sim.dealCard = true;
    hud.update(0);
    expect(cards.openDealCard).not.toHaveBeenCalled();
    card.remove();
    hud.update(0);
    expect(cards.openDealCard).toHaveBeenCalledOnce();
  });
});
