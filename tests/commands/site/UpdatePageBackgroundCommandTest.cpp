// A page's or master page's own background set, replaced and taken away,
// each undone and redone to the same saved site; the background is saved
// and read back with the page's web properties.
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::unique_ptr<WebBackgroundInfo> Coloured(uint32_t rgb)
{
    auto background = std::make_unique<WebBackgroundInfo>();
    const OrvelGDI::CRGBColour colour(rgb);
    background->SetBackgroundType(WebBackgroundInfo::kOwn);
    background->SetBackgroundColour(&colour);
    return background;
}

// The page's background colour; -1 without a background of its own.
int64_t ColourOf(const Spread& spread)
{
    const auto* background = dynamic_cast<const WebBackgroundInfo*>(spread.GetWebPageProperties().GetBackground());
    if (!background)
        return -1;
    return background->GetBackgroundColour() ? int64_t(background->GetBackgroundColour()->GetUntintedRGB()) : -2;
}

} // namespace

TEST(UpdatePageBackgroundCommand, SetReplacedAndRemovedThenGivenBack)
{
    RegisterRecordClasses();
    const struct {
        const char* name;
        bool master;
        int64_t before; // -1: none
        int64_t after;
    } rows[] = {
        {"a page gets its own", false, -1, 0x00FF00},
        {"a page's is replaced", false, 0x0000FF, 0x00FF00},
        {"a page's is taken away", false, 0x0000FF, -1},
        {"a master page's", true, -1, 0x00FF00},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(2);
        Spread* spread = row.master ? d.doc.GetMasterSpread(0) : d.PageSpread(1);
        if (row.before >= 0)
            spread->GetWebPageProperties().SetBackground(Coloured(uint32_t(row.before)));
        const int64_t otherBefore = ColourOf(*d.PageSpread(0));
        const std::string before = d.Saved();
        Kernel::CPtr<UpdatePageBkgndCmd> command(
            new UpdatePageBkgndCmd(&d.doc, *spread, row.after >= 0 ? Coloured(uint32_t(row.after)) : nullptr));
        EXPECT_EQ(command->GetDescription(0), row.master ? L"Master Page Background" : L"Page Background");
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_EQ(d.log.Count(34), 1);
        EXPECT_EQ(d.log.Count(1), 1);
        const std::string after = d.Saved();
        EXPECT_NE(after, before) << "the background is part of the saved site";
        EXPECT_EQ(ColourOf(*spread), row.after);
        vt::test::UndoRedoTwice(
            d, before, after,
            [&] {
                EXPECT_EQ(ColourOf(*spread), row.after);
                EXPECT_EQ(ColourOf(*d.PageSpread(0)), otherBefore);
            },
            [&] { EXPECT_EQ(ColourOf(*spread), row.before); });
    }
}

TEST(UpdatePageBackgroundCommand, PropertiesSaveCopyAndCompareTheBackground)
{
    RegisterDocumentClasses(); // the colours
    RegisterRecordClasses();
    WebPageProperties with;
    with.SetBackground(Coloured(0x123456));
    WebPageProperties copy(with);
    EXPECT_TRUE(copy.IsEqual(with, 0));
    EXPECT_NE(copy.GetBackground(), with.GetBackground()) << "a copy has its own background";
    EXPECT_FALSE(WebPageProperties().IsEqual(with, 0));
    WebPageProperties other;
    other.SetBackground(Coloured(0x654321));
    EXPECT_FALSE(other.IsEqual(with, 0));

    // Read into a record that had a background: one saved without one
    // reads back without one.
    WebPageProperties none;
    for (const WebPageProperties* properties : {&with, &other, &none}) {
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"Record");
        ASSERT_TRUE(properties->GetProperties(node));
        std::string xml;
        ASSERT_TRUE(WriteProperties(node, xml));
        auto readSession = OCClassPropertySession::Create();
        IClassProperty* readNode = readSession->CreateProperty(L"Record");
        ASSERT_TRUE(XMLReadProperties(readNode, xml));
        WebPageProperties back;
        back.SetBackground(Coloured(0xFFFFFF));
        ASSERT_TRUE(back.SetProperties(readNode));
        EXPECT_EQ(back.GetBackground() != nullptr, properties->GetBackground() != nullptr) << xml;
        EXPECT_TRUE(back.IsEqual(*properties, 0)) << xml;
    }
}
