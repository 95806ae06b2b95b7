// A style applied to an HTML text frame leaves in its text only what a
// browser shows: start-up gives the style application the site's fix.
#include "../../commands/CommandTestDoc.h"

#include "app/startup/StartupRegistrations.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "document/styling/SelectionAttributes.h"
#include "objects/text/Frame.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CStory.h"
#include "text/LineStyleAtt.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

TEST(HtmlTextFixes, AStyledHtmlFrameKeepsNoOutlineInItsTextOnceStartUpRan)
{
    RegisterAllClasses();
    vt::test::CmdDoc d(1);
    Frame* html = d.AddFrame(0, CRect(0, 0, 200000, 50000), L"published as text");
    html->SetHtmlFrame(true);
    Frame* plain = d.AddFrame(0, CRect(0, 60000, 200000, 110000), L"drawn text");
    ObStyle style;
    style.AddAtt(std::make_unique<ObStyleAtt_LineFill>(
        std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(0x0000FF)).get()));
    const OrvelGDI::CLineStyleSolid outline(1000);
    style.AddAtt(std::make_unique<ObStyleAtt_LineStyle>(&outline));

    for (Frame* frame : {html, plain}) {
        Selection one = d.Select({frame});
        ASSERT_TRUE(SelectionAttributes(&one).ApplyAttributes(style));
    }
    const auto outlineShows = [](Frame& frame) {
        const auto* drawn = dynamic_cast<const LineStyleAtt*>(
            frame.GetStory(0)->GetGlyphAtts(3)->GetAtt(TextStoryFactory::kOutlineStyleAtt));
        return drawn && !drawn->GetLineStyle().IsNone();
    };
    EXPECT_FALSE(outlineShows(*html)) << "HTML text shows no outline";
    EXPECT_TRUE(outlineShows(*plain)) << "drawn text keeps it";
}
