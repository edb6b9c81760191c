// The six weather and time-of-day acts the sticky-rice and rice stalls
// play besides their own: fanning with the conical hat, wiping the brow,
// the noon doze, counting change, a phone order and the rain.

import { countNotes, dozeOff, fanInHeat, holdProps, palmInRain, pickLine, resetPose, wipeBrow } from '../kit';
import { makeActs } from '../registry';
import type { Act, ActRow } from '../types';

/** Each kind's own lines for the shared acts. */
export interface WeatherLines {
  hot: readonly string[];
  wake: readonly string[];
  cash: readonly string[];
  phone: readonly string[];
  rain: readonly string[];
}

const HAT_SCALE = 0.45;

const rows = (lines: WeatherLines): ActRow[] => [
  { id: 'hatfan', name: 'Cởi nón lá quạt phành phạch', dur: 4.4, hours: [11, 16], weather: 'dry', lines: lines.hot },
  { id: 'sweat', name: 'Lau mồ hôi trán', dur: 3.8, hours: [10, 17], weather: 'dry' },
  { id: 'nap', name: 'Trưa vắng khách, đứng ngủ gật', dur: 6, hours: [12, 15], lines: lines.wake },
  { id: 'cash', name: 'Đếm tiền lẻ thối khách', dur: 4.4, lines: lines.cash },
  { id: 'phone', name: 'Nghe điện thoại khách đặt', dur: 4.6, lines: lines.phone },
  { id: 'rainwatch', name: 'Chìa tay hứng mưa, ngó trời', dur: 4.2, weather: 'rain', lines: lines.rain },
];

/** The six shared acts under a kind, with its lines. */
export function weatherActs(kind: string, lines: WeatherLines): Act[] {
  return makeActs(kind, rows(lines), {
    hatfan: (c, row) => fanInHeat(c, c.art.hatFan(), HAT_SCALE, row.lines!),
    sweat: (c) => wipeBrow(c, 1),
    nap: (c, row) => dozeOff(c, row.lines!),
    cash: (c, row) => countNotes(c, row.lines!),
    phone(c, row) {
      resetPose(c, 'phone');
      holdProps(c, c.art.phone(), 0.6);
      c.rig.setMood('happy', Math.sin(9 * c.t) > 0);
      if (c.k > 0.2) c.say(pickLine(c, row.lines!));
    },
    rainwatch: (c, row) => palmInRain(c, row.lines!),
  });
}
