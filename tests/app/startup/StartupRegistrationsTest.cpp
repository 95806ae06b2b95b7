#include "app/startup/StartupRegistrations.h"

#include "attributes/WebPageProperties.h"
#include "app/settings/AppAttributesMgr.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/IDocExportCache.h"
#include "document/core/IPDFPageSettings.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureKinds.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        "WebTreeHtmlPage", "DocPrintInfo", "DocColours", "XPressPrintInfo", "WebBackgroundInfo", "PublishPDFSettings",
        "PDFPageSettings", "DocFillTableSolid",
    };
    for (const char* name : names) {
        std::unique_ptr<CObject> obj(CRuntimeClass::CreateObject(name));
        EXPECT_NE(obj, nullptr) << name;
    }
    // A page's background sound is made by the class start-up registers.
    WebPageProperties page;
    EXPECT_NE(page.GetSound(true), nullptr);
    // Pictures for resources: each picture class has added its row.
    const Kernel::CPtr<OrvelGDI::DocResource> bitmap(new OrvelGDI::BitmapResource);
    const PictureKind* kind = PictureKinds::Find(*bitmap);
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->objectClass->m_lpszClassName, "BitmapObject");
    // Objects read the user's settings (effect smoothing, import embedding)
    // through the source start-up registers.
    EXPECT_EQ(GetAppSettingsSource(), &GetAppAttributesMgr());
}

// A document made once start-up ran holds its palette and PDF settings and
// makes its export cache through the factory start-up installed.
TEST(StartupRegistrations, DocumentsGetTheirRecordsAndTheirExportCache)
{
    RegisterAllClasses();
    std::filesystem::path folder;
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_NE(doc.GetKeyedObject(L"ColourTable"), nullptr);
        EXPECT_NE(doc.GetPDFSettings(), nullptr);
        ASSERT_NE(doc.GetPDFPageSettings(), nullptr);
        EXPECT_EQ(doc.GetPDFPageSettings()->GetCount(), doc.GetPageCount());
        IDocExportCache* cache = doc.GetExportCache(true);
        ASSERT_NE(cache, nullptr);
        folder = cache->GetFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "an unsaved document's cache folder goes with it";
}
