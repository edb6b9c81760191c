/** A person's (or an animal's) appearance; colours are 0xRRGGBB integers. */
export interface Look {
  shirt: number;
  pants: number;
  /** Hair or headwear kind: "hair", "hairLong", "cap", "helmet", "nonla", "kepi", ... */
  head: string;
  accent: number;
  /** Garment kind: "tee", "shirt", "baba", "apron", "vest", "police", ... */
  top: string;
  shorts?: boolean;
  acc?: 'mask' | 'sunglasses' | 'glasses';
}
