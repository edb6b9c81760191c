// The boot's steps as a page shows them, noted from inside the page (the
// browser benchmark and the desktop one run this before the game's scripts),
// and their medians over several starts.

export interface BootMarks {
  [step: string]: number;
}

declare global {
  interface Window {
    bootMarks: BootMarks;
  }
}

/** Runs in the page before its scripts: notes when each step of the boot shows itself. */
export function watchBoot(): void {
  const marks: BootMarks = {};
  window.bootMarks = marks;
  const note = (step: string) => {
    if (marks[step] === undefined) marks[step] = performance.now();
  };
  const define = Object.defineProperty;
  const steps: Record<string, string> = { governor: 'graphics', sim: 'demo street', startGame: 'title ready' };
  Object.defineProperty = function <T>(target: T, name: PropertyKey, descriptor: PropertyDescriptor & ThisType<unknown>): T {
    if (target === (window as unknown) && typeof name === 'string' && steps[name]) {
      note(steps[name]);
      if (name === 'startGame') requestAnimationFrame(() => requestAnimationFrame(() => note('title drawn')));
    }
    return define(target, name, descriptor) as T;
  } as typeof Object.defineProperty;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, kind: string, ...rest: unknown[]) {
    if (kind.startsWith('webgl')) note('renderer');
    return (getContext as (...a: unknown[]) => RenderingContext | null).call(this, kind, ...rest);
  } as typeof getContext;
  const load = FontFaceSet.prototype.load;
  FontFaceSet.prototype.load = function (this: FontFaceSet, ...args: Parameters<typeof load>) {
    note('fonts asked');
    return load.apply(this, args).then((faces) => {
      marks['fonts loaded'] = performance.now();
      return faces;
    });
  };
}

export const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** The median time of each step that every run noted. */
export function medianSteps(runs: BootMarks[]): BootMarks {
  const steps = Object.keys(runs[0]).filter((step) => runs.every((run) => Number.isFinite(run[step])));
  return Object.fromEntries(steps.map((step) => [step, median(runs.map((run) => run[step]))]));
}
