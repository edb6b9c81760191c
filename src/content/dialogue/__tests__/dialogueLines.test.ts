import { describe, expect, it } from 'vitest';
import { dialogueLines } from '../../index';
import { Registry } from '../../Registry';
import type { DialogueLine } from '../../records';
import { fillDialogueLines, laterVariants, registerDialogueLines } from '..';
import { expectedCounts } from './expectedCounts';
import { fixedTexts } from './fixedTexts';
import { placeholderTexts } from './placeholderTexts';

const lineBreakKeys = new Set(['csgt.hold', 'csgt.go', 'csgt.wait']);
const placeholderPattern = /\{([^}]*)\}/g;
// Long enough for the scripted scenes' longest sentences, short enough to stay one bubble.
const maxTextLength = 120;
const maxWords = 26;

const lines = () => dialogueLines.list();
const allTexts = () => lines().flatMap((line) => line.texts.map((text) => ({ id: line.id, text })));

describe('the dialogue catalog', () => {
  it('holds every key in registration order with its number of texts', () => {
    expect(lines().map((line) => [line.id, line.texts.length])).toEqual(expectedCounts);
    expect(dialogueLines.size).toBe(905);
    expect(allTexts()).toHaveLength(2735);
    expect(new Set(lines().map((line) => line.id.split('.')[0])).size).toBe(78);
  });

  it.each(Object.entries(fixedTexts))('%s has its fixed texts word for word', (id, texts) => {
    expect(dialogueLines.get(id).texts).toEqual(expect.arrayContaining([...texts]));
  });

  it('keeps placeholders to the keys and kinds their speakers fill', () => {
    const wrong: string[] = [];
    for (const line of lines()) {
      const [count, kinds] = placeholderTexts[line.id] ?? [0, ''];
      const filled = line.texts.filter((text) => text.match(placeholderPattern));
      if (filled.length !== count) wrong.push(`${line.id}: ${filled.length} texts with placeholders, not ${count}`);
      for (const text of line.texts) {
        for (const [, kind] of text.matchAll(placeholderPattern)) {
          if (!kinds.includes(kind) || kind.length !== 1) wrong.push(`${line.id}: {${kind}} in "${text}"`);
        }
        // A plain spoken line fills only the first listener placeholder.
        if (text.split('{n}').length > 2) wrong.push(`${line.id}: more than one {n} in "${text}"`);
      }
    }
    expect(wrong).toEqual([]);
  });

  it('breaks lines only in the three traffic-police keys, once in each of their texts', () => {
    for (const { id, text } of allTexts()) {
      expect(text.split('\n').length - 1, `${id}: ${JSON.stringify(text)}`).toBe(lineBreakKeys.has(id) ? 1 : 0);
    }
  });

  it('has only clean, distinct texts that fit a speech bubble', () => {
    const wrong: string[] = [];
    for (const line of lines()) {
      if (new Set(line.texts).size !== line.texts.length) wrong.push(`${line.id}: a text repeats`);
      for (const text of line.texts) {
        const words = text.split(/\s+/).length;
        if (text.trim() === '') wrong.push(`${line.id}: empty text`);
        if (text !== text.trim() || / {2}/.test(text)) wrong.push(`${line.id}: stray spaces in "${text}"`);
        if (text !== text.normalize('NFC')) wrong.push(`${line.id}: not precomposed: "${text}"`);
        if (text.length > maxTextLength || words > maxWords) wrong.push(`${line.id}: too long: "${text}"`);
      }
    }
    expect(wrong).toEqual([]);
  });

  it('appends the later variants behind the texts a key was registered with', () => {
    for (const [id, later] of Object.entries(laterVariants)) {
      expect(dialogueLines.get(id).texts.slice(-later.length)).toEqual(later);
    }
  });

  it('refuses a second registration of the same keys', () => {
    expect(() => registerDialogueLines()).toThrow('lời thoại trùng id: hero.shout');
  });
});

describe('fillDialogueLines', () => {
  const fresh = () => new Registry<DialogueLine>('lời thoại');

  it('registers tables in order and appends later variants to registered keys', () => {
    const target = fresh();
    fillDialogueLines(target, [{ 'a.one': ['A1'], 'a.two': ['A2'] }, { 'b.one': ['B1', 'B2'] }], {
      'a.one': ['A1 later'],
    });
    expect(target.list()).toEqual([
      { id: 'a.one', texts: ['A1', 'A1 later'] },
      { id: 'a.two', texts: ['A2'] },
      { id: 'b.one', texts: ['B1', 'B2'] },
    ]);
  });

  it('leaves the tables themselves unchanged when later variants are appended', () => {
    const table = { 'a.one': ['A1'] };
    fillDialogueLines(fresh(), [table], { 'a.one': ['A1 later'] });
    expect(table['a.one']).toEqual(['A1']);
  });

  it.each([
    ['a key in two tables', [{ 'a.one': ['A1'] }, { 'a.one': ['A1 again'] }], {}, 'lời thoại trùng id: a.one'],
    ['a later variant for an unknown key', [{ 'a.one': ['A1'] }], { 'a.none': ['?'] }, 'Không có lời thoại id "a.none"'],
    ['a key without texts', [{ 'a.one': [] }], {}, 'lời thoại không có câu nào: a.one'],
  ])('stops the load on %s', (_case, tables, later, message) => {
    expect(() => fillDialogueLines(fresh(), tables, later)).toThrow(message);
  });
});
