import { Sprite, type Container, type Texture } from 'pixi.js';
import { canvasTexture } from '../../art';
import type { SceneCamera } from './SceneCamera';

const HOLD_EASE = 2.2;
const GLIDE_BACK = 1.8;
const FADE_RATE = 2.4;
const NEAR_VIEW = 250;
const SHOWN = 0.02;
const JUMP_BELOW = 0.05;
const FOLLOW = 4;
const SPOT_UP = 130;
const GRADIENT = 256;
const MIN_HALF_W = 1800;
const MIN_HALF_H = 1400;
const WORLD_FOOT = 2200;
const SPOT_PAD = 300;

/** The dark vignette with a clear middle, made once and stretched over the street. */
function spotTexture(): Texture {
  return canvasTexture(GRADIENT, GRADIENT, 1, (ctx) => {
    const c = GRADIENT / 2;
    const gradient = ctx.createRadialGradient(c, c, 0, c, c, c);
    gradient.addColorStop(0, 'rgba(28,18,10,0)');
    gradient.addColorStop(0.13, 'rgba(28,18,10,0)');
    gradient.addColorStop(0.3, 'rgba(28,18,10,0.34)');
    gradient.addColorStop(1, 'rgba(28,18,10,0.5)');
    ctx.fillStyle = gradient;
    ctx.fillRect(0, 0, GRADIENT, GRADIENT);
  });
}

/**
 * The staged investor visit: the camera is held on the stage (until the
 * player drags) and glides back home when it ends, and a spotlight darkens
 * the street around it.
 */
export class InvestorFocus {
  spotK = 0;
  readonly spotCam = { home: null as number | null, free: false, back: 0, backTo: 0 };
  readonly spot: Sprite;
  private wasOn = false;

  constructor(layer: Container) {
    this.spot = new Sprite(spotTexture());
    this.spot.anchor.set(0.5);
    this.spot.visible = false;
    this.spot.eventMode = 'none';
    layer.addChild(this.spot);
  }

  update(dt: number, camera: SceneCamera, stage: { x: number; y: number } | null): void {
    this.holdCamera(dt, camera, stage);
    this.drawSpot(dt, camera, stage);
  }

  private holdCamera(dt: number, camera: SceneCamera, stage: { x: number; y: number } | null): void {
    const c = camera.state;
    const hold = this.spotCam;
    const k = Math.min(1, HOLD_EASE * dt);
    if (stage && !this.wasOn) {
      hold.home = c.target;
      hold.free = false;
      hold.back = 0;
    }
    if (stage) {
      if (c.dragging) hold.free = true;
      if (!hold.free) {
        c.target += (stage.x - camera.viewW / 2 - c.target) * k;
        c.velocity = 0;
      }
    } else if (this.wasOn) {
      if (!hold.free && !c.dragging && hold.home !== null) {
        hold.back = GLIDE_BACK;
        hold.backTo = hold.home;
      }
      hold.home = null;
    }
    if (!stage && hold.back > 0) {
      if (c.dragging) hold.back = 0;
      else {
        c.target += (hold.backTo - c.target) * k;
        c.velocity = 0;
        hold.back -= dt;
      }
    }
    this.wasOn = stage !== null;
  }

  private drawSpot(dt: number, camera: SceneCamera, stage: { x: number; y: number } | null): void {
    const left = camera.state.x;
    const right = left + camera.viewW;
    const close = stage !== null && stage.x > left - NEAR_VIEW && stage.x < right + NEAR_VIEW;
    this.spotK += ((close ? 1 : 0) - this.spotK) * Math.min(1, FADE_RATE * dt);
    const spot = this.spot;
    spot.visible = this.spotK > SHOWN;
    if (!spot.visible || !stage) return;
    const y = stage.y - SPOT_UP;
    if (this.spotK < JUMP_BELOW) spot.position.set(stage.x, y);
    else {
      const f = Math.min(1, FOLLOW * dt);
      spot.position.set(spot.x + (stage.x - spot.x) * f, spot.y + (y - spot.y) * f);
    }
    const halfW = Math.max(MIN_HALF_W, Math.abs(spot.x - left), Math.abs(spot.x - right));
    const halfH = Math.max(MIN_HALF_H, Math.abs(spot.y), Math.abs(WORLD_FOOT - spot.y));
    spot.width = 2 * halfW + SPOT_PAD;
    spot.height = 2 * halfH + SPOT_PAD;
    spot.alpha = this.spotK;
  }
}
