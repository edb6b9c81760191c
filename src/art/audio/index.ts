export { Music } from './Music';
export { SoundScape } from './SoundScape';
export { pageAudio } from './pageAudio';
export { browserAudioHost } from './browserAudioHost';
export type { AudioHost } from './AudioHost';
export type { SoundPerson, SoundStreetEvent, SoundVehicle, SoundWorld } from './soundWorld';
export type { SoundContext } from './webAudio';
