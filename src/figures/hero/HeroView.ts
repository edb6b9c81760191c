import { Container, Sprite, type Texture } from 'pixi.js';
import { bakedText, type ArtBaker, type BakedText } from '../../art';
import { goodsCatalog, heroLook } from '../../content';
import type { Sim } from '../../world';
import { SpeechBubble } from '../bubbles/SpeechBubble';
import { bigCheck } from '../ceremony/bigCheck';
import { ceremonyTimes } from '../ceremony/CeremonyOverlay';
import { HERO_KEY, personKey, setHandAnchor } from '../ceremony/handAnchors';
import {
  angelHandoff,
  handoffReach,
  heroHandoff,
  introHandoff,
  offerHandoff,
  workStepProgress,
  type HandoffSpec,
} from '../ceremony/handoffs';
import { idleGaze } from '../person/glance';
import { lookAtActor } from '../person/lookAtActor';
import { moodForLine } from '../person/moodForLine';
import { dishOf } from '../person/OrderTag';
import { raidTable } from '../person/raidProps';
import { Rig } from '../rig/Rig';
import { talkFlap } from '../rig/talkFlap';
import { ActPlayer } from '../../acts';
import { UiPanel, uiText } from '../../ui';
import { actContext } from './actContext';
import { broomPose } from './broomPose';
import { playStumble } from './playStumble';

const HERO_SCALE = 0.78;
const CHAIR_COLOUR = 0x3f7fb5;
const STEP_TAG_SCALE = 0.62;
const SAY_TAG_SCALE = 1.2;
const STEP_COLOUR = 0x9a3b28;
/** Moving more than this in a frame stops an act. */
const STILL = 0.3;
const STAND_NEAR = 260;
const FAN_TICKETS = 5;

/** How the hero stands this frame, from the world's pose and work. */
function heroPose(sim: Sim): { pose: string; action: string | undefined } {
  const hero = sim.hero;
  const step = workStepProgress(hero.work);
  const speaking = Boolean(hero.say);
  let pose: string;
  switch (hero.pose) {
    case 'walk':
    case 'phone':
    case 'receive':
    case 'brawl':
      pose = hero.pose;
      break;
    case 'work':
      pose = step ? 'work' : 'stand';
      break;
    case 'sit':
      pose = speaking ? 'wave' : 'sit';
      break;
    case 'idle':
      pose = speaking ? (hero.sayKey === 'hero.shout' || hero.sayKey === 'hero.say' ? 'wave' : 'talk') : 'stand';
      break;
    default:
      pose = 'stand';
  }
  if (hero.chore === 'sweep' || hero.chore === 'uncover') pose = 'work';
  const action = hero.chore === 'sweep' ? 'wrap' : hero.chore === 'uncover' ? 'take' : step?.kind;
  return { pose, action };
}

/**
 * The player character: poses and work steps, the trip, the prize cheque at
 * the tower, the stall acts when idle at a lot or the stand, what the hands
 * hold, the fan of tickets carried, the step tag and the speech bubble.
 */
export class HeroView {
  readonly art: ArtBaker;
  readonly rig: Rig;
  readonly chair: Sprite;
  readonly stepTag: UiPanel;
  readonly stepText: BakedText;
  readonly sayTag = new Container();
  readonly heroBubble = new SpeechBubble();
  readonly acts: ActPlayer;
  readonly actBubble = new SpeechBubble();
  readonly last = { x: 0, y: 0 };
  lastT = 0;
  private placed = false;

  constructor(art: ArtBaker, depth: Container, overlay: Container) {
    this.art = art;
    this.rig = new Rig(art, heroLook);
    this.rig.scale.set(HERO_SCALE);
    this.chair = new Sprite(art.stool(CHAIR_COLOUR));
    this.chair.anchor.set(0.5, 1);
    this.chair.scale.set(HERO_SCALE);
    this.chair.visible = false;
    depth.addChild(this.rig, this.chair);
    this.stepTag = new UiPanel(art, 260, 62, -1.5, 'step');
    this.stepTag.scale.set(STEP_TAG_SCALE);
    this.stepTag.visible = false;
    this.stepText = bakedText('', { ...uiText(26, '700', STEP_COLOUR) });
    this.stepText.anchor.set(0.5);
    this.stepText.position.set(140, 42);
    this.stepTag.content.addChild(this.stepText);
    this.heroBubble.allow = true;
    this.sayTag.addChild(this.heroBubble);
    this.sayTag.scale.set(SAY_TAG_SCALE);
    this.sayTag.visible = false;
    overlay.addChild(this.stepTag, this.sayTag, this.actBubble);
    this.acts = new ActPlayer(depth);
  }

  update(sim: Sim, time: number): void {
    const hero = sim.hero;
    const rig = this.rig;
    const t = time;
    const moved = this.placed ? Math.hypot(hero.x - this.last.x, hero.y - this.last.y) : 0;
    this.last.x = hero.x;
    this.last.y = hero.y;
    this.placed = true;
    const dt = Math.min(0.1, Math.max(0, t - this.lastT));
    this.lastT = t;
    rig.position.set(hero.x, hero.y);
    rig.zIndex = hero.y;
    rig.scale.set(hero.dir * HERO_SCALE, HERO_SCALE);
    const { pose, action } = heroPose(sim);

    if (typeof hero.stumble === 'number') {
      playStumble(rig, hero.stumble, hero.dir, t);
      setHandAnchor(HERO_KEY, rig);
      rig.holdBack(null);
      this.hideTags();
      this.showSay(hero.say, hero.x + 6, hero.y - 240);
      return;
    }
    rig.rotation = 0;
    rig.pose(pose, t, action);
    if (pose === 'brawl' && hero.punch) rig.reach(hero.punch.x, hero.punch.y, 'front', 1, true);
    setHandAnchor(HERO_KEY, rig);
    const speaking = Boolean(hero.say);
    rig.setMood(speaking ? moodForLine(hero.sayKey) : 'happy', speaking && talkFlap(t, 7));
    const handoff = heroHandoff(sim);
    this.gaze(sim, t, handoff, pose);
    this.chair.visible = hero.pose === 'sit';
    this.chair.position.set(hero.x - 6 * hero.dir, hero.y + 4);
    this.chair.zIndex = hero.y - 1;

    const c = sim.ceremony;
    if (c && c.mode === 'tower' && c.t >= ceremonyTimes.carpet && c.t <= ceremonyTimes.give + 0.3) {
      rig.hold(bigCheck(this.art), 0.9);
      rig.reach(hero.x + 40 * hero.dir, hero.y - 120, 'front', 1, true);
      this.hideTags();
      return;
    }
    if (this.playAct(sim, dt, moved, handoff)) return;
    this.hands(sim, t, pose, handoff);
    this.ticketFan(sim);
    this.tags(sim, t, pose);
  }

  /** Hands the rig to the act player while the hero idles at a lot or the stand; true while an act plays. */
  private playAct(sim: Sim, dt: number, moved: number, handoff: HandoffSpec | null): boolean {
    const hero = sim.hero;
    const idle = hero.pose === 'idle' || hero.pose === 'sit';
    const busy = hero.task || hero.work || hero.chore || hero.broom || hero.say;
    const here = hero.atSlot !== null || Math.abs(hero.x - sim.config.standX) <= STAND_NEAR;
    const active = !sim.ceremony && !sim.intro && !sim.prep && sim.phase === 'open' && idle && !busy && moved <= STILL && here && !handoff;
    const { kind, ctx } = actContext(sim, this.rig, this.art, hero.x, hero.y, hero.dir, hero.atSlot);
    const playing = this.acts.update(kind, active, dt, ctx);
    this.actBubble.show(playing ? this.acts.line : null, hero.x, hero.y - 215);
    if (!playing) return false;
    this.chair.visible = false;
    this.hideTags();
    return true;
  }

  /** The broom, the tarp, a hand-over, or what the hero carries. */
  private hands(sim: Sim, t: number, pose: string, handoff: HandoffSpec | null): void {
    const hero = sim.hero;
    const rig = this.rig;
    if (hero.broom) {
      broomPose(rig, this.art, hero.broom, hero.x, hero.y, hero.dir, pose === 'walk', t, 0);
      return;
    }
    if (hero.chore === 'uncover') {
      const chore = hero.choreX ?? sim.config.standX;
      const lot = sim.slots.find((s) => s.setup && sim.counterX(s) === hero.choreX);
      const c = lot?.setup ? lot.setup.cover : sim.boothCover;
      rig.reach(chore - 60 * (1 - c), sim.config.stallY - 200 + 120 * (1 - c), 'front', 1, true);
      rig.hold(null);
      return;
    }
    const specs = [handoff, introHandoff(sim, HERO_KEY), angelHandoff(sim, HERO_KEY), offerHandoff(sim, HERO_KEY)];
    if (specs.some((spec) => handoffReach(rig, this.art, spec, HERO_KEY, t))) return;
    const [texture, scale] = this.carried(sim, pose);
    rig.hold(texture, scale);
  }

  private carried(sim: Sim, pose: string): [Texture | null, number] {
    const hero = sim.hero;
    const art = this.art;
    if (hero.carry === 'table') return [raidTable(art), 0.9];
    if (hero.carry) return [art.carryItem('crate'), 1.1];
    const snack = dishOf(hero.snack ?? null);
    if (snack) return [art.dishPacked(snack), 0.45];
    if (hero.fun) return [art.carryItem(hero.fun), 0.75];
    if (pose === 'phone') return [art.phone(), 0.9];
    if (pose === 'receive') return [art.ticketBundle(), 0.8];
    const step = workStepProgress(hero.work);
    if (step && hero.task?.kind === 'sell') return step.kind === 'cash' ? [art.coin(), 0.8] : [art.ticket(), 0.9];
    if (step?.kind === 'hand' && hero.task?.kind === 'stall' && hero.task.slot !== undefined) {
      const dish = dishOf(sim.slots[hero.task.slot]?.station.dishId ?? null);
      if (dish) return [art.dishPacked(dish), 0.45];
    }
    return [null, 0.4];
  }

  /** The tickets of the first goods kind in the back hand, fanned by how full the carry is. */
  private ticketFan(sim: Sim): void {
    const hero = sim.hero;
    if (hero.broom && (hero.broom.phase === 'dump' || hero.broom.phase === 'toBin')) return;
    const goods = goodsCatalog.list()[0];
    const n = goods ? (hero.carried.get(goods.id) ?? 0) : 0;
    if (!goods || n <= 0) {
      this.rig.holdBack(null);
      return;
    }
    const capacity = Math.max(1, sim.levelOf(goods).carry);
    this.rig.holdBack(this.art.ticketFan(heroFanCount(n, capacity)));
  }

  private tags(sim: Sim, t: number, pose: string): void {
    const hero = sim.hero;
    const step = hero.work && hero.work.step < hero.work.steps.length ? hero.work.steps[hero.work.step] : null;
    const tagged = step !== null && pose !== 'walk';
    this.stepTag.visible = tagged;
    if (step && tagged) {
      this.stepText.text = step.label;
      this.stepTag.position.set(hero.x - 80, hero.atSlot !== null ? sim.config.stallY - 480 : hero.y - 236);
    }
    this.showSay(tagged ? null : hero.say, hero.x + 6, hero.y - 240 + 3 * Math.sin(4 * t));
  }

  private showSay(text: string | null, x: number, y: number): void {
    this.sayTag.visible = Boolean(text);
    this.sayTag.position.set(x, y);
    this.heroBubble.show(text, 0, 0);
  }

  private hideTags(): void {
    this.stepTag.visible = false;
    this.showSay(null, 0, 0);
  }

  gaze(sim: Sim, time: number, handoff: HandoffSpec | null, pose: string): void {
    const rig = this.rig;
    const hero = sim.hero;
    const walking = pose === 'walk';
    const intro = introHandoff(sim, HERO_KEY);
    if (handoff && lookAtActor(rig, handoff.partner)) return;
    if (intro && lookAtActor(rig, intro.partner)) return;
    const visit = sim.angelVisit;
    if (visit && visit.phase !== 'coming' && visit.phase !== 'leaving' && lookAtActor(rig, personKey(visit.personId))) return;
    const task = hero.task;
    if (task && (task.kind === 'sell' || task.kind === 'receive') && task.personId !== undefined && !walking) {
      if (lookAtActor(rig, personKey(task.personId))) return;
    }
    if (task?.kind === 'refill' && !walking) return rig.lookAt(sim.config.standX, sim.config.stallY - 150);
    if (hero.chore) return rig.look(1, 70);
    if (walking) return rig.look(1, 10);
    if (pose === 'work') return rig.look(1, 40);
    if (hero.say && hero.sayKey === 'hero.shout') return rig.look(Math.sin(1.6 * time) > 0 ? 200 : -200, -10);
    idleGaze(rig, time, 7);
  }
}

/** Tickets shown in the hero's fan: none with none carried, five with a full carry. */
export function heroFanCount(n: number, capacity: number): number {
  return n <= 0 ? 0 : Math.min(FAN_TICKETS, Math.ceil((FAN_TICKETS * n) / Math.max(1, capacity)));
}
