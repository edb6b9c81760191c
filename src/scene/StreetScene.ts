import type { Container, FederatedPointerEvent, Rectangle } from 'pixi.js';
import { makeText, type ArtBaker, type StreetLayout } from '../art';
import { goodsCatalog } from '../content';
import type { GameEvent } from '../shared';
import type { Sim, Slot } from '../world';
import { BackdropCache, StreetBackground, type BackdropRenderer } from './background';
import { bindCameraInput, InvestorFocus, SceneCamera, type CameraState } from './camera';
import { HorizontalCuller } from './culling';
import { daylightAt } from './daylight';
import { DevOverlays, SectionTimer } from './dev';
import { StreetFixtures } from './fixtures';
import { openInterior } from './interior';
import { StoryBell, StoryDoors, StreetStuff } from './props';
import { FloatingTexts, reactTo, ShortEffects, type ReactionTarget } from './reactions';
import { sceneLayers, type SceneLayers } from './sceneLayers';
import { sceneLayout } from './sceneLayout';
import {
  ConstructionSiteView,
  FloodView,
  FootballView,
  LionDanceView,
  NightLightsView,
  NoodleCartView,
  NoticeBoardView,
  PoliceYardView,
  PowerJobView,
} from './small';
import { track } from '../platform/analytics';
import { CeremonyOverlay, HeroView, Rig, SpeechBubble } from '../figures';
import { FrontRow } from '../shops';
import { CityWindowsLife } from './ambient';
import { Hud, openBuild, openGoods, openStall, trackCanvasTap, upgradable, type Upgradable } from '../hud';
import { designSize, inputFocused } from '../ui';
import { GoodsDisplay, SidewalkGearView, StallView, StreetFog } from './stalls';
import { EntityViews, SceneGuard } from './views';

/** What the scene needs of the application: its stage, which takes every pointer, and its screen. */
export interface SceneApp {
  stage: Container;
  screen: Rectangle;
  /** Resizes the renderer to its window now, when it follows one. */
  resize?: () => void;
  /** Without one the backdrop is drawn afresh every frame. */
  renderer?: BackdropRenderer;
}

export interface SceneOptions {
  /** The title's demo world: no HUD, no camera input, a fixed morning light. */
  demo?: boolean;
}

const DEMO_HOUR = 7.5;
/** The title's street fades in over this many seconds. */
const DEMO_FADE_S = 0.6;
const TINT_SHOWN = 0.01;
const INTRO_FIRST_RATE = 60;
const INTRO_RATE = 2.2;
const HOME_RATE = 3;
const HOME_NEAR = 4;
const SHAKE_RATE = 70;
const SHAKE_PX = 10;
const HUSH_RADIUS = 640;
const NO_UPGRADES: Upgradable = { goods: [], slots: [], build: false };

function pageHasDebug(): boolean {
  return typeof location !== 'undefined' && new URLSearchParams(location.search).has('debug');
}

/**
 * The street: one world drawn with its sky and daylight, the skyline and the
 * block pictures, every person, animal, vehicle and stall as a view, the
 * small scenes, floating words and effects, the HUD on top, and a camera
 * the player drags along the street. It reads the world every frame and
 * changes only the view range (`viewLeft`, `viewRight`) and `focusReq`.
 */
export class StreetScene implements ReactionTarget {
  readonly app: SceneApp;
  readonly sim: Sim;
  readonly art: ArtBaker;
  readonly demo: boolean;
  readonly layout: StreetLayout;
  readonly layers: SceneLayers;
  readonly cameraControl: SceneCamera;
  time = 0;
  firstFrame = true;
  introCam = false;
  pendingCam: { x: number; y: number } | null = null;
  shakeT = 0;
  debugZoom = 1;
  debugLabels = false;
  debugIntent = pageHasDebug();
  readonly culler = new HorizontalCuller();
  readonly guardian = new SceneGuard();
  readonly slotViews = new Map<number, StallView>();
  readonly lotteryViews: GoodsDisplay[];
  readonly entities: EntityViews;
  readonly background: StreetBackground;
  readonly backdropCache: BackdropCache | null;
  readonly fixtures: StreetFixtures;
  readonly investor: InvestorFocus;
  readonly floats: FloatingTexts;
  readonly effects: ShortEffects;
  readonly stuff: StreetStuff;
  readonly storyDoors: StoryDoors;
  readonly bell: StoryBell;
  readonly dev: DevOverlays;
  readonly sections = new SectionTimer();
  readonly weather: FloodView;
  readonly lights: NightLightsView;
  readonly construction: ConstructionSiteView;
  readonly raidView: NoticeBoardView;
  readonly footballView: FootballView;
  readonly powerView: PowerJobView;
  readonly noodleView: NoodleCartView;
  readonly eventView: LionDanceView;
  readonly policeYard: PoliceYardView;
  readonly hero: HeroView;
  readonly ceremony: CeremonyOverlay;
  readonly gate: StreetFog;
  readonly gearView: SidewalkGearView;
  readonly ambient: CityWindowsLife;
  readonly fronts: FrontRow;
  /** The title's demo street shows no HUD and builds none unless something asks for it: building one costs the title's first frame dear. */
  private builtHud: Hud | null = null;
  private readonly offBus: () => void;
  private readonly onWindowResize = () => {
    if (inputFocused()) return;
    this.app.resize?.();
    this.resize();
  };

  constructor(app: SceneApp, sim: Sim, art: ArtBaker, options: SceneOptions = {}) {
    this.app = app;
    this.sim = sim;
    this.art = art;
    this.demo = options.demo ?? false;
    this.layout = sceneLayout(sim.config);
    this.cameraControl = new SceneCamera(() => sim.reachX);
    const layers = (this.layers = sceneLayers());
    const { back, frontsLayer, depth, overlay, fx } = layers;

    app.stage.addChild(layers.stage);
    // The title's street comes in under a title already standing.
    if (this.demo) layers.stage.alpha = 0;
    if (!this.demo) this.builtHud = this.makeHud();
    app.stage.on('pointerdown', (e: FederatedPointerEvent) => trackCanvasTap(e, this.builtHud?.panelKind ?? 'hud'));

    this.background = new StreetBackground(art, sim, this.layout, layers.pictures);
    this.backdropCache = app.renderer ? new BackdropCache(app.renderer, layers.backdrop, layers.backdropPicture) : null;
    this.lotteryViews = goodsCatalog.list().map(
      (goods) =>
        new GoodsDisplay(art, depth, sim, goods.id, () => {
          if (this.wasTap() && !this.demo) openGoods(this.hud, goods.id);
        }, overlay),
    );
    this.gate = new StreetFog(art, depth, overlay, sim);
    // The birds fly over the block pictures: the back layer is the ambient's sky too.
    this.ambient = new CityWindowsLife(art, sim, back, depth, overlay, back);
    this.fronts = new FrontRow(art, sim, frontsLayer, depth);
    this.fixtures = new StreetFixtures(art, sim, this.layout, depth, frontsLayer);

    this.hero = new HeroView(art, depth, overlay);
    this.ceremony = new CeremonyOverlay(sim, frontsLayer, overlay);
    this.gearView = new SidewalkGearView(sim, art, depth);
    this.weather = new FloodView(sim, art, frontsLayer, overlay);
    this.lights = new NightLightsView(sim, overlay);
    this.construction = new ConstructionSiteView(sim, art, frontsLayer);
    this.raidView = new NoticeBoardView(sim, art, frontsLayer, overlay);
    this.footballView = new FootballView(sim, art, depth);
    this.powerView = new PowerJobView(sim, overlay);
    this.noodleView = new NoodleCartView(sim, art, depth);
    this.eventView = new LionDanceView(sim, art, depth, fx);
    this.policeYard = new PoliceYardView(sim, art, frontsLayer, depth);
    this.dressSmallViews();

    this.entities = new EntityViews(art, sim, depth, overlay, this.guardian);
    this.investor = new InvestorFocus(layers.spot);
    this.floats = new FloatingTexts(fx, makeText, () => SpeechBubble.footprints);
    this.effects = new ShortEffects(art, fx);
    this.stuff = new StreetStuff(art, sim, depth);
    this.storyDoors = new StoryDoors(art, sim, overlay, (key) => this.openStoryDoor(key));
    this.bell = new StoryBell(art, sim, fx, this, this.demo);
    this.dev = new DevOverlays(sim, layers.world);

    if (!this.demo) bindCameraInput(app.stage, app.screen, this.cameraControl, () => performance.now());
    this.resize();
    if (typeof window !== 'undefined') window.addEventListener('resize', this.onWindowResize);
    this.offBus = sim.bus.on({}, (event) => this.onEvent(event));
  }

  get hud(): Hud {
    return (this.builtHud ??= this.makeHud());
  }

  /** True while the HUD holds the world; a street without a HUD holds nothing. */
  get hudModal(): boolean {
    return this.builtHud?.modal ?? false;
  }

  private makeHud(): Hud {
    const hud = new Hud(this.art, this.sim);
    hud.isRenderGroup = true;
    hud.visible = !this.demo;
    hud.onFocus = (x) => this.focusOn(x);
    hud.onGlide = (x) => this.glideTo(x);
    hud.streetPoint = (x, y) => ({ x: (x + this.layers.world.x) * this.debugZoom, y: (y + this.layers.world.y) * this.debugZoom });
    hud.onJump = () => {
      this.camera.target = this.sim.config.standX - this.viewW / 2;
      this.camera.velocity = 0;
      this.cameraControl.clampTarget();
    };
    const stage = this.app.stage;
    stage.addChildAt(hud, stage.getChildIndex(this.layers.stage) + 1);
    this.layOutHud(hud);
    return hud;
  }

  private layOutHud(hud: Hud): void {
    const { width, height } = this.app.screen;
    const hudScale = height / designSize.height;
    hud.scale.set(hudScale);
    hud.layoutFor(width / hudScale, hudScale);
  }

  // ------------------------------------------------------------ camera

  get camera(): CameraState {
    return this.cameraControl.state;
  }

  get scale(): number {
    return this.cameraControl.scale;
  }

  get viewW(): number {
    return this.cameraControl.viewW;
  }

  get lastDragAt(): number {
    return this.cameraControl.lastDragAt;
  }

  resize(): void {
    const { width, height } = this.app.screen;
    const hudScale = height / designSize.height;
    const control = this.cameraControl;
    control.scale = hudScale * this.debugZoom;
    control.viewW = width / control.scale;
    this.layers.stage.scale.set(control.scale);
    this.art.setViewScale(control.scale);
    if (this.builtHud) this.layOutHud(this.builtHud);
    SpeechBubble.view = { left: 0, top: 0, right: width, bottom: height };
    this.background.ensureTiles(control.viewW);
    control.clamp();
  }

  setDebugZoom(zoom: number): void {
    this.debugZoom = zoom;
    this.resize();
  }

  cameraState(): { x: number; y: number } {
    return { x: this.camera.x, y: this.camera.y };
  }

  /** Keeps a saved camera for the first frame. */
  restoreCamera(state: { x: number; y: number }): void {
    this.pendingCam = { x: state.x, y: state.y };
  }

  focusOn(x: number): void {
    this.cameraControl.focusOn(x);
  }

  glideTo(x: number): void {
    this.cameraControl.glideTo(x);
  }

  glideToPerson(id: number): void {
    const person = this.sim.people.find((p) => p.id === id);
    if (person) this.glideTo(person.x);
  }

  /** The current or last drag moved less than a tap may. */
  wasTap(): boolean {
    return this.cameraControl.wasTap();
  }

  // ------------------------------------------------------------ feedback

  float(text: string, x: number, y: number, colour: number, size?: number): void {
    this.floats.float(text, x, y, colour, size);
  }

  toast(text: string, tap?: () => void): void {
    this.builtHud?.toast(text, tap);
  }

  shake(seconds: number, keepLonger: boolean): void {
    this.shakeT = keepLonger ? Math.max(this.shakeT, seconds) : seconds;
  }

  scatter(item: string, dish: string | null, x: number, y: number, dir: number): void {
    this.effects.startScatter(item, dish, x, y, dir);
  }

  flyTrash(starts: ReadonlyArray<readonly [number, number]>, x1: number, y1: number): void {
    this.effects.startTrash(starts, x1, y1);
  }

  splash(x0: number, y0: number, x1: number, y1: number): void {
    this.effects.startSplash(x0, y0, x1, y1);
  }

  openJournal(tab: 'achievements' | 'stories'): void {
    this.builtHud?.openJournal(tab, 'toast');
  }

  onEvent(event: GameEvent): void {
    reactTo(event, this);
  }

  /** Runs a view's update; its fault is reported once per label. */
  guard(label: string, action: () => void): void {
    this.guardian.run(label, action);
  }

  get faults(): ReadonlySet<string> {
    return this.guardian.faults;
  }

  onSlotTap(index: number): void {
    if (!this.wasTap()) return;
    const slot = this.sim.slots[index];
    if (!slot) return;
    if (slot.stallId) openStall(this.hud, index);
    else if (this.sim.streetOpen) openBuild(this.hud, slot);
  }

  /** Opens the room behind a story door, holding the HUD until the player leaves it. */
  openStoryDoor(key: string, onClose?: () => void): void {
    this.hud.storyOpen = true;
    track('interior_open', { door: key });
    const close = () => {
      this.hud.storyOpen = false;
      onClose?.();
    };
    // A door without a room to show must not leave the HUD (and with it the world) held.
    if (!openInterior(this.sim, key, close)) close();
  }

  // ------------------------------------------------------------ the frame

  /** One frame: the street moves by the world step dt, the bubbles and the HUD by the interface step t. */
  render(dt: number, t = dt): void {
    const sim = this.sim;
    const control = this.cameraControl;
    const camera = this.camera;
    this.sections.begin();
    Rig.tick(dt);
    this.time += dt;
    control.fling(dt);
    const intro = sim.intro !== null;
    if (!intro && !this.introCam) control.easeX(dt);
    this.followIntro(dt, intro);
    const first = this.firstFrame;
    this.firstFrame = false;
    if (!this.demo) this.investor.update(dt, control, sim.angelStageNow);
    this.bell.update(dt);
    control.clamp();
    if (intro || this.introCam) camera.target = camera.x;
    this.sections.mark('camera+chuông');

    let offset = 0;
    if (this.shakeT > 0) {
      this.shakeT = Math.max(0, this.shakeT - dt);
      offset = Math.sin(SHAKE_RATE * this.shakeT) * SHAKE_PX * this.shakeT;
    }
    const { stage: view, world, sky, tint, pictures } = this.layers;
    if (view.alpha < 1) {
      // The title's street bakes its pictures unseen in its first frame, so that their upload
      // falls in the next: two shorter pauses instead of one long one.
      view.visible = !first;
      if (!first) view.alpha = Math.min(1, view.alpha + t / DEMO_FADE_S);
    }
    world.x = -camera.x + offset;
    control.easeY(dt);
    world.y = sky.y = -camera.y;
    pictures.position.copyFrom(world.position);

    const left = camera.x;
    const right = left + this.viewW;
    this.background.update(left, this.viewW);
    sim.viewLeft = left;
    sim.viewRight = right;
    this.ambient.update(dt, left, right);
    this.fronts.update(this.time, dt);
    this.sections.mark('ambient+mặt tiền');

    const light = daylightAt(this.demo ? DEMO_HOUR : sim.hour);
    sky.tint = light.sky;
    sky.width = this.viewW;
    // The opaque ground covers everything below the house line, so the sky stops there: a
    // software renderer pays for every pixel drawn, hidden or not.
    sky.height = this.layout.sidewalkTop;
    tint.visible = light.alpha > TINT_SHOWN;
    if (tint.visible) {
      tint.position.set(left, 0);
      tint.width = this.viewW;
      tint.height = designSize.full;
      tint.tint = light.tint;
      tint.alpha = light.alpha;
    }
    this.backdropCache?.update(this.app.screen.width, this.app.screen.height, this.scale);
    this.weather.update(this.time, left, this.viewW);
    this.sections.mark('trời+thời tiết');
    this.dev.update(this.debugIntent, this.debugLabels);

    this.effects.fall(dt);
    this.updateSmallViews(dt, left, right);
    this.fixtures.update(left, right);

    const upgrades = this.demo ? NO_UPGRADES : upgradable(this.hud);
    this.lotteryViews.forEach((view, i) => view.update(this.time, upgrades.goods.includes(goodsCatalog.list()[i].id)));
    this.gate.update();
    this.sections.mark('nâng cấp+vé số');
    for (const slot of sim.slots) this.slotView(slot).update(slot, this.time, upgrades.slots.includes(slot.index));
    this.sections.mark('quầy');

    const vehicles = this.entities.updateVehicles(this.time, left, right);
    this.sections.mark('xe');
    this.entities.updatePeople(this.time, left, right, vehicles);
    this.sections.mark('người');

    this.entities.updateWorkers(this.time, left, right);
    this.hero.update(sim, this.time);
    if (typeof sim.focusReq === 'number') {
      this.focusOn(sim.focusReq);
      sim.focusReq = null;
    }
    this.sections.mark('nhân viên+chủ quầy');
    const now = performance.now();
    this.stuff.update(now);
    this.storyDoors.update(now);
    this.sections.mark('đồ phố+cửa chuyện');

    this.effects.advance(dt);
    this.floats.update(dt);
    const stage = this.demo ? null : sim.angelStageNow;
    SpeechBubble.hush = stage ? { gx: world.x * this.scale + stage.x * this.scale, r: HUSH_RADIUS * this.scale } : null;
    SpeechBubble.layout(t);
    this.builtHud?.update(t);
    this.sections.mark('hiệu ứng+HUD');

    const { back, frontsLayer, depth, overlay, fx } = this.layers;
    this.culler.cull([pictures, back, frontsLayer, depth, overlay, fx], left, right);
    this.sections.mark('cull');
  }

  /** The camera during the opening: it follows the intro, then glides home. */
  private followIntro(dt: number, intro: boolean): void {
    const control = this.cameraControl;
    const camera = this.camera;
    if (intro && !this.demo) {
      const k = this.firstFrame ? Math.min(1, dt * INTRO_FIRST_RATE) : Math.min(1, dt * INTRO_RATE);
      control.easeToward(this.sim.introFocus() - this.viewW / 2, k);
      this.introCam = true;
    } else if (this.introCam) {
      const goal = this.sim.homeSpot().x - this.viewW / 2;
      control.easeToward(goal, Math.min(1, HOME_RATE * dt));
      camera.x = control.clampX(camera.x);
      const home = Math.abs(camera.x - goal) < HOME_NEAR || Math.abs(camera.x - Math.max(0, goal)) < HOME_NEAR;
      if (home || camera.dragging) this.introCam = false;
    } else if (this.firstFrame && !this.demo) {
      if (this.pendingCam) {
        camera.x = camera.target = this.pendingCam.x;
        camera.y = camera.targetY = this.pendingCam.y;
        camera.velocity = 0;
        this.pendingCam = null;
      } else {
        this.focusOn(this.sim.homeSpot().x);
      }
    }
  }

  private updateSmallViews(dt: number, left: number, right: number): void {
    const time = this.time;
    this.lights.update(time, left, this.viewW);
    this.construction.update(time, left, right);
    this.ceremony.update(time);
    this.raidView.update(time);
    this.footballView.update();
    this.powerView.update(time, dt);
    this.noodleView.update(time);
    this.eventView.update(time, dt);
    this.policeYard.update(dt, left, right);
    this.gearView.update();
    this.sections.mark('cảnh phụ (xây, lễ, đá banh…)');
  }

  /**
   * The title's street shows none of these small scenes and fixtures, and
   * their pictures would cost its build dear: there each dresses itself when
   * it first shows, or earlier in a frame with time to spare. A played street
   * has them ready from the start, as a raid or a festival may come at any moment.
   */
  private dressSmallViews(): void {
    const views = {
      'police-yard': this.policeYard,
      'lion-dance': this.eventView,
      'building-site': this.construction,
      flood: this.weather,
      'noodle-cart': this.noodleView,
      'street-fixtures': this.fixtures,
    };
    for (const [name, view] of Object.entries(views)) {
      if (this.demo) this.art.prewarm(`view:${name}`, () => view.dress());
      else view.dress();
    }
  }

  private slotView(slot: Slot): StallView {
    let view = this.slotViews.get(slot.index);
    if (!view) {
      const { depth, overlay } = this.layers;
      view = new StallView(slot, this.art, depth, overlay, this.sim, () => this.onSlotTap(slot.index));
      this.slotViews.set(slot.index, view);
    }
    return view;
  }

  destroy(): void {
    if (typeof window !== 'undefined') window.removeEventListener('resize', this.onWindowResize);
    this.offBus();
    this.backdropCache?.destroy();
    this.entities.destroy();
    this.effects.destroy();
    this.stuff.destroy();
    this.ceremony.destroy();
    this.app.stage.removeAllListeners();
    // The stage is shared: the cut-scene player's layer, the title and the menus live beside the street and outlast it.
    this.app.stage.removeChild(this.layers.stage);
    this.layers.stage.destroy({ children: true });
    if (this.builtHud) {
      this.app.stage.removeChild(this.builtHud);
      this.builtHud.destroy({ children: true });
    }
  }
}
