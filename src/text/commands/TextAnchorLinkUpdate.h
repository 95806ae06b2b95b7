#pragma once
// The links elsewhere in a document that point at an anchor in text,
// rewritten when the anchor is renamed or removed: made by the application
// (a factory set at start-up: the links live in layers above the text), and
// applied, reverted and applied again by the anchor command with its text
// change. Without a factory no link is rewritten.
#include <functional>
#include <memory>
#include <string>

class KendrelDoc;
namespace Story {
class CStory;
}

class TextAnchorLinkUpdate {
public:
    struct Change {
        std::wstring oldName;
        std::wstring newName;  // empty: the anchor goes
        // On removal: the links to it lose their target; or keep pointing
        // at its page.
        bool clearLinks = false;
        bool keepPage = false;
    };
    // The story is the one the anchor stands in (its frame's page decides
    // which links mean it).
    using Factory = std::function<std::unique_ptr<TextAnchorLinkUpdate>(KendrelDoc& document, Story::CStory& story,
                                                                     const Change& change)>;

    virtual ~TextAnchorLinkUpdate() = default;
    // The first Apply rewrites the links; Revert and Apply then alternate.
    virtual void Apply() = 0;
    virtual void Revert() = 0;

    static void SetFactory(Factory factory);
    // Null without a factory or when the factory makes none.
    static std::unique_ptr<TextAnchorLinkUpdate> Make(KendrelDoc* document, Story::CStory& story, const Change& change);
};
