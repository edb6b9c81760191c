// While the page is hidden the world keeps running for a while: the moments
// that matter are shown as notifications, and leaving schedules a reminder
// and three come-back nudges (the shell schedules them itself; a browser
// hands them to the maker's server). Coming back cancels them all.

import type { Sim } from '../../world';
import { cancelNotify, localNotifyOn, notifyAt, notifyIds, notifyNow } from '../localNotify';
import { clearNudges, uploadNudges } from '../push';
import { inNativeShell } from '../shell';
import { awayText, debtDueWithin, debtWarnDays } from './awayText';
import { comeBackNudges } from './comeBackNudges';
import { notifyTexts as T, type NotifyText } from './texts';

const bindEveryMs = 2000;
const awayAfterMs = 30 * 60_000;
const hourMs = 3_600_000;
/** When the three nudges come inside the shell, in hours after leaving. */
const shellNudgeHours = [4, 22, 50] as const;
const nudgeIds = [notifyIds.nudge1, notifyIds.nudge2, notifyIds.nudge3] as const;

const pageHidden = (): boolean => document.visibilityState === 'hidden';
const playing = (world: Sim | null): world is Sim => world !== null && !world.demo;

const show = (id: number, text: NotifyText): void => void notifyNow(id, text.title, text.body);

function debtReminder(world: Sim): void {
  const left = debtDueWithin(world, debtWarnDays);
  if (left !== null) show(notifyIds.debt, T.debtDue(left, world.agentDebt));
}

/** Subscribes to the moments of one world that are told while the page is hidden. */
function listen(world: Sim): () => void {
  const tell = (fn: () => void) => {
    if (!world.demo && pageHidden()) fn();
  };
  const offs = [
    world.bus.on({ subject: 'goods', verb: 'drawn' }, (event) =>
      tell(() => show(notifyIds.drawn, T.drawn(Number(event.data.wins) || 0))),
    ),
    world.bus.on({ subject: 'goods', verb: 'restocked' }, (event) =>
      tell(() => {
        if (event.data.kind === 'veso') show(notifyIds.restocked, T.restocked(Number(event.data.qty) || 0));
      }),
    ),
    world.bus.on({ subject: 'game', verb: 'dayEnded' }, () =>
      tell(() => {
        show(notifyIds.dayEnded, T.dayEnded(world.day));
        debtReminder(world);
      }),
    ),
    world.bus.on({ subject: 'game', verb: 'dayStarted' }, () => tell(() => debtReminder(world))),
  ];
  return () => offs.forEach((off) => off());
}

function leaving(world: Sim | null): void {
  if (!playing(world) || world.gameOver) return;
  const away = awayText(world);
  void notifyAt(notifyIds.away, away.title, away.body, awayAfterMs);
  const nudges = comeBackNudges(world);
  if (inNativeShell()) {
    nudges.forEach((nudge, i) => void notifyAt(nudgeIds[i], nudge.title, nudge.body, shellNudgeHours[i] * hourMs));
  } else if (localNotifyOn()) {
    void uploadNudges(nudges);
  }
}

function returning(): void {
  void cancelNotify(notifyIds.away);
  if (inNativeShell()) for (const id of nudgeIds) void cancelNotify(id);
  else void clearNudges();
}

/** Starts the notifications of whatever world `currentWorld` returns; called once by the start-up. */
export function startLocalNotifications(currentWorld: () => Sim | null): void {
  let bound: Sim | null = null;
  let unbind: () => void = () => {};
  const bind = () => {
    const world = currentWorld();
    if (world === bound) return;
    unbind();
    bound = world;
    unbind = world ? listen(world) : () => {};
  };
  bind();
  setInterval(bind, bindEveryMs);
  document.addEventListener('visibilitychange', () => {
    bind();
    if (pageHidden()) leaving(bound);
    else returning();
  });
}
