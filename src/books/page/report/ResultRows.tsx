import { BarRow, Bars } from '../kit/BarRow';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';
import { resultRows, scaleOf, type ResultFigures } from './reportFigures';

/** A day's result as bar rows, with the profit or loss under them. */
export function ResultRows({ result }: { result: ResultFigures }) {
  const rows = resultRows(result);
  const max = scaleOf([...rows.map((r) => r.value), result.profit]);
  const gain = result.profit >= 0;
  return (
    <>
      <Bars>
        {rows.map((r) => (
          <BarRow key={r.code} code={r.code} label={r.label} value={r.value} max={max} colour={r.colour} />
        ))}
      </Bars>
      <Bars sum>
        <BarRow
          label={gain ? T.profit : T.loss}
          value={result.profit}
          max={max}
          colour={gain ? pageColours.gold : pageColours.red}
          valueColour={gain ? pageColours.green : pageColours.red}
          bold
        />
      </Bars>
    </>
  );
}
