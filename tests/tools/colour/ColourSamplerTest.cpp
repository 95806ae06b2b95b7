// Picking the colour a page shows under a view pixel: the document's own
// drawing, whatever sits over it on screen.
#include "../../document/tile/TileTestSupport.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/records/WebBackgroundInfo.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/colour/ColourSampler.h"

#include <gtest/gtest.h>

TEST(ColourSampler, APixelShowsTheDocumentsColourThere)
{
    RegisterShapeClasses();
    vt::test::TiledDoc d(1);
    d.model->SetLayout(Layout());
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(100000, 100000, 200000, 200000));
    shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00))); // green, 0x00BBGGRR
    d.doc.GetSpread(0)->GetTopLayer()->AppendChild(shape);
    d.engine.SetViewMode(TileEngine::kModeSingle, 0);
    d.engine.SetCurrentPage(0);

    // 1,000 units to the pixel, the spread's corner at pixel (50, 50).
    const O2DLtGeneral place = d.engine.GetSpreadTransformAt(0);
    const CRect pages = place.Applied(d.doc.GetSpread(0)->GetPagesRect());
    O2DLtGeneral paperToClient = O2DLtTranslate(-pages.left + 50000, -pages.top + 50000);
    paperToClient.Combine(O2DLtScale(0.001));
    auto client = [&](CPoint onSpread) { return paperToClient.Applied(place.Applied(onSpread)); };

    struct Case {
        CPoint onSpread;
        uint32_t colour;
        const char* what;
    } cases[] = {
        {{150000, 150000}, 0x00FF00, "inside the shape"},
        {{101000, 199000}, 0x00FF00, "just inside its corner"},
        {{300000, 300000}, 0xFFFFFF, "the white page"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourSampler::Sample(d.engine, paperToClient, client(c.onSpread), 0x123456), c.colour) << c.what;

    EXPECT_EQ(ColourSampler::PageBackground(nullptr), 0xFFFFFFu);
    WebBackgroundInfo background;
    const OrvelGDI::CRGBColour blue(0xFF0000);
    background.SetBackgroundColour(&blue);
    EXPECT_EQ(ColourSampler::PageBackground(&background), 0xFF0000u);
}
