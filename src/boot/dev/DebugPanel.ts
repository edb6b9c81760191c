import { localStorageSource, writeStored, readStored, type StorageSource } from '../../platform/pageStorage';
import { devClock } from '../loop';
import { devRows, type DevButton } from './devRows';
import { devStatus } from './devStatus';
import { devTexts } from './devTexts';
import type { DevTargets } from './devWorld';

export const PANEL_ID = 'debug-panel';
export const DEBUG_OPEN_KEY = 'quenvale/debug-open';
export const DEBUG_MINI_KEY = 'quenvale/debug-mini';
const STATUS_EVERY_MS = 400;
const FIRST_STATUS_MS = 50;
/** A warning or failure stays on the status line this long before the status returns. */
const NOTICE_MS = 3_000;
const PLACE_EVERY_MS = 400;
const PLACE_TRIES = 60;
const ON_COLOUR = '#4d7c3f';
const OFF_COLOUR = '#4a3f36';

const css = {
  panel:
    'position:fixed;left:0;bottom:0;z-index:1500;max-width:min(96vw,560px);max-height:46%;overflow:auto;' +
    'background:#1d1814ee;color:#f4ead8;font:12px/1.3 system-ui,sans-serif;padding:6px 8px;box-sizing:border-box;' +
    'border-top-right-radius:10px;user-select:none',
  head: 'display:flex;align-items:flex-start;gap:6px',
  status: 'flex:1;white-space:pre-wrap;color:#f2c43d',
  headButton: 'border:0;border-radius:6px;background:#4a3f36;color:#fff;font:12px system-ui;padding:2px 7px;cursor:pointer',
  row: 'display:flex;flex-wrap:wrap;align-items:center;gap:4px;margin-top:5px',
  rowLabel: 'min-width:72px;color:#cbb89a',
  button: 'border:0;border-radius:6px;color:#fff;font:12px system-ui;padding:4px 8px;cursor:pointer',
};

/** True when the targets hold a game the player is really playing (not the title's demo, not the opening). */
function inRunningGame(targets: DevTargets): boolean {
  return targets.sim !== null && !targets.sim.demo && targets.sim.intro === null;
}

/**
 * The developer panel: a status line of the world and rows of buttons that
 * speed time up, jump the clock, stage street situations, move the camera
 * and switch the developer overlays.
 */
export class DebugPanel {
  readonly element: HTMLElement;
  private readonly status: HTMLElement;
  private readonly body: HTMLElement;
  private readonly buttons: Array<[HTMLButtonElement, DevButton]> = [];
  private noticeUntil = 0;
  private statusTimer: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly targets: () => DevTargets,
    private readonly storage: StorageSource = localStorageSource,
  ) {
    this.element = Object.assign(document.createElement('div'), { id: PANEL_ID });
    this.element.style.cssText = css.panel;
    const head = document.createElement('div');
    head.style.cssText = css.head;
    this.status = document.createElement('div');
    this.status.style.cssText = css.status;
    const mini = this.headButton(devTexts.minimise);
    mini.addEventListener('click', () => this.setMinimised(this.body.style.display !== 'none'));
    const close = this.headButton(devTexts.close);
    close.addEventListener('click', () => this.close());
    head.append(this.status, mini, close);
    this.body = document.createElement('div');
    for (const row of devRows) this.body.append(this.rowElement(row.label, row.buttons));
    this.element.append(head, this.body);
    this.setMinimised(readStored(DEBUG_MINI_KEY, storage) === '1');
    this.recolour();
  }

  get open(): boolean {
    return this.element.isConnected;
  }

  show(): void {
    if (this.open) return;
    document.body.append(this.element);
    writeStored(DEBUG_OPEN_KEY, '1', this.storage);
    this.scheduleStatus(FIRST_STATUS_MS);
  }

  close(): void {
    this.element.remove();
    writeStored(DEBUG_OPEN_KEY, '0', this.storage);
    if (this.statusTimer) clearTimeout(this.statusTimer);
    this.statusTimer = null;
  }

  private headButton(text: string): HTMLButtonElement {
    const button = Object.assign(document.createElement('button'), { type: 'button', textContent: text });
    button.style.cssText = css.headButton;
    return button;
  }

  private setMinimised(minimised: boolean): void {
    this.body.style.display = minimised ? 'none' : '';
    const mini = this.element.querySelector('button');
    if (mini) mini.textContent = minimised ? devTexts.restore : devTexts.minimise;
    writeStored(DEBUG_MINI_KEY, minimised ? '1' : '0', this.storage);
  }

  private rowElement(label: string, buttons: readonly DevButton[]): HTMLElement {
    const row = document.createElement('div');
    row.style.cssText = css.row;
    const name = Object.assign(document.createElement('span'), { textContent: label });
    name.style.cssText = css.rowLabel;
    row.append(name);
    for (const spec of buttons) {
      const button = Object.assign(document.createElement('button'), { type: 'button', textContent: spec.label });
      button.style.cssText = css.button;
      button.addEventListener('click', () => this.press(spec));
      this.buttons.push([button, spec]);
      row.append(button);
    }
    return row;
  }

  private press(spec: DevButton): void {
    const targets = this.targets();
    try {
      if (spec.situation && !inRunningGame(targets)) {
        this.notice(devTexts.notInGame);
      } else {
        spec.run(targets);
        if (spec.situation?.place) this.follow(spec.situation.place);
      }
    } catch (error) {
      console.error('debug', error);
      this.notice(devTexts.failed(error));
    }
    this.recolour();
  }

  /** Brings the camera to a situation's place as soon as it exists. */
  private follow(place: NonNullable<NonNullable<DevButton['situation']>['place']>): void {
    let tries = 0;
    const timer = setInterval(() => {
      const { sim, scene } = this.targets();
      const x = sim ? place(sim) : null;
      if (x !== null && scene) scene.focusOn(x);
      if (x !== null || ++tries >= PLACE_TRIES) clearInterval(timer);
    }, PLACE_EVERY_MS);
  }

  private recolour(): void {
    const targets = this.targets();
    for (const [button, spec] of this.buttons) {
      let on = false;
      try {
        on = spec.on?.(targets) ?? false;
      } catch {
        // A state the world does not have yet shows as off.
      }
      button.style.background = on ? ON_COLOUR : OFF_COLOUR;
    }
  }

  private notice(text: string): void {
    this.status.textContent = text;
    this.noticeUntil = Date.now() + NOTICE_MS;
  }

  private scheduleStatus(ms: number): void {
    this.statusTimer = setTimeout(() => {
      if (!this.open) return;
      this.refreshStatus();
      this.scheduleStatus(STATUS_EVERY_MS);
    }, ms);
  }

  private refreshStatus(): void {
    if (Date.now() < this.noticeUntil) return;
    try {
      const { sim } = this.targets();
      if (!sim) throw new Error('chưa có thế giới');
      this.status.textContent = devStatus(sim, devClock.timeScale);
    } catch (error) {
      this.status.textContent = devTexts.failed(error);
    }
  }
}
