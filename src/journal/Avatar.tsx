// A person's round avatar: the head from the shared sheets, a ring that
// tells contact today or a circle's standing, the call name and the stars.

import { useContext, useEffect, useRef } from 'react';
import { callName } from '../content';
import type { Sim } from '../world';
import { avatarPicture } from './canvas/avatarPicture';
import { HEAD_H, HEAD_W } from './canvas/HeadSheets';
import { JournalContext } from './journalContext';

const SIZE = 52;
const MAX_STARS = 6;

export function ringColour(sim: Sim, id: number): { colour: string; width: number } {
  if (sim.contactedToday(id).length > 0) return { colour: '#4e8b46', width: 3.5 };
  if (sim.circleOf(id)) return { colour: sim.social.open?.[id] !== undefined ? '#c9962a' : '#cfc3ad', width: 2.5 };
  return { colour: '#b8a888', width: 2.5 };
}

interface AvatarProps {
  id: number;
  onTap?: (id: number) => void;
  caption?: boolean;
  ring?: string;
  /** The circle's width in CSS pixels. */
  size?: number;
}

export function Avatar({ id, onTap, caption = true, ring, size = SIZE }: AvatarProps) {
  const { sim, heads } = useContext(JournalContext);
  const ref = useRef<HTMLImageElement>(null);
  const r = sim.resident(id);
  useEffect(() => {
    const image = ref.current;
    if (!image || !r) return;
    const edge = ringColour(sim, id);
    const slot = heads.head(r.hair, r.shirt);
    const key = `${r.hair}|${r.shirt}|${size}|${ring ?? edge.colour}|${edge.width}|${slot ? 1 : 0}|${window.devicePixelRatio}`;
    const picture = avatarPicture(key, size, (ctx) => {
      ctx.save();
      ctx.beginPath();
      ctx.arc(size / 2, size / 2, size / 2 - 3, 0, Math.PI * 2);
      ctx.fillStyle = '#fffaf0';
      ctx.fill();
      ctx.clip();
      if (slot) ctx.drawImage(slot.sheet, slot.x, slot.y, HEAD_W, HEAD_H, 2, (size * 6) / SIZE, size - 4, ((size - 4) * HEAD_H) / HEAD_W);
      else {
        ctx.fillStyle = '#8a7a66';
        ctx.font = `700 ${Math.round((size * 22) / SIZE)}px Mali, sans-serif`;
        ctx.textAlign = 'center';
        ctx.fillText('?', size / 2, size / 2 + (size * 8) / SIZE);
      }
      ctx.restore();
      ctx.beginPath();
      ctx.arc(size / 2, size / 2, size / 2 - 3, 0, Math.PI * 2);
      ctx.strokeStyle = ring ?? edge.colour;
      ctx.lineWidth = edge.width;
      ctx.stroke();
    });
    if (image.src !== picture) image.src = picture;
  });
  if (!r) return null;
  const tier = sim.soc.tier(id);
  return (
    <button type="button" className="avatar" data-id={id} onClick={onTap ? () => onTap(id) : undefined}>
      <img ref={ref} alt="" style={{ width: size, height: size }} />
      {caption && <span className="name">{callName(r)}</span>}
      {caption && tier > 0 && <span className="stars">{'★'.repeat(Math.min(MAX_STARS, tier))}</span>}
    </button>
  );
}
