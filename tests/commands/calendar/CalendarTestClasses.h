#pragma once
// The classes a document with calendars is built and read back with.
#include "TextObjectTestSupport.h"
#include "document/RegisterDocumentClasses.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "text/DocumentStoryRoot.h"

inline bool RegisterCalendarTestClasses()
{
    RegisterTextObjectTestClasses();
    RegisterTableObjectClasses();
    RegisterDocumentClasses();
    DocumentStoryRoot::Install();
    return true;
}
