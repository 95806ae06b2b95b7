#include "text/RegisterTextClasses.h"

#include "text/GlyphCrossRef.h"
#include "text/GlyphObject.h"
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/GlyphFieldObjectInfo.h"
#include "text/GlyphFieldPageNumber.h"
#include "text/GlyphFieldWebPageInfo.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldWizardString.h"
#include "text/HyperLinkAttProxy.h"
#include "text/NoteLayout.h"
#include "text/SpellChecker.h"
#include "text/GlyphFieldVariable.h"
#include "text/WebGlyphAnchor.h"

#include "platform/classlib/CFactoryMap.h"
#include "platform/story/RegisterStoryClasses.h"
#include "text/BaseLayout.h"
#include "text/CStoryProxy.h"
#include "text/ColourAtt.h"
#include "text/ColumnProxy.h"
#include "text/FrameLayout.h"
#include "text/LineAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"

void RegisterTextClasses()
{
    Story::RegisterStoryClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(ColumnProxy));
    CRuntimeClass::Register(RUNTIME_CLASS(BaseLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(NoteLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(HyperLinkAttProxy));
    CRuntimeClass::Register(RUNTIME_CLASS(CStoryProxy));
    CRuntimeClass::Register(RUNTIME_CLASS(ColourAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(LineAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(LineStyleAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(TransparencyAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(SpellChecker));
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldVariable::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldVariable);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldDateTime::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldDateTime(0));
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldDocInfo::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldDocInfo);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldPageNumber::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldPageNumber);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldObjectInfo::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldObjectInfo);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldWebPageInfo::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldWebPageInfo);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldUserDetails::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldUserDetails);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldWizardString::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldWizardString);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphObject::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphObject);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphCrossRef::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphCrossRef);
    });
    Story::CGlyphPlaceHolder::RegisterClass(WebGlyphAnchor::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new WebGlyphAnchor);
    });
    // Each name has its own factory; a second call finds the names taken.
    auto& map = Dynamic::CFactoryMap::Instance();
    map.AddFactory(Dynamic::TypeName<ColumnProxy>(), std::make_unique<Dynamic::CFactory<ColumnProxy>>());
    map.AddFactory("Story::CColumn", std::make_unique<Dynamic::CFactory<ColumnProxy>>());
}
