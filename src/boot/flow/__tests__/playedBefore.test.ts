// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { CERT_KEY } from '../../../books/courses';
import { flowKeys } from '../flowTexts';
import { playedBefore } from '../playedBefore';

const certificate = JSON.stringify({ name: 'Bé Na', remark: 'Giỏi\nChăm', date: '1/10/2026', until: 0 });
const page = window as { __noPrologue?: boolean };

afterEach(() => {
  localStorage.clear();
  delete page.__noPrologue;
});

describe('played before', () => {
  it.each([
    ['nothing on the device', null, null, false, false],
    ['the prologue marked done', '1', null, false, true],
    ['the prologue marked otherwise', '0', null, false, false],
    ['a certificate held', null, certificate, false, true],
    ['a broken certificate record', null, '{"name":1}', false, false],
    ['the page leaving the prologue out', null, null, true, true],
  ])('with %s', (_case, done, cert, noPrologue, expected) => {
    if (done !== null) localStorage.setItem(flowKeys.prologueDone, done);
    if (cert !== null) localStorage.setItem(CERT_KEY, cert);
    if (noPrologue) page.__noPrologue = true;
    expect(playedBefore()).toBe(expected);
  });
});
