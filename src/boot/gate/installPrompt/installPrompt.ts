// The browser's install prompt, held back when it arrives so the gate's
// "Cài ngay" button can show it when the player asks.

/** The browser's install-prompt event (Chromium's beforeinstallprompt). */
export interface InstallPromptEvent extends Event {
  prompt(): Promise<unknown>;
  readonly userChoice: Promise<{ outcome: 'accepted' | 'dismissed' }>;
}

let deferred: InstallPromptEvent | null = null;
let refresh: (() => void) | null = null;

export function deferredInstallPrompt(): InstallPromptEvent | null {
  return deferred;
}

/** Drops the prompt once used: a browser's prompt shows only once. */
export function dropInstallPrompt(): void {
  deferred = null;
}

/** The gate's hook, run whenever a prompt arrives. */
export function setInstallPromptRefresh(hook: (() => void) | null): void {
  refresh = hook;
}

/** Starts keeping the page's install prompt; the event may come before the gate is shown. */
export function keepInstallPrompt(target: Window = window): void {
  target.addEventListener('beforeinstallprompt', (event) => {
    event.preventDefault();
    deferred = event as InstallPromptEvent;
    refresh?.();
  });
}
