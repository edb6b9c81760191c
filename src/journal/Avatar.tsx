// A person's round avatar: the head from the shared sheets, a ring that
// tells contact today or a circle's standing, the call name and the stars.

import { useContext, useEffect, useRef } from 'react';
import { avatarPicture } from './canvas/avatarPicture';
import { HEAD_H, HEAD_W } from './canvas/HeadSheets';
import { JournalContext } from './journalContext';

const SIZE = 52;
const MAX_STARS = 6;

interface AvatarProps {
  id: number;
  onTap?: (id: number) => void;
  caption?: boolean;
  ring?: string;
  /** The circle's width in CSS pixels. */
  size?: number;
}

export function Avatar({ id, onTap, caption = true, ring, size = SIZE }: AvatarProps) {
  const { view, heads } = useContext(JournalContext);
  const ref = useRef<HTMLImageElement>(null);
  const face = view.faces.get(id);
  useEffect(() => {
    const image = ref.current;
    if (!image || !face) return;
    const edge = face.ring;
    const slot = heads.head(face.hair, face.shirt);
    const key = `${face.hair}|${face.shirt}|${size}|${ring ?? edge.colour}|${edge.width}|${slot ? 1 : 0}|${window.devicePixelRatio}`;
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
  if (!face) return null;
  const { tier } = face;
  return (
    <button type="button" className="avatar" data-id={id} onClick={onTap ? () => onTap(id) : undefined}>
      <img ref={ref} alt="" style={{ width: size, height: size }} />
      {caption && <span className="name">{face.name}</span>}
      {caption && tier > 0 && <span className="stars">{'★'.repeat(Math.min(MAX_STARS, tier))}</span>}
    </button>
  );
}
