#include "objects/RegisterObjectClasses.h"

#include "attributes/RegisterAttributeClasses.h"
#include "objects/AnchorInfo.h"
#include "objects/CPageHint.h"
#include "objects/DrawObject.h"
#include "objects/PictureKinds.h"
#include "objects/PictureObject.h"
#include "objects/Symbiote.h"
#include "objects/Tree.h"
#include "objects/WrapOutline.h"
#include "web/export/code/RegisterHtmlCodeClasses.h"
#include "web/objects/menus/RegisterMenuClasses.h"
#include "web/objects/navtree/RegisterNavTreeClasses.h"
#include "web/site/actions/RegisterWebActionClasses.h"

void RegisterObjectClasses()
{
    AfxClassInit(RUNTIME_CLASS(Tree));
    AfxClassInit(RUNTIME_CLASS(WrapOutline));
    // Created only through its derived classes; registered so that stored
    // references to it resolve.
    AfxClassInit(RUNTIME_CLASS(DrawObject));
    AfxClassInit(RUNTIME_CLASS(Symbiote));
    AfxClassInit(RUNTIME_CLASS(AnchorInfo));
    // Notes that spreads keep beside their objects.
    AfxClassInit(RUNTIME_CLASS(CPageHint));
    AfxClassInit(RUNTIME_CLASS(PictureObject));
    // An object given no resource becomes an empty picture frame.
    PictureKinds::RegisterEmptyPicture([]() -> std::unique_ptr<DrawObject> { return std::make_unique<PictureObject>(); });
    // The records objects carry.
    RegisterHtmlCodeClasses();
    RegisterWebActionClasses();
    RegisterMenuClasses();
    RegisterNavTreeClasses();
    RegisterAttributeClasses();
}
