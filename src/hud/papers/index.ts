// Papers drawn as documents: the sheet's layout and drawing, the title's
// head, paper records and course certificates as pictures.

export { drawPaper } from './drawPaper';
export { inDong, layoutPaper, type ChainBox, type PaperLayout, type PaperSpec, type PaperText } from './paperLayout';
export { fitLines, type Measure, type PaperFont } from './fitLines';
export { certificateImage, paperImage, paperImg, paperSpec } from './paperImage';
export { paperTitle } from './paperTitle';
export { accountingCertificate, paperKinds, type CertificateTexts } from './paperKinds';
