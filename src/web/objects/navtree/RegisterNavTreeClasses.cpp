#include "web/objects/navtree/RegisterNavTreeClasses.h"

#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/navtree/WebTreeConnection.h"
#include "web/objects/navtree/HyperlinkTreeStore.h"

void RegisterNavTreeClasses()
{
    AfxClassInit(RUNTIME_CLASS(NavTreeOptions));
    AfxClassInit(RUNTIME_CLASS(HyperlinkTree));
    AfxClassInit(RUNTIME_CLASS(WebTreeConnection));
    AfxClassInit(RUNTIME_CLASS(HyperlinkTreeStoreEntry));
    AfxClassInit(RUNTIME_CLASS(HyperlinkTreeStore));
}
