#include "platform/story/RegisterStoryClasses.h"

#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

namespace Story {

void RegisterStoryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(CParaAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(CGlyphAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(CColumn));
}

} // namespace Story
