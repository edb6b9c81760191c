export { StoryBell, type BellHost } from './StoryBell';
export { StoryDoors, type OpenDoor } from './StoryDoors';
export { binLevel, StreetStuff } from './StreetStuff';
