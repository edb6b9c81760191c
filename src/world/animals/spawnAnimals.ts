// Cats and stray dogs roaming the sidewalk, and rats coming up from the drains.

import type { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { catBreeds, dogBreeds, petLook } from '../population/followers';
import { pick } from '../core/pick';
import { inView, viewCentre } from '../core/view';

declare module '../Sim' {
  interface Sim {
    spawnCat(): void;
    spawnRat(): void;
  }
}

const RAT_COAT = 0x7d7670;
const DRAINS = [236, 760];
const DRAIN_BLOCKS = 5;
const IN_VIEW = 60;

simMethods({
  spawnCat(): void {
    const roaming = this.people.filter(
      (p) => p.state !== 'gone' && (p.species === 'cat' || (p.species === 'dog' && p.followId === null)),
    ).length;
    if (roaming >= 1 + this.lively.effective) return;
    const species = this.rand() < 0.45 ? 'dog' : 'cat';
    const breed = pick(this, species === 'dog' ? dogBreeds : catBreeds);
    const side = this.rand() < 0.5 ? -1 : 1;
    const y = this.config.walkY - (species === 'dog' ? 20 : 70) + this.rand() * 40;
    const x = this.offscreenX(side, viewCentre(this));
    const a = this.newPerson('animal', null, petLook(breed), x, y, side === 1 ? -1 : 1, { species, breed });
    a.wait = 3 + this.rand() * 6;
    a.roam = 25 + this.rand() * 40;
    a.goal = a.x + a.dir * (300 + this.rand() * 500);
    this.people.push(a);
  },

  spawnRat(): void {
    const cfg = this.config;
    const first = Math.floor((this.viewLeft - cfg.crossWidth) / 1024);
    const drains: number[] = [];
    for (let b = first; b < first + DRAIN_BLOCKS; b++) {
      for (const dx of DRAINS) {
        const x = cfg.crossWidth + b * 1024 + dx;
        if (inView(this, x, -IN_VIEW)) drains.push(x);
      }
    }
    if (drains.length === 0) return;
    const x = pick(this, drains);
    const dir = this.rand() < 0.5 ? -1 : 1;
    const coat = { shirt: RAT_COAT, pants: RAT_COAT, head: 'hair', accent: RAT_COAT, top: 'tee' };
    const rat = this.newPerson('animal', null, coat, x, cfg.curbY - 6, dir, { species: 'rat' });
    rat.state = 'exiting';
    rat.fade = 0;
    rat.goal = x + dir * (180 + this.rand() * 260);
    this.people.push(rat);
  },
});
