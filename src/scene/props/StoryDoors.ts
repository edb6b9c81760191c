import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { House, Sim } from '../../world';
import { propTexts } from '../texts';
import { keyIcon } from './propPictures';
import { tapIcon } from './tapIcon';

const ICON_UP = 190;
const SWAY = 0.15;
const SWAY_MS = 300;
const PULSE = 1.4;
const PULSE_BY = 0.05;
const PULSE_MS = 500;

/** What a tapped story door asks of the scene: open that house's interior. */
export type OpenDoor = (houseKey: string) => void;

/** A key icon over the door of every house whose story can be looked into. */
export class StoryDoors {
  readonly icons = new Map<string, Container>();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly layer: Container;
  private readonly open: OpenDoor;

  constructor(art: ArtBaker, sim: Sim, layer: Container, open: OpenDoor) {
    this.art = art;
    this.sim = sim;
    this.layer = layer;
    this.open = open;
  }

  update(now: number): void {
    const keys = Object.keys(this.sim.story.doors);
    const houses = keys.length > 0 ? this.housesByKey() : new Map<string, House>();
    for (const key of keys) {
      const house = houses.get(key);
      if (!house) continue;
      let icon = this.icons.get(key);
      if (!icon) {
        icon = tapIcon(keyIcon(this.art), propTexts.doorLabel, () => this.open(key));
        this.layer.addChild(icon);
        this.icons.set(key, icon);
      }
      icon.position.set(house.homeDoor ?? house.door, this.sim.config.facadeY - ICON_UP);
      icon.rotation = SWAY * Math.sin(now / SWAY_MS);
      icon.scale.set(PULSE + PULSE_BY * Math.sin(now / PULSE_MS));
    }
    for (const [key, icon] of this.icons) {
      if (houses.has(key) && keys.includes(key)) continue;
      icon.destroy({ children: true });
      this.icons.delete(key);
    }
  }

  private housesByKey(): Map<string, House> {
    return new Map(this.sim.houses(-Infinity, this.sim.reachX).map((house) => [house.key, house]));
  }
}
