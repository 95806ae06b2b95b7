#include "text/FieldReplace.h"

#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <vector>

Kernel::CPtr<Story::CCmd> ReplaceFieldGlyphs(Story::CRoot& root, const std::wstring& description,
                                             const std::function<FieldReplacement(Story::CGlyphPlaceHolder&)>& make)
{
    struct Place {
        Story::CStory* story;
        size_t pos;
        FieldReplacement with;
    };
    std::vector<Place> places;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        for (const auto& [offset, object] : story->GetPlaceHolders()) {
            FieldReplacement with = make(*object);
            if (with.object)
                places.push_back({story, offset, std::move(with)});
        }
    }
    if (places.empty())
        return {};
    Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(places.front().story, nullptr, description));
    // Last first, so each replacement leaves the offsets before it as they were.
    for (size_t i = places.size(); i-- > 0;) {
        const Place& place = places[i];
        Story::CStory::Fragment piece = place.story->Copy(place.pos, place.pos + 1);
        piece.objects.assign(1, {0, place.with.object});
        if (place.with.lineBreakAfter)
            piece.text.push_back(Story::CGlyphBreak::kLineCharacter);
        group->AddDo(new Story::CCmdDeleteText(place.story, nullptr, place.pos, place.pos + 1));
        group->AddDo(new Story::CCmdInsertStory(place.story, nullptr, place.pos, std::move(piece)));
    }
    return group->Do() ? Kernel::CPtr<Story::CCmd>(group.get()) : Kernel::CPtr<Story::CCmd>();
}

bool IsLineEndPostfix(const std::wstring& postfix)
{
    return postfix == L"\\n" || postfix == L"\\N";
}
