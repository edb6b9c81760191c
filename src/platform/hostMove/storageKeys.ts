// Keys of the move off the former host. Builds that ran earlier on this
// device read them too: never rename one.

/** The date text of the day the card was last shown. */
export const moveCardDayKey = 'quenvale/instance-move-card-day';
/** In session storage: "1" after "Để sau" in this session. */
export const moveLaterKey = 'quenvale/move-later';
