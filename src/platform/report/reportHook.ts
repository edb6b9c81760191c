// The bug report opens from the HUD (a long press on the clock) through the
// hook the start-up code installs.

let hook: () => void = () => {};

/** Installs what opening the report does. */
export function setReportHook(open: () => void): void {
  hook = open;
}

/** Opens the report. */
export const openReport = (): void => hook();
