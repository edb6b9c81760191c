// The course button's face: a full green ring once both courses are done,
// else half an amber one.

import { graduationCap, ringIcon } from './ringIcon';

const STROKE = '#9a3b28';
const FILL = '#fffaf0';
const DONE_RING = '#3e8e41';
const OPEN_RING = '#f3b35a';
const OPEN_PROGRESS = 0.5;

export function courseFace(complete: boolean): string {
  return ringIcon(
    graduationCap,
    { stroke: STROKE, fill: FILL, ring: complete ? DONE_RING : OPEN_RING },
    complete ? 1 : OPEN_PROGRESS,
  );
}
