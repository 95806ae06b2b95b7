#pragma once
// A generated site and a random editor that runs one command of the
// implemented set at a time on random objects and pages: shared by the
// random-edit test and the benchmark.
#include "CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/ShadowCmd.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/WarpCmd.h"
#include "commands/objects/WrapSettingsCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/objects/CombineCurvesCmd.h"
#include "commands/objects/ConvertToCurvesCmd.h"
#include "commands/objects/ConvertToDecorationCmd.h"
#include "commands/objects/ConvertToPictureFrameCmd.h"
#include "commands/objects/PictureFrameCmd.h"
#include "commands/objects/PictureFrameLayout.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "commands/objects/InsertConnectorCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/JoinCurvesCmd.h"
#include "commands/objects/SplitCurvesCmd.h"
#include "attributes/Border.h"
#include "commands/objects/BorderCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "commands/objects/LockObjectsCmd.h"
#include "commands/objects/ObStyleCmd.h"
#include "commands/objects/ObjectStyleDetachCmd.h"
#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/objects/ReorderObjectsCmd.h"
#include "commands/objects/ReplaceObject.h"
#include "commands/objects/WebExportInfoCmd.h"
#include "attributes/WebExportInfo.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/RenameObjectCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/GuideCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/PageSizeCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/site/AddWebPageCmd.h"
#include "commands/site/CloneSpreadCmd.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "commands/site/InsertTemplateCmd.h"
#include "attributes/WebPageProperties.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "commands/site/MoveWebPageCmd.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/LayerInfo.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/GroupObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <random>
#include <stdexcept>
#include <string>

namespace vt::test {

inline void FillSite(CmdDoc& d, int objectsPerPage)
{
    for (int p = 0; p < d.model->GetPageCount(); ++p)
        for (int i = 0; i < objectsPerPage; ++i) {
            const int32_t x = 5000 + 20000 * i, y = 5000 + 15000 * (i % 3);
            d.AddShape(p, CRect(x, y, x + 12000 + 1000 * p, y + 9000));
        }
    // A connector's hit test walks the pages, which makes a typed spread
    // the first time (a known fault of the walk): walk once here, so that
    // the site's starting form already has it.
    CPoint ignored;
    InsertConnectorCmd::FindConnectionTarget(d.PageSpread(0), CPoint(-1, -1), ignored, 1);
    // The site's tree follows the pages; its home page is named from the start.
    RegisterSiteTreeClasses();
    WebSiteProperties::Ensure(d.doc)->GetHomePage();
}

class RandomEditor {
public:
    // With kinds, only those are picked; otherwise any but the picture kinds.
    RandomEditor(CmdDoc& d, unsigned seed, std::vector<int> kinds = {}) : m_d(d), m_random(seed), m_kinds(std::move(kinds))
    {
        RegisterDecorationClasses();
        RegisterPictureClasses();
        // A few styles the objects take and leave.
        for (uint32_t id : {ObStyle::kObjectFill, ObStyle::kLineFill, ObStyle::kBorder}) {
            Kernel::CPtr<ObStyle> style(new ObStyle());
            style->GetAttBools().Add(id);
            m_styles.push_back(style);
        }
    }

    // One command; answers its kind.
    int Step()
    {
        const int kind = m_kinds.empty() ? Pick(38) : m_kinds[Pick(m_kinds.size())];
        switch (kind) {
        case 0: Transform(TransformSelectionCmd::kMove, O2DLtTranslate(Pick(4001) - 2000, Pick(4001) - 2000)); break;
        case 1: {
            O2DLtGeneral t = O2DLtScale(0.5 + Pick(100) / 100.0, 0.5 + Pick(100) / 100.0);
            Transform(TransformSelectionCmd::kResize, t);
            break;
        }
        case 2: Transform(TransformSelectionCmd::kRotate, O2DLtRotate(Pick(628) / 100.0)); break;
        case 3: Transform(TransformSelectionCmd::kTurnLeft + Pick(4), O2DLtGeneral()); break;
        case 4: RunOnSelection(new DeleteCmd()); break;
        case 5: RunOnSelection(new GroupObjectsCmd()); break;
        case 6: Ungroup(); break;
        case 7: {
            static const int kinds[] = {0, 1, 2, 3};
            RunOnSelection(new ArrangeSelectionCmd(kinds[Pick(4)]));
            break;
        }
        case 8: RunOnSelection(new AlignItemsCmd(1 + 2 * Pick(3), 2 + 2 * Pick(3), Pick(4))); break;
        case 9: RunOnSelection(new LockObjectsCmd(Pick(2) == 0)); break;
        case 10: RunOnSelection(new SizeItemsCmd(Pick(2) == 0, true)); break;
        case 11: {
            auto link = std::make_unique<Hyperlink>();
            link->SetTitle(L"link " + std::to_wstring(Pick(1000)));
            RunOnSelection(new HyperlinkCmd(Pick(3) == 0 ? nullptr : std::move(link)), 1);
            break;
        }
        case 12: {
            const std::vector<DrawObject*> objects = TopObjects();
            if (!objects.empty())
                m_d.Run(Kernel::CPtr<DocumentCmd>(
                    new RenameObjectCmd(objects[Pick(objects.size())], L"Name" + std::to_wstring(Pick(100)))));
            break;
        }
        case 13: {
            const int page = Pick(m_d.model->GetPageCount());
            auto* shape = new QuickShape();
            const int32_t x = Pick(100000);
            shape->InitialiseInRect(CRect(x, 2000, x + 8000, 9000));
            Layer* layer = m_d.PageSpread(page)->GetTopLayer();
            Kernel::CPtr<InsertObject> insert(new InsertObject(shape, layer));
            m_d.Run(insert);
            break;
        }
        case 14: Pages(); break;
        case 15:
            RunOnSelection(new FillsSelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(Pick(0xFFFFFF))), CRect(),
                                                 Pick(2) == 0));
            break;
        case 16: RunOnSelection(new FillsSelectionCmd(static_cast<short>(Pick(201) - 100))); break;
        case 18: RunOnSelection(new RotateCmd(OCAngle(Pick(36000)), 0, Pick(2) == 0, true)); break;
        case 19: RunOnSelection(new LineSelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(Pick(0xFFFFFF))), CRect(), true)); break;
        case 20: RunOnSelection(new OutlineEdgesCmd(static_cast<uint32_t>(Pick(16)))); break;
        case 21: {
            auto settings = std::make_unique<WebExportInfo>();
            settings->jpeg100Compression = 1 + Pick(100);
            RunOnSelection(new WebExportInfoCmd(Pick(4) == 0 ? nullptr : std::move(settings)), 1);
            break;
        }
        case 22: {
            const std::vector<DrawObject*> objects = TopObjects();
            if (objects.empty())
                break;
            DrawObject* old = objects[Pick(objects.size())];
            auto* shape = new QuickShape();
            shape->InitialiseInRect(old->GetSpreadBounds());
            m_d.Run(Kernel::CPtr<DocumentCmd>(new ReplaceObject(&m_d.doc, old, shape)));
            break;
        }
        case 17: RunOnSelection(new WrapSettingsCmd(Pick(2) == 0 ? 0 : 2)); break;
        case 24: RunOnSelection(new ObStyleCmd(m_styles[Pick(m_styles.size())].get()), 1); break;
        case 25: {
            const int attribute = static_cast<int>(m_styles[Pick(m_styles.size())]->GetAttBools().GetIds().front());
            RunOnSelection(Pick(3) == 0 ? new ObjectStyleDetachCmd(true) : new ObjectStyleDetachCmd(&attribute));
            break;
        }
        case 26: {
            auto art = std::make_unique<DecorationObject>();
            art->SetWeight(500 + Pick(4000));
            art->SetBorderFlags(DecorationObject::kDefaultFlags | (Pick(2) == 0 ? uint32_t(IDecoration::kBehind) : 0u));
            art->InitialiseInRect(CRect(0, 0, 5000, 5000));
            static const uint32_t applies[] = {DecorationCmd::kWhole, DecorationCmd::kWeight, DecorationCmd::kAllSettings};
            RunOnSelection(new DecorationCmd(DecorationCmd::kApply, std::move(art), applies[Pick(3)]));
            break;
        }
        case 27: RunOnSelection(new DecorationCmd(DecorationCmd::kTakeAway)); break;
        case 28: {
            CLayerEffects effects;
            if (Pick(3) != 0)
                effects.EditEffect(Pick(2) == 0 ? LayerEffect::kOuterGlow : LayerEffect::kFeather);
            RunOnSelection(new EffectsCmd(effects));
            break;
        }
        case 29: {
            DropShadowParams shadow;
            shadow.distance = Pick(50);
            shadow.opacity = Pick(101) / 100.0;
            RunOnSelection(new ShadowCmd(shadow));
            break;
        }
        case 30: RunOnSelection(new WarpCmd(WarpCmd::kApply, Pick(2) == 0 ? 0 : 34273 + Pick(5)), 1); break;
        case 31: RunOnSelection(new WarpCmd(Pick(2) == 0 ? WarpCmd::kPark : WarpCmd::kRestoreParked), 1); break;
        case 32: RunOnSelection(new ConvertToCurvesCmd(), 2); break;
        case 33: RunOnSelection(new CombineCurvesCmd()); break;
        case 34: RunOnSelection(new SplitCurvesCmd(), 1); break;
        case 35: RunOnSelection(new JoinCurvesCmd(Pick(4)), 3); break;
        case 36: Connect(); break;
        case 37: SiteTree(); break;
        case 38:
            if (Pick(2) == 0)
                RunOnSelection(new ConvertToPictureFrameCmd(), 2);
            else
                RunOnSelection(new ConvertToDecorationCmd(), 2);
            break;
        case 39: PictureFrame(); break;
        // Kinds beyond the picture kinds run only when asked for.
        case 40: LineStyle(); break;
        case 41: Borders(); break;
        case 42: WholePages(); break;
        case 43: Reorder(); break;
        default: Furniture(); break;
        }
        return kind;
    }

private:
    // A width (none at times), a dashed kind or a cap, with or without a line colour.
    void LineStyle()
    {
        static const unsigned masks[] = {OrvelGDI::kLineWeight, OrvelGDI::kLinePattern | OrvelGDI::kLineWeight,
                                         OrvelGDI::kLineCap, OrvelGDI::kLineWeight | LineStyleSelectionCmd::kPenFill};
        const unsigned mask = masks[Pick(4)];
        std::unique_ptr<OrvelGDI::CLineStyle> style;
        if (mask & OrvelGDI::kLinePattern)
            style = std::make_unique<OrvelGDI::CLineStyleDashed>();
        else
            style = std::make_unique<OrvelGDI::CLineStyleSolid>(Pick(4) == 0 ? 0 : 100 + Pick(3000));
        style->SetCap(OrvelGDI::LineCap(Pick(3)));
        const OrvelGDI::CFillSolid pen(OrvelGDI::CRGBColour(Pick(0xFFFFFF)));
        RunOnSelection(new LineStyleSelectionCmd(*style, &pen, mask, nullptr, Pick(2) == 0));
    }

    // Whole borders, some properties of one, or none.
    void Borders()
    {
        static const wchar_t* designs[] = {L"", L"Rope", L"Vine"};
        auto border = std::make_unique<Border>();
        border->SetSideDesign(designs[Pick(3)]);
        border->SetCornerDesign(designs[Pick(3)]);
        border->SetWidth(1000 + Pick(9000));
        RunOnSelection(new BorderCmd(Pick(4) == 0 ? nullptr : std::move(border), 1 + Pick(63)));
    }

    int Pick(size_t n) { return n == 0 ? 0 : static_cast<int>(m_random() % n); }

    // The image the inserted pictures show (the benchmark runs without the
    // test library, so not the tests' helper).
    static Kernel::CPtr<OrvelGDI::BitmapResource> BlankBitmap()
    {
        OrvelGDI::CLtBitmap bitmap;
        Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
        if (!bitmap.Create(40, 20, 24, OrvelGDI::CLtBitmap::kOrderRGB) || !resource->CreateFromBitmap(bitmap))
            throw std::runtime_error("no bitmap for the random pictures");
        return resource;
    }

    std::vector<DrawObject*> TopObjects() const
    {
        std::vector<DrawObject*> objects;
        for (int s = 0; s < m_d.doc.GetSpreadCount(); ++s)
            for (Layer* l = m_d.doc.GetSpread(s)->GetFirstLayer(); l; l = m_d.doc.GetSpread(s)->GetNextLayer(l))
                for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
                    if (DrawObject* o = DrawObject::AsDrawObject(t))
                        objects.push_back(o);
        return objects;
    }

    // One to four objects of one page, mostly.
    Selection RandomSelection(int most = 4)
    {
        Selection selection(&m_d.doc);
        const std::vector<DrawObject*> objects = TopObjects();
        if (objects.empty())
            return selection;
        DrawObject* first = objects[Pick(objects.size())];
        selection.Add(first);
        const int more = Pick(most);
        for (int i = 0; i < more; ++i) {
            DrawObject* o = objects[Pick(objects.size())];
            if (Pick(5) == 0 || o->GetSpread() == first->GetSpread())
                selection.Add(o);
        }
        return selection;
    }

    void RunOnSelection(SelectionCmd* raw, int most = 4)
    {
        Kernel::CPtr<SelectionCmd> command(raw);
        Selection selection = RandomSelection(most);
        if (!selection.IsEmpty())
            m_d.Run(command, selection);
    }

    // A picture of an image now and then, and a change of how it sits in
    // its frame.
    void PictureFrame()
    {
        if (Pick(3) == 0) {
            auto* picture = new BitmapObject(m_bitmap.get());
            picture->SetScale(O2DLtScale(20 + Pick(100), 20 + Pick(100)));
            picture->SetTransform(O2DLtGeneral(O2DLtTranslate(Pick(100000), Pick(100000))));
            Spread* spread = m_d.PageSpread(Pick(m_d.model->GetPageCount()));
            m_d.Run(Kernel::CPtr<DocumentCmd>(new InsertObject(picture, spread->GetTopLayer())));
            return;
        }
        const int kind = Pick(9);
        PictureFrameCmd* command = nullptr;
        if (kind == PictureFrameCmd::kZoom)
            command = new PictureFrameCmd(kind, 0.5 + Pick(100) / 100.0);
        else if (kind == PictureFrameCmd::kPan)
            command = new PictureFrameCmd(kind, CSize(Pick(4001) - 2000, Pick(4001) - 2000));
        else
            command = new PictureFrameCmd(kind, PictureFrameLayout::FlagsFromIndex(Pick(10) - 1));
        RunOnSelection(command);
    }

    void Transform(int kind, const O2DLtGeneral& t)
    {
        RunOnSelection(new TransformSelectionCmd(kind, t, nullptr, Pick(2) == 0));
    }

    // A connector from one object's middle to another's on the same page.
    void Connect()
    {
        Selection pair = RandomSelection(2);
        DrawObject* from = pair.GetObjectAt(0);
        DrawObject* to = pair.GetObjectAt(pair.GetCount() - 1);
        if (!from || from->GetSpread() != to->GetSpread())
            return;
        auto* connector = new ConnectorObject();
        O2DCurve line;
        line.StartCurve(from->GetSpreadBounds().CenterPoint());
        line.AddLine(to->GetSpreadBounds().CenterPoint());
        connector->SetConnectorCurve(line);
        Layer* layer = static_cast<Spread*>(from->GetSpread())->GetTopLayer();
        m_d.Run(Kernel::CPtr<DocumentCmd>(
            new InsertConnectorCmd(nullptr, connector, layer, InsertObject::kAppendToLayer)));
    }

    // A node of the site's tree moved, a page added under one, or a node deleted.
    void SiteTree()
    {
        WebSiteProperties* site = WebSiteProperties::Of(m_d.doc);
        if (!site)
            return;
        std::vector<WebTree*> nodes;
        CollectNodes(site->GetRoot().GetFirstChildNode(), nodes);
        if (nodes.size() < 2)
            return;
        WebTree* node = nodes[Pick(nodes.size())];
        WebTree* target = nodes[Pick(nodes.size())];
        switch (Pick(3)) {
        case 0:
            m_d.Run(Kernel::CPtr<DocumentCmd>(
                new MoveWebPageCmd(&m_d.doc, node, target, Pick(2) == 0, Pick(2) == 0, Pick(2) == 0)));
            break;
        case 1:
            m_d.Run(Kernel::CPtr<DocumentCmd>(new AddWebPageCmd(&m_d.doc, m_d.doc.GetMasterSpread(0), nullptr, target,
                                                                Pick(2) == 0, -1, true, false)));
            break;
        default:
            if (m_d.model->GetPageCount() > 2)
                m_d.Run(Kernel::CPtr<DocumentCmd>(new DeleteWebPageCmd(&m_d.doc, node, nullptr, Pick(2) == 0)));
            break;
        }
    }

    static void CollectNodes(WebTree* first, std::vector<WebTree*>& out)
    {
        for (WebTree* n = first; n; n = n->GetNextSiblingNode()) {
            out.push_back(n);
            CollectNodes(n->GetFirstChildNode(), out);
        }
    }

    void Ungroup()
    {
        Selection selection(&m_d.doc);
        for (DrawObject* o : TopObjects())
            if (o->IsGroup() && Pick(2) == 0)
                selection.Add(o);
        if (!selection.IsEmpty())
            m_d.Run(Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd()), selection);
    }

    void Pages()
    {
        const int count = m_d.model->GetPageCount();
        switch (Pick(5)) {
        case 0:
            m_d.Run(Kernel::CPtr<DocumentCmd>(
                new InsertPageCmd(&m_d.doc, m_d.doc.GetMasterSpread(0), Pick(count + 1), 1 + Pick(2))));
            break;
        case 1:
            if (count > 2)
                m_d.Run(Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&m_d.doc, Pick(count), 1)));
            break;
        case 3: m_d.Run(Kernel::CPtr<DocumentCmd>(new CloneSpreadCmd(&m_d.doc, m_d.PageSpread(Pick(count))))); break;
        case 4: {
            std::unique_ptr<WebBackgroundInfo> background;
            if (Pick(3) != 0) {
                background = std::make_unique<WebBackgroundInfo>();
                const OrvelGDI::CRGBColour colour(Pick(0xFFFFFF));
                background->SetBackgroundType(WebBackgroundInfo::kOwn);
                background->SetBackgroundColour(&colour);
            }
            m_d.Run(Kernel::CPtr<DocumentCmd>(
                new UpdatePageBkgndCmd(&m_d.doc, *m_d.PageSpread(Pick(count)), std::move(background))));
            break;
        }
        default:
            m_d.Run(Kernel::CPtr<DocumentCmd>(new MovePageCmd(&m_d.doc, Pick(count), Pick(count))));
            break;
        }
    }

    // Objects (group members too) dropped onto a layer, into or next to a
    // group's member, or next to another object, as the object browser does.
    void Reorder()
    {
        const std::vector<DrawObject*> objects = TopObjects();
        if (objects.empty())
            return;
        auto pick = [&]() -> DrawObject* {
            DrawObject* o = objects[Pick(objects.size())];
            if (o->IsGroup() && o->GetFirstChild() && Pick(2) == 0)
                return DrawObject::AsDrawObject(o->GetFirstChild());
            return o;
        };
        Selection dragged(&m_d.doc);
        for (int i = 1 + Pick(2); i > 0; --i)
            dragged.Add(pick());
        DrawObject* target = Pick(4) == 0 ? dragged.GetObjectAt(0)->GetLayer() : pick();
        m_d.Run(Kernel::CPtr<DocumentCmd>(new ReorderObjectsCmd(target, dragged, Pick(2) == 0)));
    }

    // Pages copied onto others, the publication turned, and template pages
    // inserted.
    void WholePages()
    {
        const int count = m_d.model->GetPageCount();
        switch (Pick(4)) {
        case 0: m_d.Run(Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&m_d.doc, Pick(2) == 0, Pick(2) == 0))); break;
        case 1: InsertTemplatePages(); break;
        default:
            m_d.Run(Kernel::CPtr<DocumentCmd>(new CopyPageCmd(&m_d.doc, Pick(count), &m_d.doc, Pick(count))));
            break;
        }
    }

    // One or both pages of a small template (a shape on each page and on
    // its master), its masters copied, shared or left out.
    void InsertTemplatePages()
    {
        if (!m_template) {
            m_template = std::make_unique<CmdDoc>(2);
            for (int i = 0; i < 2; ++i) {
                m_template->PageSpread(i)->GetWebPageProperties().SetFileName(L"t" + std::to_wstring(i) + L".html");
                m_template->AddShape(i, CRect(2000, 2000, 9000, 7000 + 1000 * i));
            }
            auto* shape = new QuickShape();
            shape->InitialiseInRect(CRect(0, 0, 3000, 3000));
            m_template->doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(shape);
            m_template->doc.SetPathName(L"/templates/t.vtx");
            WebSiteProperties::Ensure(m_template->doc);
        }
        WebSiteProperties* pages = WebSiteProperties::Of(m_template->doc);
        Kernel::CPtr<InsertTemplateCmd> command(new InsertTemplateCmd(&m_template->doc, &m_d.doc));
        command->SetMode(Pick(3));
        for (int i = Pick(2); i < 2; ++i)
            command->AddSourcePage(pages->FindPage(&m_template->PageSpread(i)->GetWebPageProperties()));
        m_d.Run(Kernel::CPtr<DocumentCmd>(command));
    }

    void Furniture()
    {
        Spread* spread = m_d.PageSpread(Pick(m_d.model->GetPageCount()));
        switch (Pick(3)) {
        case 0: {
            LayerInfo info(L"Layer " + std::to_wstring(++m_layers));
            info.SetPrimary(false);
            m_d.Run(Kernel::CPtr<DocumentCmd>(new LayerCmd(spread, LayerCmd::kAdd, Pick(spread->GetLayerCount()), &info)));
            break;
        }
        case 1: {
            LayerInfo info(L"Edited " + std::to_wstring(++m_layers));
            m_d.Run(Kernel::CPtr<DocumentCmd>(new LayerCmd(spread, spread->GetTopLayer()->GetInfo(), info)));
            break;
        }
        default:
            m_d.Run(Kernel::CPtr<DocumentCmd>(
                new GuideCmd(GuideCmd::kAdd, 0, 1000 * Pick(50), 0, Pick(2) == 0, spread->GetTopLayer())));
            break;
        }
    }

    CmdDoc& m_d;
    std::mt19937 m_random;
    std::vector<int> m_kinds;
    std::vector<Kernel::CPtr<ObStyle>> m_styles;
    Kernel::CPtr<OrvelGDI::BitmapResource> m_bitmap = BlankBitmap();
    int m_layers = 0;
    std::unique_ptr<CmdDoc> m_template;
};

} // namespace vt::test
