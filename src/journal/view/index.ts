// The Journal page's reading of the world and the operations it calls: the
// only modules of the page that touch the world.

export { journalActions, type JournalActions } from './journalActions';
export { journalView, knownPeople, tabNews, type JournalPageState, type JournalView } from './journalView';
export type { AchievementView } from './achievementsView';
export type { Face } from './faces';
export type { FamilyCardView, FamilyMember } from './familyView';
export type { CircleView, KinLink, LinksView } from './linksView';
export { ALL_PEOPLE, PEOPLE_PAGE, type PeopleList, type PeopleView, type PersonTile } from './peopleView';
export type { PersonView, Relation } from './personView';
export type { StoriesView } from './storiesView';
export type { StoryEntry } from './storyEntries';
export { familyGroups } from './familyView';
export { storyDoorOf } from './personView';
export { storyEntries } from './storyEntries';
