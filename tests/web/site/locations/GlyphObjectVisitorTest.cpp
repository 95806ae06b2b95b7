// Objects found wherever they stand: on a page, or in the line of a text.
#include "web/site/locations/ObjectIdCheckVisitor.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "platform/table/CCell.h"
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

// A document of one page, its text in a story root of its own.
struct OnePage {
    StoryRoot root{nullptr, nullptr};
    KendrelDoc doc;
    const StoryRootScope scope{&root};
    Spread* page = new Spread;
    OnePage()
    {
        doc.InsertSpread(page);
        page->InsertPage(nullptr, nullptr);
        page->LayoutPages(600000, 450000, false);
    }
};

} // namespace

TEST(GlyphObjectVisitor, ObjectsOnPagesAndInTextAreFoundWithTheirPlaces)
{
    OnePage site;
    KendrelDoc& doc = site.doc;
    Spread* page = site.page;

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

TEST(GlyphObjectVisitor, AControlInATableCellIsFoundOnceAtItsCell)
{
    OnePage site;
    KendrelDoc& doc = site.doc;
    Spread* page = site.page;

    auto* table = new TableObject;
    table->InitialiseInRect(CRect(0, 0, 200000, 100000));
    page->AppendChild(table);
    ASSERT_TRUE(table->CreateTable(&doc, 2, 2));
    Table::CCell* cell = table->GetTable()->GetCell(1, 1);
    ASSERT_NE(cell, nullptr);
    cell->SetText(L"Size: ");
    auto combo = std::make_unique<WebFormComboboxObject>();
    WebFormComboboxObject* inCell = combo.get();
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(combo), &doc));
    ASSERT_TRUE(cell->GetStory()->InsertPlaceHolder(6, glyph.get()));
    auto* button = new WebFormButtonObject;
    page->AppendChild(button);

    ObjectIdCheckVisitor walk;
    ASSERT_EQ(walk.Run(&doc), 0);
    const auto& found = walk.GetLocations();
    ASSERT_EQ(std::count_if(found.begin(), found.end(), [inCell](const ObjectLocation& l) { return l.GetObject() == inCell; }), 1);
    const auto inLine = std::find_if(found.begin(), found.end(), [](const ObjectLocation& l) { return !l.GetPageObject(); });
    ASSERT_NE(inLine, found.end());
    EXPECT_EQ(inLine->GetTable(), table);
    EXPECT_EQ(inLine->GetCell(), cell);
    EXPECT_EQ(inLine->GetContainer(), table);
    EXPECT_EQ(inLine->GetTextFrame(), nullptr);
    EXPECT_EQ(inLine->GetPosition(), 6u);
    EXPECT_EQ(inLine->GetStory(), cell->GetStory());
    EXPECT_EQ(inLine->GetGlyphObject(), glyph.get());
    // The table and the control after it stand on the page, with no cell left over.
    for (DrawObject* onPage : {static_cast<DrawObject*>(table), static_cast<DrawObject*>(button)}) {
        const auto at = std::find_if(found.begin(), found.end(), [onPage](const ObjectLocation& l) { return l.GetPageObject() == onPage; });
        ASSERT_NE(at, found.end());
        EXPECT_EQ(at->GetCell(), nullptr);
        EXPECT_EQ(at->GetContainer(), nullptr);
    }
}
