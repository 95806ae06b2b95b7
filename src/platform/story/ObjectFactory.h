#pragma once
// What the engine asks of its host when rich text it reads holds more than
// characters (pictures now): the host makes its own object of the
// description and hands back the glyph that anchors it in the text, or
// nothing, in which case the place stays empty. The host registers one as
// the default; readers without a factory leave such objects out.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphPlaceHolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Story {

// The engine's description of an object met in rich text; measures in document units.
struct ObjectDescription {
    // 0 or less: no size given (the object keeps its natural size).
    int32_t width = 0;
    int32_t height = 0;
    // Degrees, anticlockwise.
    double angle = 0;
    bool floating = false;
    bool hasHorizontalOffset = false;
    bool hasVerticalOffset = false;
    int32_t horizontalOffset = 0;
    int32_t verticalOffset = 0;
};

class ObjectFactory : public Kernel::CRefCount {
public:
    ~ObjectFactory() override = default;
    // Picture bytes as read from the text (their format told by the bytes, the name only naming them).
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromData(const std::string& data, const std::wstring& name,
                                                                  const ObjectDescription& description) = 0;
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path& path,
                                                                  const ObjectDescription& description) = 0;
    virtual Kernel::CPtr<ObjectFactory> Clone() const = 0;

    // The factory readers use; null when the host has none.
    static void SetDefault(ObjectFactory* factory);
    static ObjectFactory* GetDefault();
};

} // namespace Story
