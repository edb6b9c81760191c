// Bug reports: the status dump, the street map, the upload and its dialogs.

export { statusReport, type ReportInfo } from './statusReport';
export { mapDump, type MapDump, type MapHouse } from './mapDump';
export { reportHash, type BugReport, type ReportData } from './bugReport';
export { uploadBugReport, type SendResult } from './uploadBugReport';
export { showBugDialog } from './showBugDialog';
export { showStatusReport } from './showStatusReport';
export { setReportHook, openReport } from './reportHook';
export * from './storageKeys';
