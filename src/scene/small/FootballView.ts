import { Container, Graphics, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Sim } from '../../world';

const BALL_SCALE = 0.62;
const BALL_UP = 10;
const SHADOW_FADE = 260;
const SHADOW_MIN = 0.35;
const POST_DX = 230;
const POST_DY = 36;
/** The ball taken away by a grown-up. */
const TAKEN = -2;

/** A street football match: the ball with its shadow, and slippers for goal posts once play starts. */
export class FootballView {
  private readonly ball: Sprite;
  private readonly shadow = new Graphics().ellipse(0, 0, 16, 5).fill({ color: 0x3a2c20, alpha: 0.25 });
  private readonly posts: Sprite[];
  private readonly sim: Sim;

  constructor(sim: Sim, art: ArtBaker, depth: Container) {
    this.sim = sim;
    this.ball = new Sprite(art.football());
    this.ball.anchor.set(0.5);
    this.ball.scale.set(BALL_SCALE);
    this.posts = [0, 1, 2, 3].map((i) => {
      const slipper = new Sprite(art.slipper(i % 2 === 0 ? 0xd9544d : 0x3f7fb5));
      slipper.anchor.set(0.5);
      return slipper;
    });
    depth.addChild(this.shadow, this.ball, ...this.posts);
    this.update();
  }

  update(): void {
    const match = this.sim.football;
    const ball = match?.ball;
    const shown = Boolean(ball) && ball?.held !== TAKEN;
    this.ball.visible = this.shadow.visible = shown;
    if (ball && shown) {
      this.ball.position.set(ball.x, ball.y - BALL_UP - ball.z);
      this.ball.rotation = ball.spin;
      this.ball.zIndex = ball.y + 1;
      this.shadow.position.set(ball.x, ball.y);
      this.shadow.scale.set(Math.max(SHADOW_MIN, 1 - ball.z / SHADOW_FADE));
      this.shadow.zIndex = ball.y;
    }
    const playing = match !== null && match.phase !== 'gather';
    this.posts.forEach((post, i) => {
      post.visible = playing;
      if (!match || !playing) return;
      post.position.set(match.x0 + (i < 2 ? -POST_DX : POST_DX), match.y0 + (i % 2 === 0 ? -POST_DY : POST_DY));
      post.zIndex = post.y;
    });
  }
}
