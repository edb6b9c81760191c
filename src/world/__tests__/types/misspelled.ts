// Lines the records must refuse: a field, a kind or a state that nobody
// declares. Each is marked as an expected error, so the file compiles only
// while every one of them still fails (typedRecords.test.ts checks it).

import type { Person, Sim, Vehicle, Worker } from '../../index';

declare const sim: Sim;
declare const p: Person;
declare const v: Vehicle;
declare const w: Worker;

// @ts-expect-error: a misspelled person field
p.patiense = 3;
// @ts-expect-error: a misspelled hero field
sim.hero.sayTimr = 1;
// @ts-expect-error: a person kind nobody has
p.kind = 'polise';
// @ts-expect-error: a person state nobody declares
p.state = 'walkng';
// @ts-expect-error: an idle action nobody declares
p.action = 'dance';
// @ts-expect-error: a misspelled worker field
w.shfit = 'working';
// @ts-expect-error: a shift that does not exist
w.shift = 'lunch';
// @ts-expect-error: a misspelled vehicle field
v.sirenOn = true;
// @ts-expect-error: a misspelled world field
sim.noodel = null;
// @ts-expect-error: a weather kind nobody has
sim.weather.kind = 'mua';
// @ts-expect-error: a record takes only its own fields
sim.crashClaims.push({ due: 1, driver: 'Tí', amount: 50, paid: true });
// @ts-expect-error: a person is made of a kind the street knows
sim.newPerson('polise', null, p.look, 0, 0, 1);
