import { Sprite, type Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { shopCatalog } from '../../content';
import { SERVED_STATES, shapeOf, type Person, type Sim, type Vehicle } from '../../world';
import { setHandAnchor, personKey } from '../ceremony/handAnchors';
import {
  angelHandoff,
  handoffReach,
  introHandoff,
  offerHandoff,
  personHandoff,
  purchaseHandoff,
  type HandoffSpec,
} from '../ceremony/handoffs';
import { SpeechBubble } from '../bubbles/SpeechBubble';
import { Rig } from '../rig/Rig';
import { talkFlap } from '../rig/talkFlap';
import { moodForLine } from './moodForLine';
import { OrderTag } from './OrderTag';
import { personGaze } from './personGaze';
import { applyDirective, holdPersonItem } from './personHeld';
import { footPose, latePose, overridePose, poseAction } from './personPose';
import { RainGear } from './RainGear';
import { riderFrame, type RiderFrame } from './riding';
import { FIGURE_SCALE, bodyScale } from './riderPlaces';

/** Accessory colours (umbrella, poncho), by person id. */
const accessoryColours = [0xe0473c, 0x3f7fb5, 0xf2c43d, 0x4caf64, 0x8b6cc4, 0x2e2a28];

const STOOL_SCALE = 0.75;
const PROP_SCALE = FIGURE_SCALE;
const FACING_MOVE = 0.5;
const POLICE_GOLD = 0xe3c35a;
const CEREMONY_SHAKE = { from: 1.2, to: 2.8, height: 100 } as const;
const furnitureStates = new Set(['dining', 'busWait']);

/**
 * One person of the world drawn as a rig with its accessories: rain gear, a
 * stool, a hawker's prop, the order tag and a speech bubble. It reads the
 * world every frame and never changes it.
 */
export class PersonView {
  readonly art: ArtBaker;
  readonly rig: Rig;
  readonly gear: RainGear;
  swing = -1;
  readonly stool: Sprite;
  angelBack = false;
  readonly prop: Sprite | null;
  readonly sayTag = new SpeechBubble();
  readonly tag: OrderTag;
  readonly last = { x: 0, y: 0, init: false };
  private lastVehicleX = NaN;

  constructor(person: Person, art: ArtBaker, depth: Container, overlay: Container) {
    this.art = art;
    this.rig = new Rig(art, person.look);
    depth.addChild(this.rig);
    this.gear = new RainGear(art, accessoryColours[Math.abs(person.id) % accessoryColours.length], depth);
    this.stool = new Sprite(art.stool());
    this.stool.anchor.set(0.5, 1);
    this.stool.scale.set(STOOL_SCALE);
    this.stool.visible = false;
    depth.addChild(this.stool);
    this.prop = person.vendor ? new Sprite(art.vendorProp(person.vendor)) : null;
    if (this.prop) {
      this.prop.anchor.set(160 / 320, 214 / 220);
      depth.addChild(this.prop);
    }
    this.tag = new OrderTag(art, overlay);
    overlay.addChild(this.sayTag);
  }

  update(person: Person, vehicle: Vehicle | undefined, sim: Sim, time: number): void {
    const p = person;
    const rig = this.rig;
    const t = time;
    const shape = vehicle ? shapeOf(vehicle.defId, 'none') : 'none';
    const ride = riderFrame(p, vehicle, shape, sim, Number.isNaN(this.lastVehicleX) ? (vehicle?.x ?? 0) : this.lastVehicleX);
    this.lastVehicleX = vehicle?.x ?? NaN;
    const dx = this.last.init ? p.x - this.last.x : 0;
    const dy = this.last.init ? p.y - this.last.y : 0;
    this.last.x = p.x;
    this.last.y = p.y;
    this.last.init = true;
    const moved = Math.hypot(dx, dy);
    const scale = bodyScale(p.body);
    const facts = { person: p, moved, t, ridePose: ride?.pose ?? null, sim };

    // Pose: the rider's place, else the rules on foot, then the overrides.
    let pose = ride ? ride.pose : footPose(facts);
    pose = overridePose(facts, pose);
    const state: string = p.state;
    if (state === 'climbing' || state === 'repairing') rig.step(1.5 * Math.abs(dy));
    if (ride) rig.step(ride.step);

    // Facing and transform.
    let facing: number = ride ? ride.dir : p.dir;
    const walking = pose === 'walk' || pose === 'jog';
    if (!ride && !p.scene && !p.cast && walking && Math.abs(dx) > FACING_MOVE && Math.abs(dx) >= 1.5 * Math.abs(dy)) facing = Math.sign(dx);
    const directiveDy = p.scene?.dy ?? 0;
    rig.position.set(ride ? ride.x : p.x, (ride ? ride.y : p.y) + directiveDy);
    if (directiveDy !== 0) rig.glide();
    rig.zIndex = ride ? ride.z : state === 'climbing' || state === 'repairing' ? sim.config.facadeY + 40 : p.y;
    rig.scale.set(facing * scale, scale);
    rig.alpha = p.fade;
    this.placeProp(p, t, facing);

    // The stool, or other furniture, seats the person.
    const onStool = p.seated && !p.mounted && !furnitureStates.has(state);
    this.stool.visible = onStool;
    if (onStool || (p.seated && furnitureStates.has(state))) pose = 'sit';
    if (onStool) {
      this.stool.position.set(rig.x - 6 * facing, p.y + 4);
      this.stool.zIndex = rig.zIndex - 1;
    }
    pose = latePose(p, t, pose);
    rig.pose(pose, t + 0.37 * p.id, poseAction(p, pose, undefined));
    if (state === 'climbing') rig.reach(p.x + 14 * facing, p.y - 190 * FIGURE_SCALE + 10 * Math.sin(6 * t), 'front', 1, true);
    if (state === 'repairing') rig.reach(p.x + 30 * facing, p.y - 215 * FIGURE_SCALE, 'front', 1, true);
    rig.setHead(headStyle(p));

    const resting = p.vendor !== null && p.action === 'rest';
    if (resting && p.seated) rig.reach(p.x + 40 * facing, p.y - 150 * FIGURE_SCALE + 12 * Math.sin(15 * t));
    this.ride(ride);

    const speaking = Boolean(p.say);
    rig.setMood(p.scene?.mood ?? moodForLine(speaking ? p.sayKey : undefined, p.angry, p.grumpy), speaking && talkFlap(t, p.id));
    const key = personKey(p.id);
    setHandAnchor(key, rig);

    const handoff = this.handoffOf(p, sim, key);
    const handed = handoffReach(rig, this.art, handoff, key, t);
    this.gaze(p, vehicle, sim, t, handoff, pose);
    holdPersonItem({ rig, art: this.art, person: p, facing, t, handoff: handed });
    this.investorBriefcase(p, sim);
    applyDirective(rig, this.art, p);
    this.ceremonyShake(p, sim, t, scale);
    this.gear.update(p, sim, { x: rig.x, y: rig.y, z: rig.zIndex, facing, scale, saddled: ride?.saddled ?? false }, !ride);
    this.speak(p, sim, ride, rig.x, rig.y);
    const driving = ride?.pose === 'drive';
    this.tag.update(p, rig.x, rig.y - (driving ? 150 : 200) + 4 * Math.sin(3 * t + p.id));
  }

  /** Legs and hands on the saddle, or the leg swinging over while mounting. */
  private ride(ride: RiderFrame | null): void {
    this.swing = ride?.swing ?? -1;
    if (ride?.ik) ride.ik(this.rig);
    else if (this.swing >= 0) this.rig.swingOver(this.swing);
  }

  private handoffOf(p: Person, sim: Sim, key: string): HandoffSpec | null {
    const shop = p.goodsId && shopCatalog.has(p.goodsId) ? shopCatalog.get(p.goodsId) : null;
    const carried = shop && (shop.carry === 'bag' || shop.carry === 'medicine') ? shop.carry : null;
    return (
      personHandoff(sim, p) ?? introHandoff(sim, key) ?? angelHandoff(sim, key) ?? offerHandoff(sim, key) ?? purchaseHandoff(p, carried, false)
    );
  }

  /** The hawker's pole, cart or basket beside the vendor. */
  private placeProp(p: Person, t: number, facing: number): void {
    const prop = this.prop;
    if (!prop) return;
    const rig = this.rig;
    prop.scale.set(facing * PROP_SCALE, PROP_SCALE);
    prop.alpha = p.fade;
    if (p.vendor === 'ganh') {
      const resting = p.action === 'rest';
      const bob = resting ? 0 : Math.abs(Math.sin(7 * t)) * 4;
      prop.position.set(rig.x - (resting ? 150 * facing : 0), rig.y + 16 - bob + (resting ? 30 : 0));
      prop.zIndex = rig.zIndex + 1;
    } else if (p.vendor === 'vechai') {
      prop.position.set(rig.x + 70 * facing, rig.y + 2);
      prop.zIndex = rig.zIndex + 2;
    } else {
      prop.position.set(rig.x - 66 * facing, rig.y - 6);
      prop.zIndex = rig.zIndex - 1;
    }
  }

  /** The investor carries a briefcase in the back hand while on stage with empty hands. */
  private investorBriefcase(p: Person, sim: Sim): void {
    const visit = sim.angelVisit;
    const onStage = visit !== null && visit.personId === p.id && visit.phase !== 'coming' && visit.phase !== 'leaving';
    if (onStage && !this.rig.held.visible) {
      this.rig.holdBack(this.art.carryItem('briefcase'), 1);
      this.angelBack = true;
    } else if (this.angelBack) {
      this.rig.holdBack(null);
      this.angelBack = false;
    }
  }

  /** At the ticket agent the agent and the winner shake hands over the prize. */
  private ceremonyShake(p: Person, sim: Sim, t: number, scale: number): void {
    const c = sim.ceremony;
    if (!c || c.mode !== 'agent' || c.arrived === undefined || (p.id !== c.agentId && p.id !== c.winnerId)) return;
    const since = c.t - c.arrived;
    if (since < CEREMONY_SHAKE.from || since > CEREMONY_SHAKE.to) return;
    const agent = sim.people.find((o) => o.id === c.agentId);
    const winner = sim.people.find((o) => o.id === c.winnerId);
    if (!agent || !winner) return;
    const x = (agent.x + winner.x) / 2;
    const y = (agent.y + winner.y) / 2 - CEREMONY_SHAKE.height * scale + 5 * Math.sin(14 * t);
    this.rig.reach(x, y);
  }

  /** The speech bubble above the head (above the order tag while waiting), hushed near a staged visit. */
  private speak(p: Person, sim: Sim, ride: RiderFrame | null, x: number, y: number): void {
    const hushed = Boolean(p.say) && !(p.sayKey ?? '').startsWith('angel.') && sim.hushed(p.x, p.id);
    this.sayTag.allow = Boolean(p.say) && !hushed && sim.angelStageNow !== null;
    const above = ride?.pose === 'drive' ? 160 : p.body === 'kid' ? 150 : 205;
    const waiting = SERVED_STATES.has(p.state) ? 150 : 0;
    this.sayTag.zIndex = y;
    this.sayTag.show(hushed ? null : p.say, x, y - above - waiting, p.grumpy || p.angry);
  }

  gaze(person: Person, vehicle: Vehicle | undefined, sim: Sim, time: number, handoff: HandoffSpec | null, pose: string): void {
    personGaze(this.rig, person, vehicle, sim, time, handoff, pose);
  }

  destroy(): void {
    this.rig.destroy({ children: true });
    this.gear.destroy();
    this.stool.destroy();
    this.prop?.destroy();
    this.tag.destroy({ children: true });
    this.sayTag.destroy({ children: true });
  }
}

/** The head a person shows now: the pole-carrier's hat comes off at rest; officers wear their caps. */
function headStyle(p: Person): string {
  if (p.vendor === 'ganh' && p.action === 'rest') return 'hairLong';
  const police = p.look.top === 'csgt' || (p.look.top === 'police' && (p.kind === 'police' || p.uniform !== undefined));
  if (!police) return p.look.head;
  if (p.mounted) return 'helmet';
  return p.look.top === 'csgt' || p.look.shirt === POLICE_GOLD ? 'kepiCsgt' : 'kepi';
}
