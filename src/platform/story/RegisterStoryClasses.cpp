#include "platform/story/RegisterStoryClasses.h"

#include "platform/story/CColorAtt.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"

namespace Story {

// Only what archives name: columns are made through the factory map, layouts
// by their owners, and the change base is never stored on its own.
void RegisterStoryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CParaAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(CGlyphAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(CStory));
    CRuntimeClass::Register(RUNTIME_CLASS(CColorRGBAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(CHyperLinkAtt));
    CGlyphPlaceHolder::RegisterClass(CGlyphNote::kClassName, [] { return static_cast<CGlyphPlaceHolder*>(new CGlyphNote(0, nullptr)); });
    CGlyphPlaceHolder::RegisterClass(CGlyphAnchor::kClassName, [] { return static_cast<CGlyphPlaceHolder*>(new CGlyphAnchor); });
    CGlyphPlaceHolder::RegisterClass(CGlyphIndex::kClassName, [] { return static_cast<CGlyphPlaceHolder*>(new CGlyphIndex(L"")); });
}

} // namespace Story
