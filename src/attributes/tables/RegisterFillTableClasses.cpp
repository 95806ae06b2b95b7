#include "attributes/tables/RegisterFillTableClasses.h"

#include "attributes/tables/CFillBitmapThumbnail.h"
#include "attributes/tables/DocFillTableSolid.h"
#include "attributes/tables/FillBitmap.h"
#include "attributes/tables/FillTable.h"
#include "attributes/tables/TransparencyBitmap.h"

void RegisterFillTableClasses()
{
    AfxClassInit(RUNTIME_CLASS(FillTable));
    AfxClassInit(RUNTIME_CLASS(FillTableSolid));
    AfxClassInit(RUNTIME_CLASS(DocFillTableSolid));
    AfxClassInit(RUNTIME_CLASS(FillBitmap));
    AfxClassInit(RUNTIME_CLASS(TransparencyBitmap));
    AfxClassInit(RUNTIME_CLASS(CFillBitmapThumbnail));
}
