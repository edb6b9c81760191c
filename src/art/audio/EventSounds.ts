// What the world's announcements sound like: coins for money, a tear for a
// ticket sold, chimes for quests and new stalls, the lottery draw, the
// delivery bell, horns and the bus at its stop.

import type { GameEvent } from '../../shared';
import type { OneShots } from './OneShots';
import type { SoundWorld } from './soundWorld';
import type { StereoField } from './StereoField';

const COIN_DELAY = 0.07;
const QUEST_CHIME = { notes: [72, 76, 79, 84], spacing: 0.11 };
const BUILT_CHIME = { notes: [67, 72, 76, 79, 84], spacing: 0.08 };
const WINNER_CHIME = { notes: [79, 84, 88, 91], spacing: 0.07 };
const EXPIRED_TEARS = { first: 0.8, second: 0.6, gap: 0.14 };
const DELIVERY_BELL = { hz: 1568, strikes: 2 };
const CITY_BUS = 'xebuyt';
const CENTRE = 0;

export class EventSounds {
  /** x of the last money event: where the next ticket tear is heard. */
  lastX = 540;

  play(event: GameEvent, world: SoundWorld, field: StereoField, shots: OneShots, t: number): void {
    const data = event.data;
    const x = typeof data.x === 'number' ? data.x : this.lastX;
    switch (`${event.subject}/${event.verb}`) {
      case 'money/earned':
        this.lastX = x;
        shots.coin(t + COIN_DELAY, field.panFor(x), field.distGain(x), data.lixi === true);
        break;
      case 'goods/sold':
        shots.tear(t, field.panFor(this.lastX), field.distGain(this.lastX));
        break;
      case 'quest/done':
        shots.chime(t, QUEST_CHIME.notes, QUEST_CHIME.spacing);
        break;
      case 'stall/built':
      case 'stall/upgraded':
      case 'goods/upgraded':
        shots.chime(t, BUILT_CHIME.notes, BUILT_CHIME.spacing);
        break;
      case 'goods/drawn':
        shots.lotteryDraw(t, typeof data.wins === 'number' && data.wins > 0);
        break;
      case 'goods/winner':
        shots.chime(t, WINNER_CHIME.notes, WINNER_CHIME.spacing);
        break;
      case 'goods/expired':
        shots.tear(t, CENTRE, EXPIRED_TEARS.first);
        shots.tear(t + EXPIRED_TEARS.gap, CENTRE, EXPIRED_TEARS.second);
        break;
      case 'goods/arrived':
        shots.bell(t, field.panFor(x), field.distGain(x), DELIVERY_BELL.hz, DELIVERY_BELL.strikes);
        break;
      case 'vehicle/honk':
        shots.horn(t, field.panFor(x), field.distGain(x));
        break;
      case 'vehicle/parked': {
        const bus = world.vehicles.find((v) => String(v.id) === event.id && v.defId === CITY_BUS);
        if (bus) shots.busStop(t, field.panFor(bus.x), field.distGain(bus.x));
        break;
      }
    }
  }
}
