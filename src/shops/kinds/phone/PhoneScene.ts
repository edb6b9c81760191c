import { Graphics } from 'pixi.js';
import type { Rig } from '../../../figures';
import { talkFlap } from '../../../figures';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, KEEPER_Y, RIG_SCALE, SHOP_FLOOR_Y } from '../../shopGeometry';
import { StepShopScene } from '../../step/StepShopScene';
import { phoneActs } from './phoneActs';
import { phoneProps, type PhoneProps } from './phoneProps';

const COUNTER = 0xe6f2f8;
const GREEN = 0x5fe07a;
const RED = 0xd9544d;
const LIGHT_GAP = 18;
const LIGHTS_Y = COUNTER_TOP_Y - 30;
const TECH = { shirt: 0x2f3b4c, pants: 0x3c3a38, head: 'hair', accent: 0x000000, top: 'tee' };
const TECH_BESIDE = 56;
const JOBS = 5;
const ON_COUNTER = COUNTER_TOP_Y + 4;

/**
 * The phone shop: a stand of phones with blinking status lights, a laptop
 * for IMEI checks, shelves of cases, and in a wide shop a technician at his
 * repair mat moving between screwdriver, soldering, heat gun, a lit phone
 * and the telephone.
 */
export class PhoneScene extends StepShopScene {
  readonly props: PhoneProps;
  readonly kr: number;
  readonly standX: number;
  readonly laptopX: number;
  readonly shelfX: number;
  /** The technician and his mat, only in a two-half shop. */
  readonly tech: Rig | null = null;
  readonly matX: number | null = null;
  job = 0;
  jobLeft = 0;
  private readonly lights = new Graphics();

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = phoneProps(this.art));
    const { back, front } = init;
    this.counterFront(COUNTER);
    this.keeper.y = KEEPER_Y;
    this.spotX = this.ix(112);
    this.kx = this.spotX + 84;
    this.kr = this.ix(200);
    this.standX = this.ix(52);
    this.laptopX = this.ix(234);
    this.shelfX = this.ix(150);
    this.prop('phoneStand', front, this.standX, ON_COUNTER, 0.5, 1, 0.8).zIndex = 1149;
    const laptop = this.sprite(props.laptop, front, this.laptopX, ON_COUNTER, 0.5, 1, 0.9);
    laptop.scale.x = -0.9;
    laptop.zIndex = 1149;
    for (let i = 0; i < 3; i++) {
      this.sprite(props.case, back, this.shelfX - 24 + 24 * i, SHOP_FLOOR_Y - 170, 0.5, 1, 0.8);
      this.prop('phoneLit', back, this.shelfX - 24 + 24 * i, SHOP_FLOOR_Y - 122, 0.5, 1, 0.8);
    }
    this.lights.zIndex = 1152;
    front.addChild(this.lights);
    this.owned.push(this.lights);
    if (this.halves === 2) {
      const matX = (this.matX = this.ix(120, 1));
      this.prop('repairMat', front, matX, ON_COUNTER, 0.5, 1, 0.85).zIndex = 1149;
      const tech = (this.tech = this.rig(TECH, front, matX + TECH_BESIDE, KEEPER_Y));
      tech.zIndex = 1130;
      tech.scale.x = -RIG_SCALE;
      this.jobLeft = this.nextJobIn();
    }
    this.acts = phoneActs(this);
  }

  private nextJobIn(): number {
    return 6 + 4 * this.rand();
  }

  override update(frame: ShopFrame): boolean {
    this.lights.clear();
    if (frame.live) {
      for (let i = 0; i < 3; i++) {
        const on = Math.sin(3 * frame.t + 2.1 * i) > 0;
        this.lights.circle(this.standX - LIGHT_GAP + LIGHT_GAP * i, LIGHTS_Y, 2.2).fill(on ? GREEN : RED);
      }
    }
    this.updateTech(frame);
    return super.update(frame);
  }

  private updateTech(frame: ShopFrame): void {
    const tech = this.tech;
    if (!tech || this.matX === null) return;
    tech.visible = frame.live;
    if (!frame.live) return;
    this.jobLeft -= frame.dt;
    if (this.jobLeft <= 0) {
      this.job = (this.job + 1 + Math.floor(4 * this.rand())) % JOBS;
      this.jobLeft = this.nextJobIn();
    }
    const { t } = frame;
    const mat = this.matX;
    const fx = this.lights;
    tech.setMood('calm');
    switch (this.job) {
      case 0:
        tech.pose('work', t, 'wrap');
        tech.hold(this.art.sceneProp('screwdriver'), 0.8);
        tech.reach(mat + 8, ON_COUNTER - 8 + 2 * Math.sin(10 * t));
        break;
      case 1:
        tech.pose('stand', t);
        tech.hold(this.art.sceneProp('phoneLit'), 0.5);
        tech.reach(tech.x - 16, tech.y - 100);
        tech.lookAt(tech.x - 16, tech.y - 100);
        tech.setMood('happy');
        break;
      case 2: {
        tech.pose('work', t, 'place');
        tech.hold(this.props.iron, 0.8);
        const tip = tech.reach(mat + 10, ON_COUNTER - 10);
        for (let i = 0; i < 3; i++) {
          const k = (0.7 * t + i / 3) % 1;
          fx.circle(tip.x - 10 + 3 * Math.sin(6 * k + i), tip.y - 6 - 30 * k, 2 + 3 * k).fill({ color: 0xd8d2c8, alpha: 0.5 * (1 - k) });
        }
        break;
      }
      case 3: {
        tech.pose('work', t, 'offer');
        tech.hold(this.props.heatGun, 0.8);
        const nozzle = tech.reach(mat + 14, ON_COUNTER - 22);
        if (Math.sin(40 * t) > 0) fx.circle(nozzle.x - 14, nozzle.y + 6, 3).fill({ color: 0xffb060, alpha: 0.6 });
        break;
      }
      default:
        tech.pose('phone', t);
        tech.hold(this.art.phone(), 0.6);
        tech.setMood('happy', talkFlap(t, 4));
    }
  }
}
