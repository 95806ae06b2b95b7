#include "document/print/RegisterPrintClasses.h"

#include "document/print/EPubOptions.h"

void RegisterPrintClasses()
{
    AfxClassInit(EPub::Options::GetThisClass());
}
