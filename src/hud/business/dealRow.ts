import { Container, Graphics, Sprite, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, nineSliceBox } from '../../art';
import type { Resident } from '../../content';
import type { DealTarget } from '../../world';
import type { Hud } from '../frame';
import { uiColours, uiText } from '../../ui';
import { fitWidth } from '../panels';
import { businessTexts as T } from './texts';

/** The deal people row is this high; the menu grows by `DEAL_ROW_SHIFT` to make room for it. */
export const DEAL_ROW_SHIFT = 118;

const ROW_W = 792;
const ROW_H = 110;
const PITCH = 98;
const FIRST_X = 52;
const INTRO_GAP = 30;
const DISC_R = 29;
const DISC_Y = 36;
const PICK_REACH = 46;
const MOST_INTRODUCERS = 3;
const KNOWN_CLUES = 2;
const FACE_DISC = 0xf3e6cf;
const UNKNOWN_DISC = 0xe3d9c6;
const RING_OK = 0x4e8b46;
const RING_SHORT = 0xd9544d;
const RING_GOLD = 0xe0a82e;
const RING_GREY = 0xb8a888;
const ROLE_GOLD = 0xb07d10;
const ROLE_GREY = 0x9d9384;
const CONTACTED = 0x4e8b46;

interface RowPerson {
  rid: number;
  face: boolean;
  ring: number;
  ringWidth: number;
  role: string;
  roleColour: number;
  introducer: boolean;
}

/** How the row addresses a person: bà or ông for elders, chị or anh for everyone else. */
export function rowAddress(resident: Pick<Resident, 'age' | 'female' | 'name'>): string {
  const word = resident.age === 'elder' ? (resident.female ? 'bà' : 'ông') : resident.female ? 'chị' : 'anh';
  return `${word} ${resident.name}`;
}

/** The people the row shows: the gate's deal people, then up to three introducers by tier. */
export function rowPeople(hud: Hud, target: DealTarget): RowPerson[] {
  const sim = hud.sim;
  const gate = sim.dealGate(target);
  const people: RowPerson[] = gate.people.map((p) => {
    const known = p.clue >= KNOWN_CLUES;
    return {
      rid: p.rid,
      face: known,
      ring: known && p.tier >= p.need ? RING_OK : RING_SHORT,
      ringWidth: 5.5,
      role: p.role === 'owner' ? T.owner : T.partner,
      roleColour: uiColours.ink,
      introducer: false,
    };
  });
  const taken = new Set(people.map((p) => p.rid));
  const leads = [...sim.dealLeads(target).values()]
    .flat()
    .map((lead) => lead.rid)
    .filter((rid, i, all) => !taken.has(rid) && all.indexOf(rid) === i)
    .sort((a, b) => sim.soc.tier(b) - sim.soc.tier(a))
    .slice(0, MOST_INTRODUCERS);
  for (const rid of leads) {
    const tier = sim.soc.tier(rid);
    const close = tier >= 2;
    people.push({
      rid,
      face: tier >= 1,
      ring: close ? RING_GOLD : RING_GREY,
      ringWidth: close ? 5.5 : 3.5,
      role: T.introducer,
      roleColour: close ? ROLE_GOLD : ROLE_GREY,
      introducer: true,
    });
  }
  return people;
}

function personDisc(hud: Hud, person: RowPerson, resident: Resident | null, contacted: boolean): Container {
  const disc = new Container();
  disc.addChild(new Graphics().circle(0, 0, DISC_R).fill(person.face ? FACE_DISC : UNKNOWN_DISC));
  if (person.face && resident) {
    const head = new Sprite(hud.art.head(resident.hair, resident.shirt));
    head.anchor.set(0.5);
    head.scale.set((2 * DISC_R * 0.55) / 64);
    head.y = 0.24 * DISC_R;
    const clip = new Graphics().circle(0, 0, DISC_R).fill(0xffffff);
    head.mask = clip;
    disc.addChild(clip, head);
  } else {
    const mark = bakedText('?', uiText(30, '700', ROLE_GREY));
    mark.anchor.set(0.5);
    disc.addChild(mark);
  }
  disc.addChild(new Graphics().circle(0, 0, DISC_R).stroke({ width: person.ringWidth, color: person.ring }));
  if (contacted) disc.addChild(new Graphics().circle(22, -22, 7).fill(CONTACTED).stroke({ width: 2, color: 0xffffff }));
  return disc;
}

/** The people of a deal in a row: faces once known, rings by readiness, and the way to the Journal. */
export function dealRow(hud: Hud, content: Container, y: number, target: DealTarget): void {
  const sim = hud.sim;
  const row = new Container();
  row.position.set(44, y);
  row.addChild(nineSliceBox(0, 0, ROW_W, ROW_H, 18, 3, uiColours.beige, uiColours.paper));
  const people = rowPeople(hud, target);
  const centres: Array<{ x: number; person: RowPerson }> = [];
  let shift = 0;
  people.forEach((person, k) => {
    if (person.introducer && shift === 0) {
      shift = INTRO_GAP;
      const sepX = FIRST_X + PITCH * k + shift - 64;
      row.addChild(new Graphics().rect(sepX, 14, 2, ROW_H - 28).fill(uiColours.beige));
    }
    const x = FIRST_X + PITCH * k + shift;
    const resident = sim.resident(person.rid);
    const disc = personDisc(hud, person, resident, sim.contactedToday(person.rid).length > 0);
    disc.position.set(x, DISC_Y);
    const name = bakedText(resident ? rowAddress(resident) : '?', uiText(16, '700', uiColours.ink));
    fitWidth(name, 94);
    name.position.set(x - name.width / 2, 67);
    const role = bakedText(person.role, uiText(14, '700', person.roleColour));
    role.position.set(x - role.width / 2, 87);
    row.addChild(disc, name, role);
    centres.push({ x, person });
  });
  row.eventMode = 'static';
  row.cursor = 'pointer';
  row.label = 'ui:Người trong thương vụ';
  row.on('pointertap', (e: FederatedPointerEvent) => {
    e.stopPropagation();
    const at = row.toLocal(e.global).x;
    const picked = centres.find((c) => Math.abs(c.x - at) <= PICK_REACH)?.person;
    if (picked?.face) {
      sim.focusJournal(picked.rid);
      hud.openJournal('people', 'deal');
    } else hud.openJournal('stories', 'deal');
  });
  content.addChild(row);
}
