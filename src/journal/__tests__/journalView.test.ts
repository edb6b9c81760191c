import { describe, expect, it } from 'vitest';
import { worldReaders } from '../../books/page/__tests__';
import { defaultWorldConfig } from '../../shared';
import { relationshipTiers, Sim, type JournalTab } from '../../world';
import { ALL_PEOPLE, journalActions, journalView, tabNews, type JournalPageState, type JournalView } from '../view';

const SEED = 20260925;
/** In this seed's street: a couple of household a7, and household a8 (wife 35, husband 38, their boys 36 and 39, and 40). */
const [HUSBAND, WIFE] = [31, 32];
const HOUSEHOLD = { wife: 35, boy: 36, husband: 38 };
/** The hụi circle's head, at depth 5. */
const CIRCLE_HEAD = 2501;

function world(): Sim {
  const sim = new Sim(defaultWorldConfig, SEED);
  sim.day = 9;
  return sim;
}

/** Makes a person known at a tier. */
function know(sim: Sim, id: number, tier: number): void {
  const relation = sim.soc.ensure(id, sim.day);
  relation.t = relationshipTiers[tier].score;
  for (const kind of (['buy', 'talk', 'help', 'favor'] as const).slice(0, Math.max(1, relationshipTiers[tier].kinds))) relation.k[kind] = 1;
}

type OverTab = Omit<JournalPageState, 'known' | 'tab'>;

const CLOSED: OverTab = { person: null, errand: null, people: ALL_PEOPLE };

function view<T extends JournalTab>(sim: Sim, tab: T, open: Partial<OverTab> = {}): Extract<JournalView, { tab: T }> {
  return journalView(sim, { ...CLOSED, ...open, known: sim.knownIds(), tab }) as Extract<JournalView, { tab: T }>;
}

const cases: Array<[figure: string, arrange: (sim: Sim) => void, read: (sim: Sim) => unknown, expected: unknown]> = [
  [
    "a face's ring once the person was treated today: green",
    (sim) => {
      know(sim, 1, 2);
      sim.coins = 100;
      sim.contact('treat', 1);
    },
    (sim) => view(sim, 'people').faces.get(1)?.ring,
    { colour: '#4e8b46', width: 3.5 },
  ],
  [
    "a face's ring for a circle's person who let the player in: gold",
    (sim) => {
      know(sim, CIRCLE_HEAD, 1);
      sim.social.open = { [CIRCLE_HEAD]: 1 };
    },
    (sim) => view(sim, 'people').faces.get(CIRCLE_HEAD)?.ring.colour,
    '#c9962a',
  ],
  [
    "a face's ring for one who has not: pale",
    (sim) => know(sim, CIRCLE_HEAD, 1),
    (sim) => view(sim, 'people').faces.get(CIRCLE_HEAD)?.ring.colour,
    '#cfc3ad',
  ],
  ["a face's ring for anyone else: plain", (sim) => know(sim, 1, 1), (sim) => view(sim, 'people').faces.get(1)?.ring.colour, '#b8a888'],
  [
    'the faces: only of those the tab and the card draw',
    (sim) => [1, HUSBAND, HOUSEHOLD.wife].forEach((id) => know(sim, id, 1)),
    (sim) => [[...view(sim, 'achievements').faces.keys()], [...view(sim, 'achievements', { person: HOUSEHOLD.wife }).faces.keys()]],
    [[], [HOUSEHOLD.wife]],
  ],
  [
    'the people: those in the news first, then the higher tiers',
    (sim) => {
      know(sim, 1, 1);
      know(sim, 2, 3);
      know(sim, 3, 2);
      sim.markNews('people', [1]);
    },
    (sim) => view(sim, 'people').people.tiles.map(({ id, tier, news }) => [id, tier, news]),
    [
      [1, 1, true],
      [2, 3, false],
      [3, 2, false],
    ],
  ],
  [
    "a circle's person who has not let the player in: locked",
    (sim) => {
      know(sim, CIRCLE_HEAD, 1);
      know(sim, 1, 1);
    },
    (sim) => view(sim, 'people').people.tiles.map(({ id, locked }) => [id, locked]),
    [
      [1, false],
      [CIRCLE_HEAD, true],
    ],
  ],
  [
    "an errand's plan: only while its dialog is open",
    (sim) => know(sim, 1, 2),
    (sim) => [view(sim, 'people').people.errand, view(sim, 'people', { errand: 'treat' }).people.errand?.kind],
    [null, 'treat'],
  ],
  [
    'a tier listed a page at a time: counted in full, tiles and faces only for those shown',
    (sim) => [1, 2, 3, 4].forEach((id) => know(sim, id, id === 4 ? 2 : 1)),
    (sim) => {
      const { people, faces } = view(sim, 'people', { people: { tier: 1, shown: 2 } });
      return { all: people.all, tiers: people.tiers, listed: people.listed, tiles: people.tiles.map(({ id }) => id), faces: [...faces.keys()] };
    },
    {
      all: 4,
      tiers: [
        { tier: 2, count: 1 },
        { tier: 1, count: 3 },
      ],
      listed: 3,
      tiles: [1, 2],
      faces: [1, 2],
    },
  ],
  [
    'a household: the husband before his wife, the unmet counted, the boy called so',
    (sim) => [HOUSEHOLD.wife, HOUSEHOLD.boy, HOUSEHOLD.husband].forEach((id) => know(sim, id, 1)),
    (sim) => {
      const [card] = view(sim, 'family').family;
      return { size: card.size, known: card.known, rows: card.rows.map((row) => [row.members.map((m) => m.id), row.unknown]), boy: card.rows[1].members[0].label };
    },
    {
      size: 5,
      known: 3,
      rows: [
        [[HOUSEHOLD.husband, HOUSEHOLD.wife], 1],
        [[HOUSEHOLD.boy], 1],
      ],
      boy: 'bé trai',
    },
  ],
  [
    'a married pair: what each calls the other, his word first',
    (sim) => (sim.social.known[`${HUSBAND}-${WIFE}`] = 'vợ chồng'),
    (sim) => view(sim, 'links').links.links.map(({ a, b, terms }) => [a, b, terms]),
    [[HUSBAND, WIFE, ['vợ', 'chồng']]],
  ],
  [
    "a circle that let the player in: its deepest person stands for it",
    (sim) => (sim.social.open = { [CIRCLE_HEAD]: 1 }),
    (sim) => {
      const hui = view(sim, 'links').links.circles.find((c) => c.id === 'hui')!;
      return [hui.best, hui.letIn, hui.depth, hui.discovered];
    },
    [CIRCLE_HEAD, 1, 5, true],
  ],
  [
    'the offers: those still in force, with the days they have left',
    (sim) => {
      sim.offers.fx.supply = { until: 11, v: 0.1 };
      sim.offers.fx.lead = { until: 8, v: 1 };
    },
    (sim) => view(sim, 'stories').stories.offers,
    [{ kind: 'supply', daysLeft: 3 }],
  ],
  ['a quiet from raids that is over: none', (sim) => (sim.planRaidQuiet = 8), (sim) => view(sim, 'stories').stories.noRaidTill, null],
  ['a quiet from raids to the end of today: today', (sim) => (sim.planRaidQuiet = 9), (sim) => view(sim, 'stories').stories.noRaidTill, 9],
  ['the card of someone who is no resident: none', () => {}, (sim) => view(sim, 'people', { person: 999_999 }).card, null],
  [
    "a card's relations: the known family by the person's own word",
    (sim) => [HUSBAND, WIFE].forEach((id) => know(sim, id, 1)),
    (sim) => view(sim, 'people', { person: HUSBAND }).card?.relations,
    [{ id: WIFE, label: 'vợ', own: true }],
  ],
];

describe("the Journal page's view", () => {
  it.each(cases)('reads %s', (_figure, arrange, read, expected) => {
    const sim = world();
    arrange(sim);
    expect(read(sim)).toEqual(expected);
  });

  it('reads only the open tab', () => {
    const sim = world();
    const tabs: JournalTab[] = ['family', 'links', 'people', 'stories', 'achievements'];
    const read = tabs.map((tab) => Object.keys(journalView(sim, { ...CLOSED, known: new Set(), tab })).filter((key) => !['tab', 'card', 'faces'].includes(key)));
    expect(read).toEqual(tabs.map((tab) => [tab]));
  });

  it('dots the other tabs that have news', () => {
    const sim = world();
    sim.markNews('people', [1]);
    sim.markNews('achievements');
    expect([...tabNews(sim, 'people')]).toEqual(['achievements']);
  });

  it('draws the page again on a poll only once the world’s clock has moved', () => {
    const sim = world();
    let draws = 0;
    const actions = journalActions(sim, () => (draws += 1));
    actions.poll();
    sim.elapsed += 1;
    actions.poll();
    actions.poll();
    expect(draws).toBe(1);
  });

  it('is the only part of the page that reads the world', () => {
    const readers = worldReaders('src/journal');
    expect(readers.filter((path) => !path.startsWith('src/journal/view/') && !path.startsWith('src/journal/dev/'))).toEqual([]);
    expect(readers.some((path) => path.startsWith('src/journal/view/'))).toBe(true);
  });
});
