// Reads arbitrary bytes as the XML fork of a property session holding draw
// objects of any picture, shape or text kind (their named properties, children
// included), asks each object read for its boxes and writes it back.

#include "document/RegisterDocumentClasses.h"
#include "objects/DrawObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "text/RegisterTextClasses.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (RegisterDocumentClasses(), RegisterPictureClasses(), RegisterShapeClasses(),
                                        RegisterTextClasses(), RegisterTextObjectClasses(), RegisterTableObjectClasses(), RegisterWebObjectClasses(), RegisterMergeClasses(),
                                    RegisterDecorationClasses(), true);
    (void)registered;
    auto session = OCClassPropertySession::Create();
    std::wstring error;
    if (!XMLLoadFork(*session, L"Main", std::string_view(reinterpret_cast<const char*>(data), size), error))
        return 0;
    session->GenerateObjectMap();
    IClassProperty* root = session->GetFork(L"Main", false);
    if (!root)
        return 0;
    int count = 0;
    for (IClassProperty* node : root->GetAllChildren()) {
        // Only objects stored here: a reference would hand back an object
        // that another node owns.
        if (++count > 16 || !node->HoldsObject() || node->HasAttribute(L"_Ref"))
            continue;
        IPropHandler* handler = nullptr;
        int code = 0;
        if (!node->ReadObject(handler, nullptr, code)) {
            node->OnReadFailed(code, handler);
            continue;
        }
        std::unique_ptr<DrawObject> object(dynamic_cast<DrawObject*>(handler));
        if (!object) {
            node->OnReadFailed(IClassProperty::READ_UNKNOWN_CLASS, handler);
            continue;
        }
        object->GetVisibleBBox(true);
        auto out = OCClassPropertySession::Create();
        object->GetProperties(out->CreateProperty(L"Object"));
    }
    return 0;
}
