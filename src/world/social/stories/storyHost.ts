// The world's side of the story director: the narrow host it plays through,
// staging a resident's walk to a door, the story choice card's request and
// answer, the queued story lines, and story money.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import { speak } from '../../talk/speak';
import type { StoryBeat, StoryOption } from '../story';
import { authoredStories } from './authoredStories';
import { StoryDirector, type StoryHome, type StoryHost } from './StoryDirector';

declare module '../../Sim' {
  interface Sim {
    /** The host record the story director plays through. */
    readonly storyHost: StoryHost;
    /** Sends the resident walking from off screen to the home's door; the person's id, or null. */
    stageVisit(rid: number, homeKey: string): number | null;
    /** Puts a story's choice on the card; false while one is up or a crash, raid, liquidation or ceremony runs. */
    offerChoice(story: string, beat: StoryBeat, options: StoryOption[]): boolean;
    /** The player's answer to the story choice card. */
    resolveStoryChoice(optionId: string): void;
    /** Story money: a cost takes at most the cash on hand; a receipt floats over the hero. */
    addCoins(amount: number, text: string): void;
  }
}

/** The speech key of story lines. */
const STORY_SAY_KEY = 'story';
const SAY_SECS = { max: 4.5, base: 1.8, perChar: 0.05 };
const EARNED_RISE = 200;

function streetHomes(sim: Sim): StoryHome[] {
  return sim
    .houses(-Infinity, Infinity)
    .filter((h) => !h.vacant)
    .map((h) => ({ key: h.key, door: h.homeDoor ?? h.door, shop: h.shop.id }));
}

function busy(sim: Sim): boolean {
  return Boolean(sim.crash || sim.raid || sim.liquidation || sim.ceremony);
}

function hostOf(sim: Sim): StoryHost {
  return {
    get day() {
      return sim.day;
    },
    get hour() {
      return sim.hour;
    },
    get closeHour() {
      return sim.config.dayEndHour;
    },
    get viewLeft() {
      return sim.viewLeft;
    },
    get viewRight() {
      return sim.viewRight;
    },
    get social() {
      return sim.soc;
    },
    get residents() {
      return sim.residents;
    },
    get baseKin() {
      return sim.baseKin;
    },
    resident: (id) => sim.resident(id),
    streetHomes: () => streetHomes(sim),
    stageCustomer: (rid) => sim.stageCustomer(rid),
    stageVisit: (rid, homeKey) => sim.stageVisit(rid, homeKey),
    personInfo: (personId) => {
      const p = sim.personById(personId);
      return p && p.state !== 'gone' ? { x: p.x, state: p.state } : null;
    },
    speak: (who, text, delay) => {
      sim.storySay.push({ at: sim.elapsed + delay, who, text });
    },
    addCoins: (amount, text) => sim.addCoins(amount, text),
    offerChoice: (story, beat, options) => sim.offerChoice(story, beat, options),
    hint: (text) => sim.emit('game', 'storyHint', 0, { text }),
    event: (name, data) => sim.emit('game', name, 0, data),
    rand: () => sim.rand(),
  };
}

const hosts = new WeakMap<Sim, StoryHost>();

simMethods({
  get storyHost(): StoryHost {
    let host = hosts.get(this);
    if (!host) {
      host = hostOf(this);
      hosts.set(this, host);
    }
    return host;
  },

  get director(): StoryDirector {
    if (!this.storyDir || this.storyDir.state !== this.story) {
      this.storyDir = new StoryDirector(this.storyHost, this.story, authoredStories);
    }
    return this.storyDir;
  },

  stageVisit(rid: number, homeKey: string): number | null {
    const resident = this.resident(rid);
    const house = this.houseByKey(homeKey);
    if (!resident || !house || this.people.some((p) => p.rid === rid && p.state !== 'gone')) return null;
    const door = house.homeDoor ?? house.door;
    const def = this.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
    const p = this.spawnPerson('resident', def, this.lookFor(def), 'bo', this.rand() < 0.5, door, door);
    if (!p) return null;
    this.applyResident(p, resident);
    p.doorX = door;
    p.stopX = door;
    return p.id;
  },

  offerChoice(story: string, beat: StoryBeat, options: StoryOption[]): boolean {
    if (this.storyChoice || busy(this)) return false;
    this.storyChoice = { story, beat, options };
    return true;
  },

  resolveStoryChoice(optionId: string): void {
    const choice = this.storyChoice;
    if (!choice) return;
    this.storyChoice = null;
    this.director.choose(choice.story, choice.beat.id, optionId);
    this.emit('game', 'storyChoice', 0, { story: choice.story, beat: choice.beat.id, option: optionId });
  },

  addCoins(amount: number, text: string): void {
    const sum = amount < 0 ? Math.max(amount, -Math.max(0, this.coins)) : amount;
    if (sum === 0) return;
    if (sum < 0) {
      this.spend('story', text, -sum);
      return;
    }
    this.receive('story', text, sum);
    this.emit('money', 'earned', -1, { amount: sum, tip: 0, x: this.hero.x, y: this.hero.y - EARNED_RISE, slotIndex: -1 });
  },

  flushStorySay(): void {
    if (this.storySay.length === 0) return;
    // Asked every step while lines wait for their time: the queue is split only once one is due.
    if (!this.storySay.some((line) => line.at <= this.elapsed)) return;
    const due = this.storySay.filter((line) => line.at <= this.elapsed);
    this.storySay = this.storySay.filter((line) => line.at > this.elapsed);
    for (const line of due) {
      const who = line.who === 'hero' ? this.hero : this.personById(line.who);
      if (!who || ('state' in who && who.state === 'gone')) continue;
      const secs = Math.min(SAY_SECS.max, SAY_SECS.base + SAY_SECS.perChar * line.text.length);
      speak(who, line.text, STORY_SAY_KEY, secs);
    }
  },
});
