// The native copy's gathering of selected objects, their styles and layers.
#include "ModelSite.h"

#include "attributes/ObStyle.h"
#include "visitors/ExportVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

std::string LayerNames(const NativeClipboardObjects& record)
{
    std::string out;
    for (const std::wstring& name : record.layerNames)
        out += (out.empty() ? "" : "|") + std::string(name.begin(), name.end());
    return out;
}

DrawObject* Picked(Tree* root, const wchar_t* label)
{
    for (Tree* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (DrawObject* d = DrawObject::AsDrawObject(c); d && d->GetLabel() == label)
            return d;
        if (DrawObject* below = Picked(c, label))
            return below;
    }
    return nullptr;
}

} // namespace

TEST(ExportVisitor, SeveralObjectsComeInDocumentOrderWithStylesAndLayerNames)
{
    ModelSite site;
    site.p0->GetTopLayer()->GetInfo()->SetName(L"Top");
    Layer* hidden = site.AddLayer(L"draft");
    hidden->SetInfo(std::make_shared<LayerInfo>(L"Drafts"));
    hidden->GetInfo()->SetPrintable(false);
    Kernel::CPtr<ObStyle> style(new ObStyle());
    style->SetStyleItemId(OCCryptoID::GenerateId());
    DrawObject* left = Picked(site.p0, L"left");
    left->SetObjectStyle(style.get());

    // Picked in another order than the document's, one of them on a layer
    // that does not print, one inside a group and one on the pasteboard.
    Selection selection(&site.doc);
    const std::pair<Spread*, const wchar_t*> picked[] = {
        {site.doc.GetModeSpread(), L"pasteboard"}, {site.p0, L"draft"}, {site.p0, L"left"}, {site.p0, L"g.b"}, {site.p1, L"p1"}};
    for (const auto& [spread, label] : picked)
        selection.Add(Picked(spread, label));
    ASSERT_EQ(selection.GetCount(), 5);

    ExportVisitor gather(selection);
    EXPECT_EQ(gather.Collect(), WALK_CONTINUE);
    const NativeClipboardObjects& record = gather.GetObjects();
    EXPECT_EQ(record.document, &site.doc);
    EXPECT_EQ(Labels(record.objects), "g.b left draft p1 pasteboard");
    ASSERT_EQ(record.styleIds.size(), 5u);
    EXPECT_EQ(record.styleIds[1], style->GetStyleItemId());
    EXPECT_TRUE(record.styleIds[0].IsNull());
    ASSERT_EQ(record.styles.size(), 1u);
    EXPECT_EQ(record.styles.at(style->GetStyleItemId()).get(), style.get());
    EXPECT_EQ(LayerNames(record).substr(0, 14), "Top|Top|Drafts");
}

TEST(ExportVisitor, OneObjectIsTakenFromTheSelectionAlone)
{
    ModelSite site;
    // An object no spread holds yet: only a walk of the selection meets it.
    QuickShape loose;
    loose.SetLabel(L"loose");
    Selection selection(&site.doc, &loose);
    ExportVisitor gather(selection);
    EXPECT_EQ(gather.Collect(), WALK_CONTINUE);
    EXPECT_EQ(Labels(gather.GetObjects().objects), "loose");
    EXPECT_EQ(gather.GetObjects().layerNames, std::vector<std::wstring>{L""});
    Selection none(&site.doc);
    ExportVisitor empty(none);
    EXPECT_EQ(empty.Collect(), WALK_CONTINUE);
    EXPECT_TRUE(empty.GetObjects().objects.empty());
}
