#include "document/records/RegisterRecordClasses.h"

#include "document/records/DocColours.h"
#include "document/records/DocPrintInfo.h"
#include "document/records/DocumentJavaScript.h"
#include "document/records/PDFPageSettings.h"
#include "document/records/PublishPDFSettings.h"
#include "document/records/WebBackgroundImageInfo.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/records/XPressPrintInfo.h"

void RegisterRecordClasses()
{
    AfxClassInit(RUNTIME_CLASS(XPressPrintInfo));
    AfxClassInit(RUNTIME_CLASS(WebBackgroundInfo));
    AfxClassInit(RUNTIME_CLASS(DocColours));
    AfxClassInit(RUNTIME_CLASS(WebBackgroundImageInfo));
    AfxClassInit(RUNTIME_CLASS(DocPrintInfo));
    AfxClassInit(RUNTIME_CLASS(PublishPDFSettings));
    AfxClassInit(RUNTIME_CLASS(PDFPageSettings));
    AfxClassInit(RUNTIME_CLASS(DocumentJavaScript));
}
