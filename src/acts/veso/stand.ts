// Where things are at the ticket stand: the glass ticket case on its
// counter, a point on its glass in front of the seller, and the tickets'
// colours.

import { bodyPoint, clamp, counterBase } from '../kit';
import type { ActContext, ActPoint } from '../types';

const TICKET_COLOURS = [0xf3c64b, 0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xe7c6de] as const;
/** The hours of the noon heat. */
export const MIDDAY_HOURS = [11, 16] as const;

const CASE_TOP = 133;
const CASE_BOTTOM = 88;

export interface TicketCase {
  x0: number;
  x1: number;
  top: number;
  bottom: number;
}

/** The glass case on the counter: wider from the umbrella stand up. */
export function ticketCase(c: ActContext): TicketCase {
  const base = counterBase(c);
  const [left, right] = c.tier >= 2 ? [79, 133] : [86, 86];
  return { x0: c.counterX - left, x1: c.counterX + right, top: base - CASE_TOP, bottom: base - CASE_BOTTOM };
}

/** A point on the glass in front of the seller, kept `margin` inside the case. */
export function caseSpot(c: ActContext, margin = 14): ActPoint {
  const box = ticketCase(c);
  return { x: clamp(c.x + c.dir * 44, box.x0 + margin, box.x1 - margin), y: (box.top + box.bottom) / 2 };
}

/** 70 body units ahead of the seller at shoulder height. */
export function shoulderFront(c: ActContext): ActPoint {
  return bodyPoint(c, 70, -128);
}

/** The ticket colour of the i-th ticket. */
export function ticketColour(i: number): number {
  return TICKET_COLOURS[((i % TICKET_COLOURS.length) + TICKET_COLOURS.length) % TICKET_COLOURS.length];
}
