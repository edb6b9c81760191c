import { ErrorPlace, errorTexts } from './errorTexts';

/** Another origin's script failed; the browser hides everything but this text. */
const OPAQUE_MESSAGE = /^Script error\.?$/i;

/**
 * Sends the page's uncaught errors and unhandled rejections to the error
 * sink; the detail-less "Script error" of other origins' scripts is only logged.
 */
export function installErrorHooks(report: (where: string, error: unknown) => void, target: Window = window): void {
  target.addEventListener('error', (event: ErrorEvent) => {
    if (!event.error && OPAQUE_MESSAGE.test(event.message ?? '') && !event.lineno) {
      console.warn(errorTexts.opaqueScriptError);
      return;
    }
    report(ErrorPlace.page, event.error ?? event.message);
  });
  target.addEventListener('unhandledrejection', (event: PromiseRejectionEvent) => {
    report(ErrorPlace.async, event.reason);
  });
}
