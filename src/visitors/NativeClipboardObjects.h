#pragma once
// What a native copy of page objects carries: the objects in document order,
// beside each the id of its object style (null without one) and the name of
// the layer it came from, and every style the objects use.
#include "platform/common/OCCryptoID.h"
#include "platform/kernel/CRefCount.h"

#include <map>
#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;
class ObStyle;

struct NativeClipboardObjects {
    KendrelDoc* document = nullptr;
    std::vector<DrawObject*> objects;
    std::vector<OCCryptoID> styleIds;
    std::vector<std::wstring> layerNames;
    std::map<OCCryptoID, Kernel::CPtr<ObStyle>> styles;
};
