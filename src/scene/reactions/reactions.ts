// The street's answers to the world's events: floating words where it
// happened, toasts for news that needs a sentence, shakes for impacts and a
// few short effects. Events the table does not name pass by.

import type { GameEvent } from '../../shared';
import { EventReader } from './eventReader';
import { floatWords as fw, toastWords as tw } from './reactionTexts';
import type { ReactionTarget } from './ReactionTarget';
import { storyValue } from './storyValue';

type Reaction = (e: EventReader, out: ReactionTarget, event: GameEvent) => void;

const RED = 0xd9544d;
const GREEN = 0x4d7c3f;
const GOLD = 0x9a6a1f;
const RUST = 0x9a3b28;
const BLUE = 0x3f7fb5;
const POLICE_BLUE = 0x1f5fa8;
/** Heights above the ground line at which openings and upgrades announce themselves. */
const OPENING_Y = 900;
const UPGRADE_Y = 800;

/** A float of a fixed word at the event's place, lifted by `up`. */
function word(text: string, colour: number, size?: number, up = 0): Reaction {
  return (e, out) => out.float(text, e.x, e.y - up, colour, size);
}

function toast(text: string): Reaction {
  return (_e, out) => out.toast(text);
}

/** The toast of the event's own `text`, when it has one. */
const ownText: Reaction = (e, out) => {
  const text = e.text('text');
  if (text !== '') out.toast(text);
};

/** A shake of fixed length, set outright. */
function thenShake(reaction: Reaction, seconds: number): Reaction {
  return (e, out, event) => {
    reaction(e, out, event);
    out.shake(seconds, false);
  };
}

const KUNGFU_SPREAD = 20;
const KUNGFU_UP = 120;
const SPLASH_UP = 110;
const TIP_DOWN = 44;
const LEFT_UP = 250;
const RESTOCK_UP = 60;
const ORDER_UP = 260;

const reactions: Record<string, Reaction> = {
  'money/earned': (e, out) => {
    const amount = e.num('amount');
    const label = e.text('label');
    const lixi = e.flag('lixi');
    const text = label !== '' ? `${label} ${fw.earned(amount)}` : lixi ? `${fw.lixi} ${fw.earned(amount)}` : fw.earned(amount);
    out.float(text, e.x, e.y, label !== '' || lixi ? RED : GREEN);
    const tip = e.num('tip');
    if (tip > 0) out.float(fw.tip(tip), e.x, e.y + TIP_DOWN, GOLD, 30);
  },
  'money/spent': (e, out) => out.float(fw.spent(e.num('amount')), e.x, e.y, RED, 34),
  'customer/left': word(fw.waitedLong, RUST, 32, LEFT_UP),
  'game/kungfuTrash': (e, out) => {
    const starts = [-KUNGFU_SPREAD, 0, KUNGFU_SPREAD].map((dx) => [e.x + dx, e.y] as const);
    out.flyTrash(starts, e.num('bx'), e.num('by'));
    out.float(fw.whoosh, e.x, e.y - KUNGFU_UP, RUST, 44);
  },
  'game/circleOpen': ownText,
  'game/circleTie': ownText,
  'game/drama': (e, out) => {
    out.float(e.text('text', fw.drama), e.x, e.y, e.num('color', RED), e.num('size', 50));
    out.shake(e.num('shake') || 0.4, true);
  },
  'game/bonk': thenShake(word(fw.bonk, RED, 56), 0.5),
  'game/dogSplash': (e, out) => {
    const tx = e.num('tx');
    const ty = e.num('ty');
    out.splash(e.x, e.y, tx, ty);
    out.float(fw.splash, tx, ty - SPLASH_UP, BLUE, 46);
  },
  'game/neighborSeized': (e, out) => out.float(e.text('text', fw.seized), e.x, e.y, RED, 34),
  'game/policeOut': word(fw.policeOut, POLICE_BLUE, 36),
  'game/crash': thenShake(word(fw.crash, RED, 52), 0.6),
  'game/angelTransfer': (e, out) => out.toast(tw.angelTransfer(e.num('amount'))),
  'game/angelSign': word(fw.angelSign, GOLD, 36),
  'game/crashSkid': word(fw.skid, 0xe0892b, 38),
  'game/liqPhoto': word(fw.photo, 0x3f5f86, 34),
  'game/liqBang': word(fw.bang, 0x8a6a4a, 34),
  'game/liqDone': word(fw.liqDone, GOLD, 40),
  'game/achievement': (e, out) => {
    const bad = e.flag('bad');
    const title = e.text('title');
    const worth = bad ? '' : out.sim.perkValue(e.text('kind'));
    const perk = worth !== '' ? worth : e.text('perk');
    const head = bad ? tw.consequence(title) : tw.achievement(title);
    out.toast(perk !== '' ? head + tw.perkJoin + perk : head, () => out.openJournal('achievements'));
  },
  'game/perkUsed': ownText,
  'game/secretClue': (e, out) => {
    const value = storyValue(out.sim, e.text('story'), false);
    const text = tw.clue(e.num('n'), e.num('of')) + (value !== '' ? tw.clueValue(value) : '');
    out.toast(text, () => out.openJournal('stories'));
  },
  'game/secretReveal': (e, out) => {
    const value = storyValue(out.sim, e.text('story'), true);
    out.toast(tw.reveal + (value !== '' ? ` ${value}` : tw.revealOpen), () => out.openJournal('stories'));
  },
  'game/storyVisit': (e, out, event) =>
    out.toast(tw.storyVisit(e.text('name')), () => out.glideToPerson(Number(event.id))),
  'game/offerVisit': (e, out, event) =>
    out.toast(tw.offerVisit(e.text('name')), () => out.glideToPerson(Number(event.id))),
  'game/offerDone': ownText,
  'game/secretDone': ownText,
  'game/viral': (e, out) => out.toast(tw.viral(e.text('name'), e.text('stall'))),
  'game/tradeIn': (e, out) => out.toast(tw.tradeIn(e.text('name'), e.num('amount'))),
  'game/wageOwed': (e, out) => out.toast(tw.wageOwed(e.num('kept'), e.num('owed'), e.num('days'))),
  'game/staffQuit': (e, out) => out.toast(tw.staffQuit(e.num('owed'))),
  'game/crashReported': word(fw.crashReported, POLICE_BLUE, 34),
  'game/crashVerdict': (e, out) =>
    out.toast(e.flag('won') ? tw.crashWon(e.text('driver'), e.num('amount')) : tw.crashLost),
  'game/powerOut': word(fw.powerOut, 0x3c3a38, 44),
  'game/powerBack': word(fw.powerBack, 0xd99a1e, 44),
  'game/ballBonk': word(fw.ballBonk, 0x6b5136, 26),
  'game/ballHit': (e, out) => out.float(e.flag('head') ? fw.ballHead : fw.ballBody, e.x, e.y, RED, 46),
  'stall/built': (e, out) => out.float(fw.opened, e.x, OPENING_Y, GOLD, 52),
  'stall/upgraded': (e, out) => out.float(e.text('name', fw.upgraded), e.x, UPGRADE_Y, GOLD, 46),
  'goods/upgraded': (e, out) => {
    const name = e.text('name', fw.upgraded);
    out.float(name, e.x, UPGRADE_Y, GOLD, 50);
    out.toast(tw.upgraded(name));
  },
  'game/binEmptied': word(fw.binEmptied, 0x3f9a5a, 30),
  'goods/restocked': (e, out) => out.float(fw.restocked(e.num('qty')), e.x, e.y - RESTOCK_UP, BLUE),
  'goods/expired': (e, out) => {
    const qty = e.num('qty');
    const refund = e.num('refund');
    out.float(qty > 0 ? fw.returned(qty, refund) : fw.drawDone, e.x, e.y, RUST, 44);
    out.toast(qty > 0 ? tw.returned(qty, refund) : tw.drawDone);
  },
  'game/tripped': (e, out) => out.scatter(e.text('item'), e.text('dish') || null, e.x, e.y, e.num('dir', 1) || 1),
  'goods/drawn': (e, out) => {
    const wins = e.num('wins');
    const bonus = e.num('bonus');
    out.toast(wins > 0 ? tw.drawWins(wins, bonus) : tw.drawNone);
    if (bonus > 0) out.float(fw.drawBonus(bonus), e.x, e.y, 0x4e8b46, 36);
  },
  'goods/winner': (e, out) => out.toast(tw.winner(e.num('reward'))),
  'goods/ordered': (e, out) => out.float(fw.ordered(e.num('qty')), e.x, e.y - ORDER_UP, BLUE, 30),
  'goods/paid': (e, out) => {
    const debt = e.num('debt');
    out.float(fw.paidAgent(e.num('pay')), e.x, e.y, RUST, 32);
    out.toast(debt > 0 ? tw.agentDebt(debt) : tw.agentClear);
  },
  'goods/billed': (e, out) => out.float(fw.billed(e.num('cost')), e.x, e.y, RUST, 30),
  'raid/arrive': toast(tw.raidArrive),
  'raid/fine': toast(tw.raidFine),
  'raid/refuse': toast(tw.raidRefuse),
  'quest/done': (e, out) => {
    const reward = e.num('reward');
    out.toast(tw.questDone(e.text('title')) + (reward !== 0 ? tw.questReward(reward) : ''));
  },
  'game/streetOpened': toast(tw.streetOpened),
  'game/closing': toast(tw.closing),
};

/** Answers one event of the world's bus on the street. */
export function reactTo(event: GameEvent, out: ReactionTarget): void {
  const reaction = reactions[`${event.subject}/${event.verb}`];
  if (reaction) reaction(new EventReader(event.data), out, event);
}
