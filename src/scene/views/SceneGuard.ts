/** Reports a view's fault out of the frame, so it reaches the page's error hook without stopping the frame. */
export type FaultReport = (error: Error) => void;

const throwLater: FaultReport = (error) => {
  setTimeout(() => {
    throw error;
  }, 0);
};

/** At most this many view labels are reported in a scene's life. */
export const MAX_FAULTS = 21;

/**
 * Runs each view's update so that a failing view cannot break the frame:
 * the first fault of each label is reported, at most 21 labels in all, and
 * later faults are dropped.
 */
export class SceneGuard {
  readonly faults = new Set<string>();
  private readonly report: FaultReport;

  constructor(report: FaultReport = throwLater) {
    this.report = report;
  }

  run(label: string, action: () => void): void {
    try {
      action();
    } catch (error) {
      if (this.faults.has(label) || this.faults.size >= MAX_FAULTS) return;
      this.faults.add(label);
      const message = error instanceof Error ? error.message : String(error);
      this.report(new Error(`${label}: ${message}`));
    }
  }
}
