// Objects placed in text leave their story with the removal that takes them
// out, and undoing it puts them back where they stood.
#include "document/core/KendrelDoc.h"
#include "objects/Connection.h"
#include "objects/shapes/QuickShape.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "text/ColourAtt.h"
#include "text/GlyphObject.h"

#include <gtest/gtest.h>

namespace {

struct TextWithObject {
    KendrelDoc doc;
    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Kernel::CPtr<GlyphObject> glyph;
    DrawObject* object = nullptr;
    TextWithObject()
    {
        doc.SetStoryRoot(&root);
        root.Append(story.get());
        story->SetText(L"abcd");
        auto shape = std::make_unique<QuickShape>();
        shape->InitialiseInRect(CRect(0, 0, 20000, 10000));
        object = shape.get();
        glyph = new GlyphObject(std::move(shape), &doc);
        EXPECT_TRUE(story->InsertPlaceHolder(2, glyph.get()));
    }
    ~TextWithObject() { doc.SetStoryRoot(nullptr); }
};

} // namespace

TEST(GlyphAnchorRecord, TakingTheObjectOutTakesItsCharacterAndUndoPutsBothBack)
{
    TextWithObject t;
    ASSERT_EQ(t.object->GetInlineHolder(), t.glyph.get());
    size_t at = 0;
    EXPECT_EQ(t.glyph->FindStory(at), t.story.get());
    EXPECT_EQ(at, 2u);

    std::unique_ptr<TreeConnection> record = t.object->Disconnect();
    auto* connection = dynamic_cast<Connection*>(record.get());
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->IsInText());
    EXPECT_EQ(t.story->GetText(), L"abcd") << "the object's character left with it";
    EXPECT_EQ(t.glyph->GetObject(), nullptr);
    EXPECT_EQ(t.object->GetInlineHolder(), nullptr);

    record->Restore();
    EXPECT_EQ(t.story->GetText(), std::wstring(L"ab") + Story::CGlyphPlaceHolder::kCharacter + L"cd");
    EXPECT_EQ(t.story->GetPlaceHolder(2), t.glyph.get());
    EXPECT_EQ(t.glyph->GetObject(), t.object);
    EXPECT_EQ(t.object->GetInlineHolder(), t.glyph.get());
    EXPECT_TRUE(record->IsUnchanged());

    // Redo, then undo again.
    record->Capture();
    EXPECT_EQ(t.story->GetText(), L"abcd");
    record->Restore();
    EXPECT_EQ(t.story->GetPlaceHolder(2), t.glyph.get());

    // Moved by typing before it: the record sees the change.
    t.story->InsertText(0, L"x");
    EXPECT_FALSE(record->IsUnchanged());
}

TEST(GlyphAnchorRecord, TheCharacterComesBackWithItsFormatting)
{
    TextWithObject t;
    Story::CGlyphAttsDelta red;
    red.AddAtt(1, Kernel::CPtr<const Story::CAtt>(
                      new ColourAtt(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x0000FF)))).get());
    ASSERT_TRUE(t.story->ApplyDelta(2, 3, red));
    std::unique_ptr<TreeConnection> record = t.object->Disconnect();
    record->Restore();
    EXPECT_NE(dynamic_cast<const ColourAtt*>(t.story->GetGlyphAtts(2)->GetAtt(1)), nullptr);
    EXPECT_EQ(dynamic_cast<const ColourAtt*>(t.story->GetGlyphAtts(1)->GetAtt(1)), nullptr);
}

TEST(GlyphAnchorRecord, ARemovalDiscardedForGoodDeletesTheObjectOnce)
{
    TextWithObject t;
    std::unique_ptr<TreeConnection> record = t.object->Disconnect();
    record->DeleteObject(); // the command leaves the undo stack with the object out
    EXPECT_EQ(record->GetNode(), nullptr);
    EXPECT_EQ(t.story->GetText(), L"abcd");
    EXPECT_EQ(t.glyph->GetObject(), nullptr);
}

TEST(GlyphAnchorRecord, GlyphAndObjectDieInEitherOrder)
{
    {
        // The glyph goes with its story: it deletes its object.
        TextWithObject t;
        t.story->DeleteText(2, 3);
        t.glyph.reset();
    }
    {
        // The object is deleted while in the text: its character goes.
        TextWithObject t;
        delete t.object;
        EXPECT_EQ(t.story->GetText(), L"abcd");
        EXPECT_EQ(t.glyph->GetObject(), nullptr);
    }
}

TEST(GlyphAnchorRecord, AGlyphInNoStoryOfTheDocumentGetsItsObjectBack)
{
    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(CRect(0, 0, 100, 100));
    DrawObject* object = shape.get();
    Kernel::CPtr<GlyphObject> loose(new GlyphObject(std::move(shape), nullptr));
    std::unique_ptr<TreeConnection> record = object->Disconnect();
    EXPECT_EQ(loose->GetObject(), nullptr);
    EXPECT_TRUE(record->IsUnchanged()) << "nowhere to have moved from";
    record->Restore();
    EXPECT_EQ(loose->GetObject(), object) << "the glyph stayed: it holds its object again";
    EXPECT_EQ(object->GetInlineHolder(), loose.get());
}
