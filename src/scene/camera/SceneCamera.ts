/** The camera's state; x and the target are the view's left edge in world px. */
export interface CameraState {
  x: number;
  target: number;
  /** World px per second of the fling. */
  velocity: number;
  dragging: boolean;
  /** Last pointer position, screen px. */
  lastPointer: number;
  lastPointerY: number;
  /** Time of the last pointer event, ms. */
  lastTime: number;
  /** |dx| + |dy| of the current or last drag, world px. */
  moved: number;
  /** The locked drag direction. */
  axis: '' | 'x' | 'y';
  /** Pointer position at the press, screen px. */
  startX: number;
  startY: number;
  /** Vertical offset, 0..`MAX_Y`. */
  y: number;
  targetY: number;
}

/** How far the camera can look down: the world's full height less the screen's. */
export const MAX_Y = 158;
/** Touches this close to the window's sides belong to the system's back gestures. */
export const EDGE_ZONE = 28;
/** Screen px a pointer may wander before the drag picks its axis, and a tap may move at most. */
export const TAP_SLOP = 12;
/** A drag is vertical when it went this many times farther up or down than sideways. */
export const AXIS_BIAS = 1.2;
/** World px a drag must cover before it pans. */
const PAN_START = 10;
/** Shortest time between pointer moves that a fling speed is measured over, s. */
const MIN_MOVE_GAP = 0.008;
const FLING_KEEP = 0.6;
const FLING_STOP = 5;
const FLING_DECAY = 4.2;
const EASE_X = 16;
const EASE_Y = 14;
/** Past the reach the street still shows this much more. */
const REACH_SLACK = 200;

/**
 * The horizontal camera the player drags along the street, with a small
 * vertical look-down. Pointer positions are screen px; the camera works in
 * world px through `scale` (screen px per world px).
 */
export class SceneCamera {
  readonly state: CameraState = {
    x: 0,
    target: 0,
    velocity: 0,
    dragging: false,
    lastPointer: 0,
    lastPointerY: 0,
    lastTime: 0,
    moved: 0,
    axis: '',
    startX: 0,
    startY: 0,
    y: 70,
    targetY: 70,
  };
  scale = 1;
  viewW = 1080;
  /** Time of the last drag event, ms. */
  lastDragAt = 0;
  private readonly reach: () => number;

  /** `reach` gives the world's reach, the farthest x the street is open to. */
  constructor(reach: () => number) {
    this.reach = reach;
  }

  clampX(x: number): number {
    return Math.min(Math.max(x, 0), Math.max(0, this.reach() - this.viewW + REACH_SLACK));
  }

  /** Clamps the target; a fling that ran into the end stops. */
  clampTarget(): void {
    const clamped = this.clampX(this.state.target);
    if (clamped !== this.state.target) {
      this.state.target = clamped;
      this.state.velocity = 0;
    }
  }

  clamp(): void {
    this.state.x = this.clampX(this.state.x);
    this.clampTarget();
  }

  focusOn(x: number): void {
    this.state.x = this.clampX(x - this.viewW / 2);
    this.state.target = this.state.x;
    this.state.velocity = 0;
  }

  glideTo(x: number): void {
    this.state.target = x - this.viewW / 2;
    this.state.velocity = 0;
    this.clampTarget();
  }

  /** The current or last drag stayed within a tap's slop on screen. */
  wasTap(): boolean {
    return this.state.moved * this.scale < TAP_SLOP;
  }

  /** A press at screen (x, y); false when it is ignored. */
  press(x: number, y: number, now: number, windowWidth: number, touch: boolean): boolean {
    if (touch && (x < EDGE_ZONE || x > windowWidth - EDGE_ZONE)) return false;
    const c = this.state;
    c.dragging = true;
    c.axis = '';
    c.startX = c.lastPointer = x;
    c.startY = c.lastPointerY = y;
    this.lastDragAt = c.lastTime = now;
    c.velocity = 0;
    c.moved = 0;
    c.target = c.x;
    return true;
  }

  move(x: number, y: number, now: number): void {
    const c = this.state;
    if (!c.dragging) return;
    let dx = (x - c.lastPointer) / this.scale;
    let dy = (y - c.lastPointerY) / this.scale;
    const sinceLast = (now - c.lastTime) / 1000;
    c.lastPointer = x;
    c.lastPointerY = y;
    c.lastTime = now;
    c.moved += Math.abs(dx) + Math.abs(dy);
    this.lastDragAt = now;
    if (c.axis === '') {
      const far = Math.abs(x - c.startX);
      const down = Math.abs(y - c.startY);
      if (far < TAP_SLOP && down < TAP_SLOP) return;
      c.axis = down > AXIS_BIAS * far ? 'y' : 'x';
    }
    if (c.axis === 'y') dx = 0;
    else dy = 0;
    c.targetY = Math.min(Math.max(c.targetY - dy, 0), MAX_Y);
    if (c.axis === 'y' || c.moved < PAN_START) return;
    const h = Math.max(MIN_MOVE_GAP, sinceLast);
    c.target -= dx;
    c.velocity = FLING_KEEP * c.velocity + (1 - FLING_KEEP) * (-dx / h);
    this.clampTarget();
  }

  release(): void {
    this.state.dragging = false;
  }

  /** A released drag keeps gliding and slows down. */
  fling(dt: number): void {
    const c = this.state;
    if (c.dragging) return;
    if (Math.abs(c.velocity) > FLING_STOP) {
      c.target += c.velocity * dt;
      c.velocity *= Math.exp(-FLING_DECAY * dt);
      this.clampTarget();
    } else {
      c.velocity = 0;
    }
  }

  /** Moves x toward the target. */
  easeX(dt: number): void {
    this.state.x += (this.state.target - this.state.x) * Math.min(1, EASE_X * dt);
  }

  easeY(dt: number): void {
    this.state.y += (this.state.targetY - this.state.y) * Math.min(1, EASE_Y * dt);
  }

  /** Eases x toward a goal with the factor k (intro and home glides). */
  easeToward(goal: number, k: number): void {
    this.state.x += (goal - this.state.x) * k;
    this.state.velocity = 0;
  }
}
