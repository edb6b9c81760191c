// The player that the desktop memory benchmark puts into the shell's page
// (serialized with `String(playInPage)`, so it may use nothing from outside
// its body). At the title it reports and waits; then it starts a new game and
// plays an hour of world time quickly: extra world steps between frames
// while nothing holds the world, every card, question and cut-scene answered
// as a hurried player would, and the camera sent along the whole street now
// and then, so every block gets drawn. It reports along the way.

export interface PlayPlan {
  /** The benchmark's report server on 127.0.0.1. */
  port: number;
  /** How long the title stands before its figures are taken. */
  settleMs: number;
  /** World seconds to play. */
  playSeconds: number;
  /** World seconds between two reports during the play. */
  reportEverySeconds: number;
  /** World seconds between two camera moves. */
  moveEverySeconds: number;
  name: string;
  /** The overlays answered on the way, in order, each with the button pressed. */
  answers: ReadonlyArray<readonly [string, string]>;
}

/** What the page reports: the world seconds played and the picture memory the page counts itself. */
export interface PlayReport {
  played: number;
  /** The last report: the hour is played, or the game ended, or the page failed (`error`). */
  final: boolean;
  day: number;
  bakerMB: number | null;
  budgetMB: number | null;
  labelMB: number | null;
  error?: string;
}

export function playInPage(plan: PlayPlan): void {
  interface PlayWorld {
    demo: boolean;
    day: number;
    clock: number;
    phase: string;
    reachX: number;
    intro: unknown;
    gameOver: boolean;
    cutscene: { key?: string; choice?: unknown } | null;
    config: { dayLength: number };
    update(dt: number): void;
    skipIntro(): void;
    finishCutscene(key?: string): void;
    resolveIncident(pay: boolean): void;
    resolveRaid(choice: 'fine'): void;
    resolveCrash(choice: 'full'): void;
  }
  interface PlayWindow {
    __noPrologue?: boolean;
    startGame?: (fresh: boolean, name?: string) => Promise<void>;
    sim?: PlayWorld;
    scene?: {
      art: { megabytes: number; budgetMB: number };
      hud: { modal: boolean; panel: Control | null; panelKind: string | null; closePanel(): void };
      glideTo(x: number): void;
    };
    __labels?: { stats(): { mb: number } };
  }
  interface Control {
    label?: string;
    visible?: boolean;
    children?: Control[];
    listenerCount?(event: string): number;
    emit?(event: string, data: unknown): void;
  }
  const page = window as unknown as PlayWindow;
  page.__noPrologue = true;
  const report = (name: string, value: unknown) =>
    fetch(`http://127.0.0.1:${plan.port}/report/${name}`, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
  const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
  const until = async (test: () => boolean) => {
    while (!test()) await sleep(250);
  };
  const { answers } = plan;
  const overlays = answers.map(([overlay]) => overlay).join(',');
  const figures = (played: number, final = false): PlayReport => ({
    played: Math.round(played),
    final,
    day: page.sim?.day ?? 0,
    bakerMB: page.scene ? Math.round(page.scene.art.megabytes) : null,
    budgetMB: page.scene ? page.scene.art.budgetMB : null,
    labelMB: page.__labels ? Math.round(page.__labels.stats().mb) : null,
  });

  /** The first control of a panel that a tap answers, a closing cross last. */
  const firstChoice = (panel: Control): Control | null => {
    const found: Control[] = [];
    const walk = (node: Control) => {
      if (node.visible === false) return;
      if (/^ui:/.test(node.label ?? '') && (node.listenerCount?.('pointertap') ?? 0) > 0) found.push(node);
      for (const child of node.children ?? []) walk(child);
    };
    walk(panel);
    return found.find((node) => !/close|đóng|×/i.test(node.label ?? '')) ?? found[0] ?? null;
  };

  /** Presses through whatever holds the world; true when something did. */
  const answer = (world: PlayWorld): boolean => {
    for (const [overlay, button] of answers) {
      if (!document.querySelector(overlay)) continue;
      (document.querySelector(button) as HTMLElement | null)?.click();
      return true;
    }
    if (world.intro) {
      world.skipIntro();
      return true;
    }
    if (world.cutscene) {
      const skip = document.getElementById('cut-skip');
      if (skip && skip.style.display !== 'none') skip.click();
      else if (!world.cutscene.choice) world.finishCutscene(world.cutscene.key);
      return true;
    }
    const hud = page.scene?.hud;
    if (hud?.panel && hud.panelKind !== 'summary') {
      // The street's questions are paid; any other panel takes its first choice, as a player taps it.
      if (hud.panelKind === 'incident') world.resolveIncident(true);
      else if (hud.panelKind === 'raid') world.resolveRaid('fine');
      else if (hud.panelKind === 'crash') world.resolveCrash('full');
      else firstChoice(hud.panel)?.emit?.('pointertap', { stopPropagation() {} });
      if (hud.panel && ['incident', 'raid', 'crash'].includes(hud.panelKind ?? '')) hud.closePanel();
      return true;
    }
    return hud?.modal === true || world.phase === 'summary' || document.querySelector(overlays) !== null;
  };

  (async () => {
    await until(() => typeof page.startGame === 'function');
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    await sleep(plan.settleMs);
    void report('title', figures(0));
    // The benchmark reads the process while the title stands.
    await sleep(plan.settleMs);

    await page.startGame!(true, plan.name);
    await until(() => page.sim !== undefined && !page.sim.demo);
    const world = page.sim!;
    const { dayLength } = world.config;
    const startDay = world.day;
    const startClock = world.clock;
    const played = () => (world.day - startDay) * dayLength + world.clock - startClock;
    let nextReport = plan.reportEverySeconds;
    let nextMove = plan.moveEverySeconds;
    let moves = 0;
    while (played() < plan.playSeconds && !world.gameOver) {
      if (!answer(world)) {
        const burst = performance.now();
        while (performance.now() - burst < 500 && !answer(world)) world.update(1 / 60);
      }
      if (played() >= nextMove) {
        nextMove += plan.moveEverySeconds;
        moves += 1;
        // Sweeps the street end to end in eight stops and back.
        const stop = moves % 16 < 8 ? moves % 8 : 8 - (moves % 8);
        page.scene?.glideTo((world.reachX * stop) / 8);
      }
      if (played() >= nextReport) {
        nextReport += plan.reportEverySeconds;
        void report('playing', figures(played()));
      }
      // A frame between bursts, so the street is drawn as it goes.
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
    void report('playing', { ...figures(played(), true), ...(world.gameOver ? { error: 'the game ended' } : {}) });
  })().catch((error: unknown) => report('playing', { ...figures(0, true), error: String(error) }));
}
