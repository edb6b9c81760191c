import type { Container, Texture } from 'pixi.js';
import type { ArtBaker, SceneProp } from '../../art';
import type { Sim, Worker } from '../../world';
import { SpeechBubble } from '../bubbles/SpeechBubble';
import { personKey, setHandAnchor, workerKey } from '../ceremony/handAnchors';
import { handoffEase, handoffReach, workStepProgress, workerHandoff } from '../ceremony/handoffs';
import { glanceAt, idleGaze } from '../person/glance';
import { lookAtActor } from '../person/lookAtActor';
import { dishOf } from '../person/OrderTag';
import { raidTable } from '../person/raidProps';
import { FIGURE_SCALE } from '../person/riderPlaces';
import { Rig } from '../rig/Rig';
import { talkFlap } from '../rig/talkFlap';
import { ActPlayer } from '../../acts';
import { actContext } from './actContext';
import { broomPose } from './broomPose';
import { playStumble } from './playStumble';

/** Moving more than this in a frame: walking, and no act. */
const STILL = 0.3;
const BROOM_WALK = 0.1;
/** A seller's fan always shows this many tickets. */
export const SELLER_FAN = 3;
const PICK_SECONDS = 0.9;
const DROP_SECONDS = 0.75;
const BUBBLE_Z = 99999;

/** The tools a work step shows, from the shop scenes' props. */
const stepTools: Record<string, [SceneProp, number]> = {
  cut: ['scissors', 0.8],
  fix: ['screwdriver', 0.9],
  measure: ['tape', 0.9],
  check: ['glasses0', 0.8],
};

/**
 * One member of staff: hidden off shift, serving with the step's motion,
 * clapping at a prize ceremony, sweeping, picking up litter, playing the
 * stall acts when idle, and holding what the work asks for.
 */
export class WorkerView {
  readonly art: ArtBaker;
  readonly rig: Rig;
  readonly last: { x: number; y: number };
  readonly bubble = new SpeechBubble();
  readonly acts: ActPlayer;
  lastT = 0;

  constructor(worker: Worker, art: ArtBaker, depth: Container) {
    this.art = art;
    this.rig = new Rig(art, worker.look);
    this.last = { x: worker.x, y: worker.y };
    this.bubble.zIndex = BUBBLE_Z;
    depth.addChild(this.rig, this.bubble);
    this.acts = new ActPlayer(depth);
  }

  update(worker: Worker, sim: Sim, time: number): void {
    const rig = this.rig;
    const t = time;
    const off = worker.shift === 'off';
    rig.visible = !off;
    const hushed = sim.hushed(worker.x);
    const say = (text: string | null | undefined) => this.bubble.show(off || hushed ? null : (text ?? null), worker.x, worker.y - 205);
    const dt = Math.min(0.1, Math.max(0, t - this.lastT));
    this.lastT = t;
    const moved = Math.hypot(worker.x - this.last.x, worker.y - this.last.y);
    this.last.x = worker.x;
    this.last.y = worker.y;
    rig.position.set(worker.x, worker.y);
    rig.zIndex = worker.y;
    rig.scale.set(worker.dir * FIGURE_SCALE, FIGURE_SCALE);
    const step = workStepProgress(worker.work);
    const walking = moved > STILL;
    const pose = walking ? 'walk' : step ? 'work' : 'stand';
    const poseT = 0.9 * t + worker.index;

    if (typeof worker.stumble === 'number') {
      playStumble(rig, worker.stumble, worker.dir, t);
      rig.holdBack(null);
      say(worker.say);
      return;
    }
    rig.rotation = 0;
    rig.pose(pose, poseT, step?.kind);
    const key = workerKey(worker.id);
    setHandAnchor(key, rig);
    const speaking = Boolean(worker.say);
    rig.setMood(speaking ? 'laugh' : 'happy', speaking && talkFlap(t, worker.index + 3));
    const seller = worker.goodsId !== null;

    if (worker.fun && !walking) {
      rig.pose('sit', poseT);
      rig.hold(this.art.carryItem(worker.fun), worker.fun === 'cards' ? 0.9 : 0.75);
      rig.holdBack(null);
      say(worker.say);
      return;
    }
    if (sim.ceremony && seller && !walking) {
      const k = Math.abs(Math.sin(9 * t + worker.index));
      rig.pose('stand', poseT);
      rig.reach(worker.x + worker.dir * (18 + 14 * k), worker.y - 112, 'front', 1, true);
      rig.setMood('laugh', k > 0.5);
      rig.hold(null);
      say(worker.say);
      return;
    }
    const handoff = workerHandoff(worker);
    const idle = !step && !worker.task && !worker.act && !worker.broom && !speaking && !handoff;
    const active = !sim.ceremony && worker.shift === 'working' && !walking && idle;
    const { kind, ctx } = actContext(sim, rig, this.art, worker.x, worker.y, worker.dir, worker.slot);
    const playing = this.acts.update(kind, active, dt, ctx);
    say(playing ? this.acts.line : worker.say);
    if (playing) return;

    this.gaze(worker, sim, t, walking, step !== null);
    if (worker.broom) {
      broomPose(rig, this.art, worker.broom, worker.x, worker.y, worker.dir, moved > BROOM_WALK, poseT, worker.index);
      return;
    }
    rig.holdBack(seller ? this.art.ticketFan(SELLER_FAN) : null);
    const act = worker.act;
    if (act) {
      rig.reach(act.x, act.y, 'front', handoffEase(1 - act.t / (act.kind === 'pick' ? PICK_SECONDS : DROP_SECONDS)));
      rig.hold(null);
      return;
    }
    if (handoffReach(rig, this.art, handoff, key, t)) return;
    const snack = dishOf(worker.snack ?? null);
    const [texture, scale] = snack ? [this.art.dishPacked(snack), 0.45] : this.heldAtWork(worker, seller, step?.kind);
    rig.hold(texture, scale);
  }

  private heldAtWork(worker: Worker, seller: boolean, stepKind: string | undefined): [Texture | null, number] {
    const art = this.art;
    if (seller) {
      if (worker.task?.kind === 'sell' && stepKind) return stepKind === 'cash' ? [art.coin(), 0.8] : [art.ticket(), 0.9];
      if (worker.task?.kind === 'receive') return [art.ticketBundle(), 0.8];
      return [null, 0.4];
    }
    if (worker.carryTable) return [raidTable(art), 0.9];
    if (stepKind && Object.hasOwn(stepTools, stepKind)) {
      const [prop, scale] = stepTools[stepKind];
      return [art.sceneProp(prop), scale];
    }
    const dish = stepKind === 'hand' ? dishOf(worker.dishId) : null;
    return dish ? [art.dishPacked(dish), 0.45] : [null, 0.4];
  }

  gaze(worker: Worker, sim: Sim, time: number, moving: boolean, working: boolean): void {
    const rig = this.rig;
    const seed = 13 * worker.index + 5;
    if (worker.act) return rig.lookAt(worker.act.x, worker.act.y);
    if (worker.servingId !== null && lookAtActor(rig, personKey(worker.servingId))) return;
    if (moving) return rig.look(1, 10);
    if (worker.slot !== null) {
      const customer =
        glanceAt(time, seed, 3.5, 1.4) >= 0
          ? sim.people.find((p) => p.slotIndex === worker.slot && (p.state === 'ordered' || p.state === 'served'))
          : undefined;
      if (customer) return rig.lookAt(customer.x, customer.y - 150);
      if (working) return rig.look(1, 45);
    }
    idleGaze(rig, time, seed);
  }

  destroy(): void {
    this.rig.destroy({ children: true });
    this.bubble.destroy({ children: true });
    this.acts.destroy();
  }
}
