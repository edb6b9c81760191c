import { trackException } from '../../platform/analytics';
import { BUILD_ID } from '../../platform/site';
import { ErrorReporter } from './ErrorReporter';

let pageReporter: ErrorReporter | null = null;

/** Reports an unexpected error under a place name ("js", "async", "sim", "vẽ", "tiếng", "nạp thế giới"). */
export function reportError(where: string, error: unknown): void {
  pageReporter ??= new ErrorReporter({
    trackException,
    buildId: BUILD_ID,
    document,
    log: (place, err) => console.error(`[${place}]`, err),
  });
  pageReporter.report(where, error);
}
