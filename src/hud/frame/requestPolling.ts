import type { Sim } from '../../world';
import {
  openAngelOffer,
  openDealCard,
  openGripeCard,
  openInvestPage,
  openLeaseCard,
  openOfferCard,
  openTakeoverCard,
  openTaxCard,
} from '../cards';
import { openDebt } from '../business';
import { openSummary } from '../daySummary';
import { openCrash, openIncident, openRaid, openRaidWarn, openStoryChoice, openSurprise } from '../decisions';
import { pageShown } from '../routing';
import type { Hud } from './Hud';

/** Whether a page element with this id is up (a card is never opened twice). */
function cardUp(id: string): boolean {
  return typeof document !== 'undefined' && document.getElementById(id) !== null;
}

/**
 * Free for a card: no panel, card or page open, and the day not at its
 * summary, which comes back over the street the frame a page over it closes.
 */
function free(hud: Hud): boolean {
  return !hud.panel && !hud.investOpen && !pageShown() && hud.sim.phase !== 'summary';
}

/** Opens an HTML card: the HUD counts a card as open until its close callback runs. */
function openCard(hud: Hud, open: (world: Sim, close: () => void) => void): void {
  hud.investOpen = true;
  open(hud.sim, () => (hud.investOpen = false));
}

function pollCard(hud: Hud, asked: boolean, id: string, open: (world: Sim, close: () => void) => void): void {
  if (asked && free(hud) && !cardUp(id)) openCard(hud, open);
}

/**
 * A question of the street that stops play (a raid, a bump's settlement, the
 * gang's demand) takes the place of any panel but the day's summary: one left
 * open at the close waits behind the summary for the next morning, so the two
 * never take turns frame after frame.
 */
function pollDecision(hud: Hud, asked: boolean, kind: string, open: () => void): void {
  if (asked && hud.panelKind !== kind && hud.sim.phase !== 'summary') open();
  else if (!asked && hud.panelKind === kind) hud.closePanel();
}

/**
 * The request rows, polled every frame in this order: each turns a world
 * flag into the card or panel that answers it, or closes a panel whose
 * question is gone.
 */
const rows: ReadonlyArray<(hud: Hud, dt: number) => void> = [
  (hud) => {
    const sim = hud.sim;
    if (!sim.billDue || hud.panel || sim.intro) return;
    const bill = sim.takeBill();
    if (bill && sim.agentDebt > 0) openDebt(hud, bill);
  },
  (hud) => {
    if (hud.sim.angelOffer && free(hud)) hud.investOpen = openAngelOffer(hud.sim, () => (hud.investOpen = false));
  },
  (hud) => pollCard(hud, hud.sim.dealCard, 'deal-card', openDealCard),
  (hud) => pollCard(hud, hud.sim.offerCard, 'offer-card', (world, close) => openOfferCard(world, hud.art, close)),
  (hud) => pollCard(hud, hud.sim.taxAsk, 'tax-card', (world, close) => openTaxCard(world, hud.art, close)),
  (hud) => pollCard(hud, hud.sim.takeoverAsk, 'takeover-card', (world, close) => openTakeoverCard(world, hud.art, close)),
  (hud) => {
    // A landlord's gripe cannot wait behind a panel: it closes whatever panel is open.
    if (!hud.sim.gripeAsk || cardUp('gripe-card')) return;
    hud.closePanel();
    if (!hud.investOpen) openCard(hud, (world, close) => openGripeCard(world, hud.art, close));
  },
  (hud) => pollCard(hud, hud.sim.leaseAsk, 'lease-card', (world, close) => openLeaseCard(world, hud.art, close)),
  (hud) => {
    if (!free(hud) || !hud.sim.takeInvestorOffer()) return;
    openCard(hud, (world, close) => openInvestPage(world, true, close));
  },
  (hud) => {
    if (hud.sim.raidWarn && !hud.panel) openRaidWarn(hud);
  },
  (hud) => pollDecision(hud, hud.sim.raid?.phase === 'choice', 'raid', () => openRaid(hud)),
  (hud) => pollDecision(hud, hud.sim.crash?.phase === 'deal', 'crash', () => openCrash(hud)),
  (hud) => {
    if (hud.sim.surpriseCard && !hud.panel && !hud.storyOpen) openSurprise(hud);
    else if (!hud.sim.surpriseCard && hud.panelKind === 'surprise') hud.closePanel();
  },
  (hud) => {
    if (hud.sim.storyChoice && !hud.panel && !hud.storyOpen) openStoryChoice(hud);
  },
  (hud) => pollDecision(hud, hud.sim.incident !== null, 'incident', () => openIncident(hud)),
  (hud) => {
    const summary = hud.sim.phase === 'summary';
    if (summary && hud.panelKind !== 'summary') openSummary(hud);
    else if (!summary && hud.panelKind === 'summary') hud.closePanel();
  },
  (hud, dt) => {
    if (hud.panelKind !== 'summary') return;
    hud.summaryTimer -= dt;
    hud.summaryHtml?.setCount(hud.summaryTimer);
    if (hud.summaryTimer > 0) return;
    hud.closePanel();
    hud.sim.startDay();
  },
];

/** Runs every request row once, in order. */
export function pollRequests(hud: Hud, dt: number): void {
  for (const poll of rows) poll(hud, dt);
}
