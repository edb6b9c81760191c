// People's talk: lines with their blanks filled, queued answers, topics,
// exchanges, meetings on the sidewalk and the talk step.

import './lines';
import './sayQueue';
import './topics';
import './converse';
import './meets';
import './updateTalk';

export type { TalkTopic } from './topics';
