import { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { pageAudio } from '../../art/audio';
import { goodsCatalog } from '../../content';
import { Sim } from '../../world';
import { designSize, formatK, safeInsets, scaledInsets, type Insets } from '../../ui';
import { formatHour } from '../../shared';
import { fitPanel, type LiveText } from '../panels';
import { track, trackBlocked } from '../../platform/analytics';
import { openReport } from '../../platform/report';
import { openPauseMenu } from '../pause';
import { routeBooks, routeJournal } from '../routing';
import { maybeStory, openDebt, openForecast, openMenu, openSupply, upgradable, type Upgradable } from '../business';
import { openGameOver } from '../decisions';
import type { SummarySheet } from '../daySummary';
import { takePhoto } from '../photo';
import { drawSky, drawSpeaker, type SoundState } from './drawings';
import { buildControls, framedControls, type HudControls } from './hudControls';
import { layControls } from './hudLayout';
import { newsMarks } from './journalDot';
import { clockReading, easeMoney, MOON_FROM, stockReading } from './readouts';
import { pollRequests } from './requestPolling';
import { addToast, stepToasts, type Toast } from './toasts';
import { hudTexts } from './texts';
import { TutorialLayer } from './TutorialLayer';

const MONEY_MAX_W = 110;
const STOCK_MAX_W = 124;
const CLOCK_MAX_W = 96;
const LOW_STOCK = 0xd9544d;
const STOCK_INK = 0x3f5f86;
const HOME_MARGIN = 150;
const THREAT_SOON = 20;
const FORECAST_REFRESH = 1;
const STATUS_HOLD_MS = 700;
const STATUS_BUZZ_MS = 30;
const BREATH = { rate: 5, depth: 0.05 } as const;
const WAIT_PULSE_MS = 450;

/** The music's switch as the sound button reads it. */
export function soundState(music: { enabled: boolean; playing: boolean }): SoundState {
  if (!music.enabled) return 'off';
  return music.playing ? 'on' : 'wait';
}

/**
 * The in-game HUD above the street: money, tickets and clock, the round
 * buttons, the upgrade button with its badge, toasts and the tutorial's
 * bars. Every frame it polls the world's questions and opens the card or
 * panel that answers each; answers go back through the world's operations.
 */
export class Hud extends Container {
  readonly art: ArtBaker;
  readonly sim: Sim;
  panel: Container | null = null;
  panelKind: string | null = null;
  investOpen = false;
  reportOpen = false;
  storyOpen = false;
  pageOpen = false;
  filming = false;
  supplySlot = -1;
  toasts: Toast[] = [];
  safe: Insets = { top: 0, right: 0, bottom: 0, left: 0 };
  viewW: number = designSize.width;
  uiScale = 1;
  summaryTimer = 0;
  summaryHtml: SummarySheet | null = null;
  liveTexts: LiveText[] = [];
  upCache: { at: number; v: Upgradable } | null = null;
  onJump: (() => void) | null = null;
  onFocus: ((x: number) => void) | null = null;
  /** Set by the scene: the camera glides to a street x. */
  onGlide: ((x: number) => void) | null = null;

  readonly controls: HudControls;
  readonly controlLayer = new Container();
  readonly tutorial: TutorialLayer;
  readonly toastLayer = new Container();
  private shownMoney: number;
  private shownSound: SoundState | null = null;
  private skyMoon: boolean | null = null;
  private wasBlocked = false;
  private bankruptAsked = false;
  private forecastAge = 0;
  private age = 0;
  private holdTimer: ReturnType<typeof setTimeout> | null = null;
  private readonly unsubscribe: () => void;

  constructor(art: ArtBaker, sim: Sim) {
    super({ isRenderGroup: true });
    this.label = 'hud';
    this.art = art;
    this.sim = sim;
    this.controls = buildControls(art, {
      books: () => this.openBooks('stock'),
      menu: () => openMenu(this),
      sound: () => this.tapSound(),
      pause: () => openPauseMenu(),
      photo: () => takePhoto(),
      forecast: () => openForecast(this),
      supply: () => openSupply(this),
      journal: () => this.openJournal(),
      home: () => this.onJump?.(),
      clockHold: (down) => this.holdClock(down),
    });
    const c = this.controls;
    this.controlLayer.addChild(c.money, c.stock, c.clock, c.upgradeHolder, c.sound, c.pause, c.photo, c.forecast);
    this.controlLayer.addChild(c.supply, c.journal, c.home);
    this.tutorial = new TutorialLayer(sim);
    this.addChild(this.controlLayer, this.tutorial, this.toastLayer);
    const offNews = sim.bus.on({ subject: 'game' }, (event) => {
      const marks = newsMarks(event);
      for (const [tab, ids] of marks) sim.markNews(tab, ids);
      if (marks.length > 0) c.journalDot.visible = true;
    });
    // The stand is ready before the street may buy: buyers wave at a hero who
    // cannot sell yet, and the player is told why and until when.
    const offReady = sim.bus.on({ subject: 'hero', verb: 'swept' }, () => {
      if (sim.hour < Sim.SELL_FROM) this.toast(hudTexts.sellsFrom(formatHour(Sim.SELL_FROM)));
    });
    this.unsubscribe = () => {
      offNews();
      offReady();
    };
    this.once('destroyed', () => {
      this.unsubscribe();
      if (this.holdTimer !== null) clearTimeout(this.holdTimer);
    });
    this.shownMoney = sim.coins;
    this.layoutFor(this.viewW, this.uiScale);
  }

  /** True while anything holds the world still: a panel, a card, the report, a story room, a page or a cut-scene. */
  get modal(): boolean {
    return (
      this.panel !== null || this.investOpen || this.reportOpen || this.storyOpen || this.pageOpen || this.sim.cutscene !== null
    );
  }

  layoutFor(viewW: number, uiScale: number): void {
    this.viewW = viewW;
    this.uiScale = uiScale;
    this.safe = scaledInsets(safeInsets(), uiScale);
    this.tutorial.layout(viewW, this.safe);
    layControls(this.controls, viewW, uiScale, this.safe);
    if (this.panel) fitPanel(this);
  }

  update(dt: number): void {
    this.age += dt;
    this.updateSound();
    this.updateReadouts(dt);
    this.watchReorderBlock();
    this.tutorial.update(dt);
    this.showControls();
    this.refreshLiveTexts();
    maybeStory(this);
    this.watchGameOver();
    if (this.sim.gameOver) return;
    pollRequests(this, dt);
    this.controls.forecastDot.visible = this.sim.upcoming().some((threat) => threat.secs <= THREAT_SOON);
    this.refreshForecast(dt);
    stepToasts(this, dt);
  }

  toast(text: string, action?: () => void): void {
    addToast(this, text, action);
  }

  /** Shows a refusal and reports it as a blocked action on the current screen. */
  fail(text: string): void {
    trackBlocked(text, this.panelKind ?? 'hud');
    this.toast(text);
  }

  openJournal(tab?: string, from = 'button'): void {
    if (this.storyOpen) return;
    this.controls.journalDot.visible = false;
    const chosen = tab ?? this.sim.latestNewsTab() ?? undefined;
    track('journal_open', { from, tab: chosen ?? '' });
    void routeJournal(chosen);
  }

  openBooks(tab: string): void {
    this.closePanel();
    void routeBooks(tab);
  }

  /** Closes the open panel, and the day summary's sheet with it. */
  closePanel(): void {
    if (this.summaryHtml) {
      this.summaryHtml.close();
      this.summaryHtml = null;
    }
    this.panel?.destroy({ children: true });
    this.panel = null;
    this.panelKind = null;
    this.liveTexts = [];
  }

  // ---------------------------------------------------------------- every frame

  private updateSound(): void {
    const state = soundState(pageAudio().music);
    const glyph = this.controls.sound.icon;
    if (state !== this.shownSound) {
      this.shownSound = state;
      drawSpeaker(glyph, state);
    }
    glyph.alpha = state === 'wait' ? 0.55 + 0.45 * Math.abs(Math.sin(performance.now() / WAIT_PULSE_MS)) : 1;
  }

  private tapSound(): void {
    const music = pageAudio().music;
    if (music.enabled && (soundState(music) === 'wait' || !music.playing)) music.start();
    else music.toggle();
    this.shownSound = null;
    this.updateSound();
  }

  private updateReadouts(dt: number): void {
    const c = this.controls;
    const sim = this.sim;
    this.shownMoney = easeMoney(this.shownMoney, sim.coins, dt);
    setText(c.cash, formatK(this.shownMoney), MONEY_MAX_W);

    const goods = goodsCatalog.list().find((def) => sim.unlocked(def));
    c.stock.visible = goods !== undefined;
    if (goods) {
      const reading = stockReading(sim, goods);
      setText(c.stockLine1, reading.line1, STOCK_MAX_W);
      c.stockLine1.tint = reading.low ? LOW_STOCK : STOCK_INK;
      setText(c.stockLine2, reading.line2, STOCK_MAX_W);
    }

    const hour = sim.hour;
    const clock = clockReading(hour, sim.phase);
    setText(c.dayText, hudTexts.day(sim.day));
    if (Number(c.time.style.fontSize) !== clock.size) c.time.style.fontSize = clock.size;
    setText(c.time, clock.text, CLOCK_MAX_W);
    const moon = hour >= MOON_FROM;
    if (moon !== this.skyMoon) {
      this.skyMoon = moon;
      drawSky(c.sky, hour);
    }
    if (!moon) c.sky.rotation = hour;

    const x = sim.config.standX;
    const stallLeft = x < sim.viewLeft - HOME_MARGIN;
    c.home.visible = !this.panel && (stallLeft || x > sim.viewRight + HOME_MARGIN);
    c.home.icon.scale.x = stallLeft ? -1 : 1;

    const up = upgradable(this);
    const n = up.goods.length + up.slots.length + (up.build ? 1 : 0);
    c.badge.visible = n > 0;
    if (n > 0) setText(c.badgeCount, String(n));
    c.upgrade.scale.set(n > 0 ? 1 + Math.max(0, Math.sin(BREATH.rate * this.age)) * BREATH.depth : 1);
  }

  /** Restocking blocked by debt opens the debt panel once each time it starts. */
  private watchReorderBlock(): void {
    const blocked = this.sim.reorderBlocked;
    if (blocked && !this.wasBlocked && !this.panel) openDebt(this, null);
    this.wasBlocked = blocked;
  }

  private showControls(): void {
    const hidden = this.sim.intro !== null || (this.filming && this.sim.prologue === null);
    for (const node of framedControls(this.controls)) node.visible = !hidden;
    if (hidden) {
      this.controls.stock.visible = false;
      this.controls.home.visible = false;
    }
  }

  private refreshLiveTexts(): void {
    for (const live of this.liveTexts) {
      if (live.t.destroyed) continue;
      const text = live.get();
      if (live.t.text !== text) live.t.text = text;
    }
  }

  private watchGameOver(): void {
    const sim = this.sim;
    if (!sim.gameOver) return;
    if (!sim.bankruptShown) {
      if (!this.bankruptAsked && !sim.cutscene) {
        this.bankruptAsked = true;
        sim.playBankrupt();
      }
      return;
    }
    if (this.panelKind !== 'gameover') openGameOver(this);
  }

  private refreshForecast(dt: number): void {
    if (this.panelKind !== 'forecast') {
      this.forecastAge = 0;
      return;
    }
    this.forecastAge += dt;
    if (this.forecastAge < FORECAST_REFRESH) return;
    this.forecastAge = 0;
    openForecast(this);
  }

  /** The clock box held 700 ms opens the status report; letting go sooner does nothing. */
  private holdClock(down: boolean): void {
    const box = this.controls.clock;
    if (this.holdTimer !== null) clearTimeout(this.holdTimer);
    this.holdTimer = null;
    box.alpha = down ? 0.7 : 1;
    if (!down) return;
    this.holdTimer = setTimeout(() => {
      this.holdTimer = null;
      box.alpha = 1;
      if (typeof navigator !== 'undefined') navigator.vibrate?.(STATUS_BUZZ_MS);
      openReport();
    }, STATUS_HOLD_MS);
  }
}

/** Sets a text only when it changed, shrunk by scale to at most max wide. */
function setText(node: { text: string; width: number; scale: { set(v: number): void } }, text: string, max = Infinity): void {
  if (node.text === text) return;
  node.text = text;
  node.scale.set(1);
  if (node.width > max) node.scale.set(max / node.width);
}
