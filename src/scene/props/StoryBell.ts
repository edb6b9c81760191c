import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Person, Sim } from '../../world';
import { propTexts } from '../texts';
import { bellIcon } from './propPictures';
import { tapIcon } from './tapIcon';

const BELL_SCALE = 1.5;
const BELL_UP = 330;
const BOB = 6;
const BOB_RATE = 5;
const ROCK = 0.12;
const ROCK_RATE = 9;
const TAP_FLOAT_UP = 420;
const TAP_COLOUR = 0x9a6a1f;
const TAP_SIZE = 30;
const OFFER_CALLING = new Set(['coming', 'call']);

/** What the bell asks of the scene when it is tapped. */
export interface BellHost {
  glideTo(x: number): void;
  float(text: string, x: number, y: number, colour: number, size?: number): void;
}

/**
 * The bell above a neighbour who comes to talk: the story visitor, or
 * failing that the offer visitor on the way or calling.
 */
export class StoryBell {
  bellT = 0;
  bellPid: number | null = null;
  private icon: Container | null = null;
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly layer: Container;
  private readonly host: BellHost;
  private readonly demo: boolean;

  constructor(art: ArtBaker, sim: Sim, layer: Container, host: BellHost, demo: boolean) {
    this.art = art;
    this.sim = sim;
    this.layer = layer;
    this.host = host;
    this.demo = demo;
  }

  update(dt: number): void {
    const visit = this.demo ? null : this.visitor();
    this.bellPid = visit?.person.id ?? null;
    if (!visit) {
      if (this.icon) this.icon.visible = false;
      return;
    }
    this.bellT += dt;
    const icon = this.icon ?? this.makeIcon();
    icon.visible = true;
    icon.position.set(visit.person.x, visit.person.y - BELL_UP + BOB * Math.sin(BOB_RATE * this.bellT));
    icon.rotation = ROCK * Math.sin(ROCK_RATE * this.bellT);
  }

  /** The visitor the bell hangs over, when present, and whether it comes with an offer. */
  private visitor(): { person: Person; offer: boolean } | null {
    const story = this.sim.storyVisit;
    const offer = this.sim.offerVisit;
    const storyId = story?.pid ?? null;
    const id = storyId ?? (offer && OFFER_CALLING.has(offer.phase) ? offer.personId : null);
    if (id === null) return null;
    const person = this.sim.people.find((p) => p.id === id);
    return person && person.state !== 'gone' ? { person, offer: storyId === null } : null;
  }

  private makeIcon(): Container {
    this.icon = tapIcon(bellIcon(this.art), propTexts.bellLabel, () => this.tapped());
    this.icon.scale.set(BELL_SCALE);
    this.layer.addChild(this.icon);
    return this.icon;
  }

  private tapped(): void {
    const visit = this.visitor();
    if (!visit) return;
    const { person } = visit;
    this.host.glideTo(person.x);
    const text = visit.offer ? propTexts.offerComing : propTexts.storyComing;
    this.host.float(text, person.x, person.y - TAP_FLOAT_UP, TAP_COLOUR, TAP_SIZE);
  }
}
