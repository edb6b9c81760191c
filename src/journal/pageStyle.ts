// The Journal page's look, put into the document once. The page reads in the
// same faces and colours as the Books page.

import { installPageStyle, pageColours as c } from '../ui';

const STYLE_ID = 'journal-style';

const sheet = `
#journal-page{position:fixed;inset:0;z-index:3200;display:flex;flex-direction:column;background:#f3e6cf;color:${c.ink};
  font:500 12.5px/1.4 'BVP',system-ui,sans-serif}
#journal-page *{box-sizing:border-box}
#journal-page button{font:inherit;color:inherit;cursor:pointer}
#journal-page .bar{background:${c.paper};border-bottom:2px solid ${c.line};padding:calc(env(safe-area-inset-top) + 8px) 10px 0}
#journal-page .bar-top{display:flex;align-items:center;gap:8px;max-width:640px;margin:0 auto}
#journal-page .back{width:38px;height:38px;border:0;border-radius:12px;background:${c.red};color:#fff;font-size:20px;font-weight:700}
#journal-page .title{flex:1;font-size:18px;font-weight:700}
#journal-page .chip{display:inline-block;padding:3px 9px;border-radius:99px;background:${c.head};font-weight:700;border:0}
#journal-page .chip.on{background:${c.blue};color:#fff}
#journal-page .tabs{display:flex;gap:4px;max-width:640px;margin:8px auto 0;overflow-x:auto}
#journal-page .tab{position:relative;flex:1 0 auto;border:0;border-radius:10px 10px 0 0;padding:7px 10px;background:${c.head};color:${c.muted};font-weight:600;white-space:nowrap}
#journal-page .tab.on{background:${c.brown};color:#fff}
#journal-page .dot{position:absolute;top:4px;right:4px;width:9px;height:9px;border-radius:50%;background:${c.red}}
#journal-page .body{flex:1;overflow-y:auto;padding:10px 10px calc(env(safe-area-inset-bottom) + 24px)}
#journal-page .column{max-width:640px;margin:0 auto;display:flex;flex-direction:column;gap:10px}
#journal-page .card{background:${c.paper};border:1px solid ${c.line};border-radius:14px;padding:10px 12px;box-shadow:0 2px 0 #0001;overflow-x:auto}
#journal-page .card-title{font-size:14px;font-weight:700}
#journal-page .card-sub,#journal-page .muted{color:${c.muted}}
#journal-page .empty{color:${c.muted};padding:12px 4px;font-size:14px}
#journal-page .row,#journal-page .chips{display:flex;flex-wrap:wrap;gap:6px}
#journal-page .action{border:0;border-radius:10px;padding:7px 12px;color:#fff;font-weight:700;background:${c.blue}}
#journal-page .action:disabled{opacity:.5;cursor:default}
#journal-page .action.plain{background:#c9bfae;color:${c.ink}}
#journal-page .avatar{display:inline-flex;flex-direction:column;align-items:center;border:0;background:none;padding:0;width:64px}
#journal-page .avatar img{width:52px;height:52px}
#journal-page .avatar .name{font-size:11px;font-weight:700;max-width:64px;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
#journal-page .avatar .stars,#journal-page .stars{color:${c.gold};font-size:10px;line-height:1}
#journal-page .tiles{display:grid;grid-template-columns:repeat(auto-fill,minmax(84px,1fr));gap:6px}
#journal-page .tile{position:relative;display:flex;flex-direction:column;align-items:center;background:${c.paper};border:2px solid ${c.line};border-radius:12px;padding:6px 2px;cursor:pointer}
#journal-page .tile.today{border-color:${c.green}}
#journal-page .tile .job{font-size:10.5px;color:${c.muted};text-align:center}
#journal-page .meter{height:6px;width:70px;border-radius:3px;background:${c.head};overflow:hidden;margin:3px 0}
#journal-page .meter>span{display:block;height:100%;background:${c.green}}
#journal-page .progress{display:flex;flex-direction:column;gap:2px;font-weight:600}
#journal-page .shade{position:fixed;inset:0;z-index:3300;background:#0006;display:flex;align-items:center;justify-content:center;padding:12px}
#journal-page .popup{position:relative;background:${c.paper};border-radius:16px;padding:14px;max-width:440px;width:100%;max-height:90vh;overflow-y:auto;display:flex;flex-direction:column;gap:6px}
#journal-page .popup h3{margin:0;font-size:16px}
#journal-page .close{position:absolute;top:8px;right:8px;border:0;background:${c.head};border-radius:50%;width:28px;height:28px}
#journal-page .head{display:flex;gap:10px;align-items:center}
#journal-page .relations{position:relative}
#journal-page .relation,#journal-page .ring-centre{position:absolute;transform:translate(-50%,-50%);display:flex;flex-direction:column;align-items:center}
#journal-page .relation{z-index:1}
#journal-page .ring-centre{left:50%;top:50%}
#journal-page .chip.own{background:${c.gold};color:#fff}
#journal-page .answer{color:${c.blue};font-weight:700}
#journal-page .error{color:${c.red};font-weight:700}
#journal-page .bubble{position:fixed;bottom:60px;left:50%;transform:translateX(-50%);background:${c.ink};color:#fff;padding:8px 14px;border-radius:14px;z-index:3400}
#journal-page .tree{position:relative;margin-top:6px}
#journal-page .tree .lazy{position:absolute;left:0;top:0}
#journal-page .member{position:absolute;display:flex;flex-direction:column;align-items:center;width:64px}
#journal-page .member .kin{font-size:10px;color:${c.muted}}
#journal-page .tree .avatar .name,#journal-page .tree .avatar .stars,#journal-page .tree .member .kin{background:${c.paper};border-radius:4px}
#journal-page .member.unknown{color:#aaa094;font-weight:700;font-size:16px}
#journal-page .circles{display:grid;grid-template-columns:repeat(4,1fr);gap:6px;margin-top:6px}
#journal-page .circle{display:flex;flex-direction:column;align-items:center;border:0;background:none}
#journal-page .circle .blank{width:52px;height:52px;border-radius:50%;border:3px solid;background:#fffaf0}
#journal-page .circle .name{font-weight:700}
#journal-page .depth i{display:inline-block;width:7px;height:7px;border-radius:50%;background:${c.line};margin:0 1px}
#journal-page .depth i.on{background:${c.green}}
#journal-page .depth-row{display:flex;flex-wrap:wrap;align-items:center;gap:4px}
#journal-page .depth-row>span:first-child{width:34px;font-weight:700;color:${c.muted}}
#journal-page .legend{display:flex;flex-wrap:wrap;gap:10px;font-weight:700}
#journal-page .money{background:#e3f0dc;border-radius:12px;padding:8px 10px;display:flex;flex-direction:column;gap:2px}
#journal-page .story{background:${c.paper};border-left:5px solid;border-radius:10px;padding:8px 10px;cursor:pointer}
#journal-page .story .num{display:inline-block;color:#fff;border-radius:50%;width:20px;height:20px;text-align:center;margin-right:6px;font-weight:700}
#journal-page .story-title{font-weight:700}
#journal-page .details{display:flex;flex-direction:column;gap:2px;margin-top:4px;color:${c.muted}}
#journal-page .map{position:relative;margin:0 auto}
#journal-page .map .lazy{position:absolute;left:0;top:0}
#journal-page .map-person{position:absolute;transform:translate(-50%,-16px)}
#journal-page .map-person .avatar{width:60px}
#journal-page .map-person .name{font-size:10px}
#journal-page .map-entry{position:absolute;width:30px;height:30px;margin:-15px 0 0 -15px;border:3px solid #fffdf6;border-radius:50%;
  color:#fff;font-weight:700;font-size:14px;padding:0;box-shadow:0 1px 3px #0004}
#journal-page .map-entry .unknown{position:absolute;transform:translate(-50%,-50%);background:${c.head};color:${c.ink};border-radius:99px;padding:0 5px;font-size:10.5px;white-space:nowrap}
#journal-page .heard ul,#journal-page .notes ul{margin:0;padding-left:18px}
#journal-page .two{display:grid;grid-template-columns:1fr 1fr;gap:6px}
#journal-page .entry{background:${c.paper};border:1px solid ${c.line};border-radius:10px;padding:7px 9px;cursor:pointer;display:flex;flex-direction:column;gap:3px}
#journal-page .entry.got{border-color:${c.gold}}
#journal-page .entry-title{font-weight:700}
#journal-page .perk{color:${c.green};font-size:11.5px}
#journal-page .perk.bad{color:${c.red}}
#journal-page .how{color:${c.muted};font-size:11.5px}
#journal-page .lead{font-weight:700;font-size:14px}
#journal-page section h3{margin:8px 0 4px;font-size:14px}
`;

export function installJournalStyle(): void {
  installPageStyle();
  if (document.getElementById(STYLE_ID)) return;
  const style = document.createElement('style');
  style.id = STYLE_ID;
  style.textContent = sheet;
  document.head.append(style);
}
