// The animals' voices and the noodle seller's knocker: a sound whenever one
// of them starts a new line, and now and then a bark or a meow from a quiet
// pet on screen or, at night, dogs barking far off.

import { isDogNight } from './ambience';
import type { OneShots } from './OneShots';
import type { SoundPerson, SoundWorld } from './soundWorld';
import type { StereoField } from './StereoField';

const KNOCKER_KEY = 'noodle.knock';
/** Quieter than this, an animal's line makes no sound. */
const ANIMAL_INAUDIBLE = 0.08;
/** Pets this far past the screen's edge may bark on their own. */
const PET_REACH = 200;
const PET_CHANCE = 0.7;
const FAR_DOG_CHANCE = 0.6;
const ANSWER_CHANCE = 0.5;
const FAR_DOG = { reach: 0.8, gain: 0.28, breed: 'muc' };
const ANSWER = { panRatio: -0.7, gain: 0.18, breed: 'poodle', barks: 2 };

export class PetVoices {
  /** Person id → the line last heard from it. */
  readonly said = new Map<number, string | null>();
  /** Seconds to the next bark or meow of the street's own accord. */
  timer = 8;

  constructor(private readonly random: () => number) {}

  update(dt: number, world: SoundWorld, field: StereoField, shots: OneShots, t: number, hour: number): void {
    this.answerLines(world, field, shots, t);
    this.timer -= dt;
    if (this.timer > 0) return;
    this.timer = 7 + 14 * this.random();
    if (!this.nearPet(world, field, shots, t) && isDogNight(hour) && this.random() < FAR_DOG_CHANCE) this.farDogs(shots, t);
  }

  private answerLines(world: SoundWorld, field: StereoField, shots: OneShots, t: number): void {
    const present = new Set<number>();
    for (const p of world.people) {
      const knocker = p.sayKey === KNOCKER_KEY;
      if (p.state === 'gone' || (p.species === null && !knocker)) continue;
      present.add(p.id);
      if (p.say && p.say !== this.said.get(p.id)) {
        if (knocker) shots.knock(t, field.panFor(p.x), field.distGain(p.x));
        else animalVoice(p, field, shots, t);
      }
      this.said.set(p.id, p.say);
    }
    for (const id of this.said.keys()) if (!present.has(id)) this.said.delete(id);
  }

  /** A quiet dog or cat on screen speaks up; false when none did. */
  private nearPet(world: SoundWorld, field: StereoField, shots: OneShots, t: number): boolean {
    const reach = field.half + PET_REACH;
    const quiet = world.people.filter(
      (p) => (p.species === 'dog' || p.species === 'cat') && p.state !== 'gone' && !p.say && Math.abs(p.x - field.center) <= reach,
    );
    if (quiet.length === 0 || this.random() >= PET_CHANCE) return false;
    const pet = quiet[Math.floor(this.random() * quiet.length)];
    const pan = field.panFor(pet.x);
    const g = field.distGain(pet.x);
    if (pet.species === 'dog') shots.bark(t, pan, 0.55 * g, pet.breed, this.random() < 0.5 ? 1 : 2);
    else shots.meow(t, pan, 0.5 * g, false);
    return true;
  }

  /** A big dog somewhere off the street, and sometimes a small one answering from the other side. */
  private farDogs(shots: OneShots, t: number): void {
    const pan = -FAR_DOG.reach + 2 * FAR_DOG.reach * this.random();
    shots.bark(t, pan, FAR_DOG.gain, FAR_DOG.breed, 2 + Math.floor(3 * this.random()));
    if (this.random() < ANSWER_CHANCE) {
      shots.bark(t + 0.9 + 0.6 * this.random(), ANSWER.panRatio * pan, ANSWER.gain, ANSWER.breed, ANSWER.barks);
    }
  }
}

/** What an animal's new line sounds like, by its species and the line's key. */
function animalVoice(p: SoundPerson, field: StereoField, shots: OneShots, t: number): void {
  const g = field.distGain(p.x);
  if (g < ANIMAL_INAUDIBLE) return;
  const pan = field.panFor(p.x);
  if (p.species === 'rat') shots.squeak(t, pan, g);
  else if (p.sayKey === 'pet.yelp') shots.yelp(t, pan, g, p.breed);
  else if (p.sayKey === 'pet.yelpCat') shots.meow(t, pan, 1.2 * g, true);
  else if (p.sayKey === 'pet.hiss') shots.hiss(t, pan, g);
  else if (p.species === 'cat') shots.meow(t, pan, g, false);
  else if (p.sayKey === 'animal.dog') shots.whine(t, pan, 0.8 * g);
  else if (p.species === 'dog') shots.bark(t, pan, g, p.breed, p.sayKey === 'pet.bark' ? 3 : 2);
}
