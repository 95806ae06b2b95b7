#include "document/RegisterDocumentClasses.h"

#include "document/DocModelFolding.h"
#include "document/DocModelSingle.h"
#include "document/DocModelSpecialFolding.h"
#include "document/GuidePosition.h"
#include "document/Guides.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/LogoSpread.h"
#include "document/Page.h"
#include "document/PageSize.h"
#include "document/PasteboardSpread.h"
#include "document/Spread.h"
#include "document/ThemeGraphicMgr.h"
#include "document/core/CSnapGrid.h"
#include "document/core/IndexAttsProperties.h"
#include "document/core/SeeAlsoAttsProperties.h"
#include "document/rss/CRSSFeeds.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

void RegisterDocumentClasses()
{
    // The classes that spread and layer records hold.
    RegisterObjectClasses();
    OrvelGDI::RegisterGraphicsClasses();
    AfxClassInit(RUNTIME_CLASS(Spread));
    AfxClassInit(RUNTIME_CLASS(Layer));
    AfxClassInit(RUNTIME_CLASS(LayerInfo));
    AfxClassInit(RUNTIME_CLASS(Page));
    AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
    AfxClassInit(RUNTIME_CLASS(LogoSpread));
    AfxClassInit(RUNTIME_CLASS(ThemeGraphicMgr));
    AfxClassInit(RUNTIME_CLASS(PageSize));
    AfxClassInit(RUNTIME_CLASS(Layout));
    AfxClassInit(RUNTIME_CLASS(CGridGuides));
    AfxClassInit(RUNTIME_CLASS(Guides));
    AfxClassInit(RUNTIME_CLASS(GuidePosition));
    // The document makes its page model by this name.
    AfxClassInit(RUNTIME_CLASS(DocModel));
    AfxClassInit(RUNTIME_CLASS(DocModelMultiple));
    AfxClassInit(RUNTIME_CLASS(DocModelSingle));
    AfxClassInit(RUNTIME_CLASS(DocModelFolding));
    AfxClassInit(RUNTIME_CLASS(DocModelSpecialFolding));
    // The document reads its feeds by this name.
    AfxClassInit(RUNTIME_CLASS(CRSSFeeds));
    // Records the document keeps by key.
    AfxClassInit(RUNTIME_CLASS(CSnapGrid));
    AfxClassInit(RUNTIME_CLASS(IndexAttsProperties));
    AfxClassInit(RUNTIME_CLASS(SeeAlsoAttsProperties));
}
