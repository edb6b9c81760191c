/** The ids of the game's notifications; the shell and the browser's tags ("qnvl-" + id) both use them. */
export const notifyIds = {
  away: 1001,
  drawn: 1002,
  restocked: 1003,
  debt: 1004,
  dayEnded: 1005,
  nudge1: 1101,
  nudge2: 1102,
  nudge3: 1103,
} as const;

export type NotifyName = keyof typeof notifyIds;
