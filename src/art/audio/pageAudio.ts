import { browserAudioHost } from './browserAudioHost';
import { Music } from './Music';
import { SoundScape } from './SoundScape';

let page: { music: Music; sound: SoundScape } | null = null;

/** The page's one tune and one street sound, made on first use over the page's own audio. */
export function pageAudio(): { music: Music; sound: SoundScape } {
  if (!page) {
    const host = browserAudioHost();
    const music = new Music(host);
    page = { music, sound: new SoundScape(music, host) };
  }
  return page;
}
