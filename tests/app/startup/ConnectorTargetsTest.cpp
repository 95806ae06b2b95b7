// Start-up gives connector insertion the view's hit test: an end within the
// view's snapping distance joins the object; with no view the small fixed
// tolerance leaves it free.
#include "../../commands/CommandTestDoc.h"

#include "app/startup/StartupRegistrations.h"
#include "commands/objects/InsertConnectorCmd.h"
#include "objects/Link.h"
#include "objects/shapes/ConnectorObject.h"
#include "platform/geometry/O2DCurve.h"
#include "view/KendrelView.h"

#include <gtest/gtest.h>

TEST(ConnectorTargets, AConnectorEndJoinsTheObjectWithinTheViewsSnappingDistance)
{
    RegisterAllClasses();
    for (bool withView : {false, true}) {
        SCOPED_TRACE(withView ? "view" : "no view");
        vt::test::CmdDoc d(1);
        d.doc.SetSnappingDistance(4);
        KendrelView view(&d.doc);
        const int32_t tolerance = view.GetSnapTolerance().cx;
        ASSERT_GT(tolerance, 4 * InsertConnectorCmd::kDefaultTolerance) << tolerance;
        QuickShape* box = d.AddShape(0, CRect(10000, 10000, 30000, 30000));
        box->UpdateFixedPorts();
        // The start lies beyond the default tolerance and the box's line,
        // within the view's tolerance.
        const int32_t gap = tolerance - InsertConnectorCmd::kDefaultTolerance;
        auto* connector = new ConnectorObject();
        O2DCurve line;
        line.StartCurve(CPoint(30000 + gap, 20000));
        line.AddLine(CPoint(200000, 200000));
        connector->SetConnectorCurve(line);
        d.Run(Kernel::CPtr<DocumentCmd>(new InsertConnectorCmd(withView ? &view : nullptr, connector,
                                                               d.PageSpread(0)->GetTopLayer(),
                                                               InsertObject::kAppendToLayer)));
        DrawObject* joined = connector->GetStartLink() ? connector->GetStartLink()->GetToObject() : nullptr;
        EXPECT_EQ(joined, withView ? box : nullptr);
        EXPECT_EQ(connector->GetEndLink(), nullptr) << tolerance;
    }
}
