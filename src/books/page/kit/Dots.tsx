/** A row of dots, the first ones coloured. */
export function Dots({ count, lit, colour }: { count: number; lit: number; colour: string }) {
  return (
    <span className="dots">
      {Array.from({ length: count }, (_, i) => (
        <span key={i} className="dot" style={i < lit ? { background: colour } : undefined} />
      ))}
    </span>
  );
}
