// The round course button on the street (`cert-btn`): shown while the
// player is free, its face redrawn only when it changes.

import { courseFace } from './courseFace';

export const COURSE_BUTTON_ID = 'cert-btn';
const LAYER = 40;

export class CourseButton {
  readonly element: HTMLButtonElement;
  private face = '';

  constructor(onPress: () => void, label: string, doc: Document = document) {
    const button = doc.createElement('button');
    button.id = COURSE_BUTTON_ID;
    button.type = 'button';
    button.setAttribute('aria-label', label);
    button.style.cssText = `position:fixed;right:12px;bottom:96px;width:52px;height:52px;padding:0;border:0;background:none;cursor:pointer;z-index:${LAYER};display:none`;
    button.addEventListener('click', onPress);
    doc.body.append(button);
    this.element = button;
  }

  show(shown: boolean, complete: boolean): void {
    this.element.style.display = shown ? 'block' : 'none';
    const face = courseFace(complete);
    if (face === this.face) return;
    this.face = face;
    this.element.innerHTML = face;
  }
}
