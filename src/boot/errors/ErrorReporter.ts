import { errorTexts } from './errorTexts';

export const OVERLAY_ID = 'err';
/** The overlay keeps this many of its newest characters. */
export const OVERLAY_CHARS = 900;
const ANALYTICS_STACK_LINES = 3;
const OVERLAY_STACK_LINES = 4;
const OWN_FRAME = /assets|src\/|@/;
const ASSET_PREFIX = /https?:\/\/[^/\s]+\/play\/assets\//g;

const overlayStyle: Partial<CSSStyleDeclaration> = {
  position: 'fixed',
  left: '8px',
  bottom: '8px',
  maxWidth: 'calc(100% - 16px)',
  zIndex: '2000',
  background: '#9a3b28e6',
  color: '#fff',
  font: '600 11px/1.35 system-ui, sans-serif',
  whiteSpace: 'pre-wrap',
  padding: '6px 8px',
  borderRadius: '6px',
  boxSizing: 'border-box',
};

export interface ErrorSinks {
  /** The analytics exception of a place with its description. */
  trackException(place: string, description: string): void;
  buildId: string;
  document: Document;
  log(place: string, error: Error): void;
}

/** The game's own stack frames, trimmed and shortened. */
export function stackText(error: Error, lines: number): string {
  return (error.stack ?? '')
    .split('\n')
    .filter((line) => OWN_FRAME.test(line))
    .slice(0, lines)
    .map((line) => line.trim().replace(ASSET_PREFIX, ''))
    .join(' | ');
}

function asError(error: unknown): Error {
  return error instanceof Error ? error : new Error(String(error));
}

/**
 * The one sink for unexpected errors: the console always; analytics and the
 * small overlay at the bottom left once per place and message.
 */
export class ErrorReporter {
  readonly reported = new Set<string>();
  private overlay: HTMLElement | null = null;
  private readonly sinks: ErrorSinks;

  constructor(sinks: ErrorSinks) {
    this.sinks = sinks;
  }

  report(where: string, thrown: unknown): void {
    const error = asError(thrown);
    this.sinks.log(where, error);
    const key = `${where}:${error.message}`;
    if (this.reported.has(key)) return;
    this.reported.add(key);
    try {
      this.sinks.trackException(where, `${error.message} @ ${stackText(error, ANALYTICS_STACK_LINES)}`);
    } catch {
      // Analytics never stands between an error and its overlay line.
    }
    this.show(errorTexts.line(where, this.sinks.buildId, error.message, stackText(error, OVERLAY_STACK_LINES)));
  }

  private show(line: string): void {
    const overlay = this.overlayElement();
    if (!overlay) return;
    const text = overlay.textContent ? `${overlay.textContent}\n${line}` : line;
    overlay.textContent = text.slice(-OVERLAY_CHARS);
  }

  private overlayElement(): HTMLElement | null {
    const { document } = this.sinks;
    if (!document.body) return null;
    if (!this.overlay) {
      const overlay = document.createElement('div');
      overlay.id = OVERLAY_ID;
      Object.assign(overlay.style, overlayStyle);
      overlay.addEventListener('click', () => overlay.remove());
      this.overlay = overlay;
    }
    if (!this.overlay.isConnected) {
      this.overlay.textContent = '';
      document.body.append(this.overlay);
    }
    return this.overlay;
  }
}
