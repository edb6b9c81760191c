// The camera's target while the opening tutorial runs, and skipping it: the
// tutorial's own steps are the social life's; skipping settles at once what
// they would have settled and starts the morning at the stand.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** The camera's x during the opening tutorial. */
    introFocus(): number;
    /** Ends the opening tutorial at once. */
    skipIntro(): void;
    /** The returning player's lucky money, floated at (x, y). */
    giveIntroLixi(x?: number, y?: number): void;
    /** The first meeting with the building owner. */
    meetTu(): void;
    /** A returning player hears of the investor. */
    hearOfTavin(): void;
  }
}

simMethods({
  introFocus(): number {
    const intro = this.intro;
    const standX = this.config.standX;
    if (!intro) return this.homeSpot().x;
    if (intro.step === 0) return this.hero.x;
    if (intro.step === 3) {
      const truck = intro.truck === null ? undefined : this.vehicleById(intro.truck);
      return truck ? (truck.x + standX) / 2 : standX;
    }
    if (intro.step === 4 && !this.booth.placed) return (this.booth.x + standX) / 2;
    return standX;
  },

  skipIntro(): void {
    const intro = this.intro;
    if (!intro) return;
    this.giveIntroLixi();
    this.meetTu();
    if (intro.again) this.hearOfTavin();
    const truck = intro.truck === null ? undefined : this.vehicleById(intro.truck);
    const gone = new Set([intro.tu, ...intro.porters, ...(truck ? [truck.riderId] : [])]);
    for (const person of this.people) if (gone.has(person.id)) person.state = 'gone';
    if (truck) truck.state = 'gone';
    this.booth = { placed: true, x: this.config.standX, y: this.config.stallY };
    this.introTable = false;
    this.intro = null;
    const home = this.homeSpot();
    Object.assign(this.hero, { x: home.x, y: home.y, dir: -1, pose: 'idle', task: null, work: null, atSlot: null });
    this.beginPrep();
  },
});
