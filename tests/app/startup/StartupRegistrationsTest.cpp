#include "app/startup/StartupRegistrations.h"

#include "app/settings/AppAttributesMgr.h"
#include "document/core/AppSettingsSource.h"
#include "objects/PictureKinds.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

#include <memory>

// Files name classes of every library; each must be creatable once start-up
// has registered them, or a load silently drops what the file held.
TEST(StartupRegistrations, EveryLibraryCanRecreateItsStoredClasses)
{
    RegisterAllClasses();
    RegisterAllClasses(); // a second call is harmless
    const char* names[] = {
        "AppAttributesMgr", "OCAttributesMgr", "O2DQuickShape", "CFillLinear",
        "CBrightnessContrastParams", "CLtBitmap", "CLayerEffects", "Tree", "WrapOutline", "Spread", "Layer", "LayerInfo",
        "Hyperlink", "Border", "WebExportInfo", "ObStyle", "NavTreeOptions", "WebPopupMenuOptions",
        "WebActionList", "WebActionAlert", "HTMLAnnotationList", "Symbiote", "FileResource", "DrawObjectRefWrapper",
        "KeyStory", "KeyFontMap", "OCFontMap", "VideoObject", "DecorationObject", "CStory", "ColumnProxy",
        "BitmapObject", "MetaFileObject", "OMetaFileObject", "EPSObject", "AnimatedGIFObject", "EPSResource",
        "AnimatedGIFResource", "WebSiteProperties", "WebTree", "WebSiteDocPage", "WebTreeExternalLink",
        "WebTreeHtmlPage",
    };
    for (const char* name : names) {
        std::unique_ptr<CObject> obj(CRuntimeClass::CreateObject(name));
        EXPECT_NE(obj, nullptr) << name;
    }
    // Pictures for resources: each picture class has added its row.
    const Kernel::CPtr<OrvelGDI::DocResource> bitmap(new OrvelGDI::BitmapResource);
    const PictureKind* kind = PictureKinds::Find(*bitmap);
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->objectClass->m_lpszClassName, "BitmapObject");
    // Objects read the user's settings (effect smoothing, import embedding)
    // through the source start-up registers.
    EXPECT_EQ(GetAppSettingsSource(), &GetAppAttributesMgr());
}
