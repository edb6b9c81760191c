import { Particle, ParticleContainer, Texture } from 'pixi.js';

/**
 * Tinted rectangles drawn as particles of the white texture: cheap for many
 * small moving shapes (rain, sparks). `begin`, one `rect` per shape, `end`.
 */
export class ParticleRects extends ParticleContainer {
  private readonly pool: Particle[] = [];
  private used = 0;
  private shown = 0;

  constructor() {
    super({
      texture: Texture.WHITE,
      dynamicProperties: { position: true, vertex: true, color: true, rotation: true, uvs: false },
    });
  }

  begin(): void {
    this.used = 0;
  }

  rect(x: number, y: number, w: number, h: number, tint: number, alpha = 1, rotation = 0): void {
    let particle = this.pool[this.used];
    if (!particle) {
      particle = new Particle({ texture: Texture.WHITE });
      this.pool.push(particle);
    }
    particle.x = x;
    particle.y = y;
    particle.scaleX = w;
    particle.scaleY = h;
    particle.tint = tint;
    particle.alpha = alpha;
    particle.rotation = rotation;
    this.used++;
  }

  end(): void {
    if (this.used > this.shown) this.addParticle(...this.pool.slice(this.shown, this.used));
    else if (this.used < this.shown) this.removeParticles(this.used, this.shown);
    this.shown = this.used;
    this.visible = this.used > 0;
  }
}
