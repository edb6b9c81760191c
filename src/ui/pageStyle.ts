// The look of the Books and Journal pages: their colours, the BVP faces they read in, and the
// style sheet their elements use, put into the document once.

export const pageColours = {
  ink: '#3f3226',
  muted: '#8a7a66',
  red: '#d9544d',
  green: '#4e8b46',
  gold: '#e0a42b',
  blue: '#3f7fb5',
  brown: '#9a3b28',
  paper: '#fffdf6',
  head: '#f1e5cc',
  line: '#e8dcc4',
  page: '#f3e6cf',
} as const;

/** The BVP faces, each split in three files by the letters they cover. */
const faceWeights = [500, 600, 700] as const;
const subsetRanges = {
  vi: 'U+0102-0103,U+0110-0111,U+0128-0129,U+0168-0169,U+01A0-01A1,U+01AF-01B0,U+0300-0301,U+0303-0304,U+0308-0309,U+0323,U+0329,U+1EA0-1EF9,U+20AB',
  ext: 'U+0100-02BA,U+02BD-02C5,U+02C7-02CC,U+02CE-02D7,U+02DD-02FF,U+0304,U+0308,U+0329,U+1D00-1DBF,U+1E00-1E9F,U+1EF2-1EFF,U+2020,U+20A0-20AB,U+20AD-20C0,U+2113,U+2C60-2C7F,U+A720-A7FF',
  lat: 'U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+0304,U+0308,U+0329,U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD',
} as const;

function fontFaces(): string {
  const faces: string[] = [];
  for (const weight of faceWeights) {
    for (const [subset, range] of Object.entries(subsetRanges)) {
      faces.push(
        `@font-face{font-family:'BVP';font-weight:${weight};font-display:swap;` +
          `src:url('/fonts/bvp-${weight}-${subset}.woff2') format('woff2');unicode-range:${range}}`,
      );
    }
  }
  return faces.join('\n');
}

const c = pageColours;

const sheet = `
#books-page{position:fixed;inset:0;z-index:3200;display:flex;flex-direction:column;background:${c.page};color:${c.ink};
  font:500 12.5px/1.4 'BVP',system-ui,sans-serif;font-variant-numeric:tabular-nums;-webkit-user-select:text;user-select:text}
#books-page *{box-sizing:border-box}
#books-page button{font:inherit;color:inherit;cursor:pointer}
#books-page .bar{background:${c.paper};border-bottom:2px solid ${c.line};padding:calc(env(safe-area-inset-top) + 8px) 10px 0}
#books-page .bar-top{display:flex;align-items:center;gap:8px;max-width:640px;margin:0 auto}
#books-page .back{width:38px;height:38px;border:0;border-radius:12px;background:${c.red};color:#fff;font-size:20px;font-weight:700}
#books-page .title{flex:1;font-size:18px;font-weight:700}
#books-page .chip{padding:3px 9px;border-radius:99px;background:${c.head};font-weight:700}
#books-page .chip.cash{background:#e3f0dc;color:${c.green}}
#books-page .tabs{display:flex;gap:4px;max-width:640px;margin:8px auto 0;overflow-x:auto}
#books-page .tab{flex:1 0 auto;border:0;border-radius:10px 10px 0 0;padding:7px 10px;background:${c.head};color:${c.muted};font-weight:600;white-space:nowrap}
#books-page .tab.on{background:${c.brown};color:#fff}
#books-page .body{flex:1;overflow-y:auto;padding:10px 10px calc(env(safe-area-inset-bottom) + 24px)}
#books-page .column{max-width:640px;margin:0 auto;display:flex;flex-direction:column;gap:10px}
#books-page .card{background:${c.paper};border:1px solid ${c.line};border-radius:14px;padding:10px 12px;box-shadow:0 2px 0 #0001}
#books-page .card-head{display:flex;align-items:baseline;gap:8px;margin-bottom:6px}
#books-page .card-title{flex:1;font-size:14px;font-weight:700}
#books-page .tag{color:${c.muted};font-size:11.5px;font-weight:600;white-space:nowrap}
#books-page .sub{color:${c.muted};margin:-4px 0 6px}
#books-page .muted{color:${c.muted}}
#books-page .note{color:${c.muted};font-style:italic;margin-top:6px}
#books-page .empty{color:${c.muted};padding:6px 0}
#books-page .red{color:${c.red}}
#books-page .green{color:${c.green}}
#books-page .blue{color:${c.blue}}
#books-page .bold{font-weight:700}
#books-page .right{text-align:right}
#books-page .pills{display:flex;gap:6px;margin-bottom:8px;flex-wrap:wrap}
#books-page .pill{border:0;border-radius:99px;padding:5px 11px;background:${c.head};color:${c.muted};font-weight:600}
#books-page .pill.on{background:${c.blue};color:#fff}
#books-page .btn{border:0;border-radius:10px;padding:7px 12px;color:#fff;font-weight:700;background:${c.blue}}
#books-page .btn:disabled{opacity:.5;cursor:default}
#books-page .btn.grey{background:#c9bfae;color:${c.ink}}
#books-page .more{display:block;width:100%;margin-top:8px;border:0;border-radius:10px;padding:7px;background:${c.head};color:${c.muted};font-weight:600}
#books-page select{font:inherit;color:${c.ink};width:100%;padding:6px 8px;border:1px solid ${c.line};border-radius:10px;background:#fff;margin-bottom:8px}
#books-page .bars{display:grid;grid-template-columns:40px minmax(0,1.3fr) minmax(0,1fr) auto;align-items:center;gap:3px 8px}
#books-page .code{color:${c.muted};font-size:11px}
#books-page .track{height:9px;border-radius:5px;background:${c.head};overflow:hidden}
#books-page .fill{height:100%;border-radius:5px}
#books-page .sum{border-top:1.5px solid ${c.line};padding-top:3px}
#books-page .entry{padding:6px 0;border-top:1px dashed ${c.line}}
#books-page .entry:first-child{border-top:0}
#books-page .entry-head{display:flex;gap:6px;align-items:baseline}
#books-page .entry-text{flex:1}
#books-page .doc{color:${c.muted};font-weight:700}
#books-page .when{color:${c.muted};font-size:11px;white-space:nowrap}
#books-page .leg{display:flex;gap:6px;align-items:center;margin-top:3px}
#books-page .leg.cr{padding-left:22px}
#books-page .side{border-radius:99px;padding:0 7px;color:#fff;font-size:11px;font-weight:700}
#books-page .side.dr{background:${c.red}}
#books-page .side.cr{background:${c.green}}
#books-page .leg .name{flex:1;color:${c.muted};overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
#books-page .foot{display:flex;justify-content:space-between;gap:8px;border-top:1.5px solid ${c.line};margin-top:6px;padding-top:6px;font-weight:700}
#books-page table{width:100%;border-collapse:collapse;table-layout:fixed}
#books-page th{background:${c.head};font-weight:700;text-align:left;padding:5px 4px;font-size:11.5px}
#books-page td{padding:5px 4px;border-top:1px solid ${c.line};vertical-align:top;overflow-wrap:anywhere}
#books-page th.num,#books-page td.num{text-align:right;white-space:nowrap}
#books-page tr.total td{font-weight:700;background:#faf3e4}
#books-page .dots{display:inline-flex;gap:3px;vertical-align:middle}
#books-page .dot{width:9px;height:9px;border-radius:50%;background:${c.line}}
#books-page .paper{display:flex;gap:8px;width:100%;text-align:left;border:0;border-top:1px dashed ${c.line};background:none;padding:7px 0}
#books-page .paper:first-of-type{border-top:0}
#books-page .paper-main{flex:1;min-width:0}
#books-page .row{display:flex;justify-content:space-between;gap:8px;padding:3px 0}
#books-page .flow{padding:3px 0}
#books-page .flow-bars{display:flex;flex-direction:column;gap:2px}
#books-page .shop{margin-top:8px}
#books-page .swatch{display:inline-block;width:10px;height:10px;border-radius:3px;margin-right:5px;vertical-align:-1px}
`;

const styleId = 'books-style';

/** Puts the page's faces and style sheet into the document once. */
export function installPageStyle(): void {
  if (document.getElementById(styleId)) return;
  const style = document.createElement('style');
  style.id = styleId;
  style.textContent = `${fontFaces()}\n${sheet}`;
  document.head.append(style);
}
