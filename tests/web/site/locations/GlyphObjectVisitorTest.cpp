// Objects found wherever they stand: on a page, or in the line of a text.
#include "web/site/locations/ObjectIdCheckVisitor.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"
#include "text/StoryRoot.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Counts the reports of each kind the visitor makes.
class KindCounter : public GlyphObjectVisitor {
public:
    void OnObject(DrawObject*, const ObjectLocation&) override { ++others; }
    void OnWebFormButton(WebFormButtonObject*, const ObjectLocation& location) override
    {
        ++buttons;
        buttonInText = location.GetContainer() != nullptr;
    }
    void OnWebFormCombobox(WebFormComboboxObject*, const ObjectLocation&) override { ++combos; }
    int others = 0, buttons = 0, combos = 0;
    bool buttonInText = true;
};

} // namespace

TEST(GlyphObjectVisitor, ObjectsOnPagesAndInTextAreFoundWithTheirPlaces)
{
    StoryRoot root(nullptr, nullptr);
    KendrelDoc doc;
    const StoryRootScope scope(&root);
    auto* page = new Spread;
    doc.InsertSpread(page);
    page->InsertPage(nullptr, nullptr);
    page->LayoutPages(600000, 450000, false);

    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(0, 0, 300000, 100000));
    frame->GetOrCreateLayout();
    frame->SetText(L"Pick one:  thanks");
    page->AppendChild(frame);
    auto combo = std::make_unique<WebFormComboboxObject>();
    WebFormComboboxObject* inText = combo.get();
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(combo), &doc));
    ASSERT_TRUE(frame->GetStory(0)->InsertPlaceHolder(10, glyph.get()));
    // A control on the page, visited after the text.
    auto* button = new WebFormButtonObject;
    page->AppendChild(button);

    ObjectIdCheckVisitor walk;
    ASSERT_EQ(walk.Run(&doc), 0);
    const auto& found = walk.GetLocations();
    const auto inLine = std::find_if(found.begin(), found.end(), [](const ObjectLocation& l) { return !l.GetPageObject(); });
    ASSERT_NE(inLine, found.end());
    EXPECT_EQ(inLine->GetTextFrame(), frame);
    EXPECT_EQ(inLine->GetContainer(), frame);
    EXPECT_EQ(inLine->GetPosition(), 10u);
    EXPECT_EQ(inLine->GetGlyphObject(), glyph.get());
    EXPECT_EQ(inLine->GetObject(), inText);
    EXPECT_TRUE(inLine->IsValid());
    const auto onPage = std::find_if(found.begin(), found.end(),
                                     [button](const ObjectLocation& l) { return l.GetObject() == button; });
    ASSERT_NE(onPage, found.end());
    EXPECT_EQ(onPage->GetContainer(), nullptr) << "no text container is left over from the frame";
    EXPECT_EQ(onPage->GetStory(), nullptr);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [frame](const ObjectLocation& l) { return l.GetObject() == frame; }),
              1);

    // Form controls reach their own reports.
    KindCounter kinds;
    ASSERT_EQ(kinds.Run(&doc), 0);
    EXPECT_EQ(kinds.buttons, 1);
    EXPECT_EQ(kinds.combos, 1);
    EXPECT_FALSE(kinds.buttonInText);
    EXPECT_GE(kinds.others, 1);
}
