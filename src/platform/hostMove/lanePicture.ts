// The little picture of the move: the old home, a truck on a dashed road and
// the new home. The truck drives while the move is open, fast while the new
// home receives, and parks there once the receipt is confirmed.

import { styledElement } from '../store';
import { hostMoveTexts as T } from './texts';

export type TruckPace = 'idle' | 'fast' | 'parked';

const styleId = 'qnvl-lane-style';
const laneCss =
  '@keyframes qnvl-truck{from{left:22%}to{left:62%}}' +
  '.qnvl-truck{position:absolute;bottom:10px;left:22%;width:44px;height:26px;animation:qnvl-truck 3.2s ease-in-out infinite alternate}' +
  '.qnvl-truck[data-pace=fast]{animation-duration:.8s}' +
  '.qnvl-truck[data-pace=parked]{animation:none;left:68%}';
const truckSvg =
  '<svg viewBox="0 0 44 26" width="44" height="26" aria-hidden="true"><rect x="1" y="3" width="26" height="15" rx="2" fill="#e8a93b" stroke="#7a5326"/>' +
  '<path d="M27 8h9l6 6v4H27z" fill="#d9544d" stroke="#7a5326"/><circle cx="9" cy="21" r="4" fill="#4a3526"/><circle cx="35" cy="21" r="4" fill="#4a3526"/></svg>';
const houseSvg = (roof: string) =>
  `<svg viewBox="0 0 40 36" width="40" height="36" aria-hidden="true"><path d="M2 16L20 2l18 14z" fill="${roof}" stroke="#7a5326"/>` +
  '<rect x="7" y="16" width="26" height="18" fill="#fffaf1" stroke="#7a5326"/><rect x="16" y="22" width="8" height="12" fill="#a8794a"/></svg>';

function house(label: string, roof: string): HTMLDivElement {
  const el = styledElement(document, 'div', 'display:flex;flex-direction:column;align-items:center;font-size:12px;z-index:1');
  el.innerHTML = houseSvg(roof);
  el.append(label);
  return el;
}

export interface LanePicture {
  el: HTMLDivElement;
  pace(pace: TruckPace): void;
}

export function lanePicture(): LanePicture {
  if (!document.getElementById(styleId)) document.head.append(styledElement(document, 'style', '', { id: styleId, textContent: laneCss }));
  const el = styledElement(document, 'div', 'position:relative;display:flex;justify-content:space-between;align-items:flex-end;height:64px;margin:8px 6px');
  const road = styledElement(document, 'div', 'position:absolute;left:14%;right:14%;bottom:8px;border-top:3px dashed #b8a888');
  const truck = styledElement(document, 'div', '', { className: 'qnvl-truck' });
  truck.innerHTML = truckSvg;
  truck.dataset.pace = 'idle';
  el.append(house(T.oldHome, '#b8a888'), road, truck, house(T.newHome, '#4e8b46'));
  return { el, pace: (pace) => (truck.dataset.pace = pace) };
}
