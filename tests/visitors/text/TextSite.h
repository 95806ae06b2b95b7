#pragma once
// A small site with text for the text visitors' tests: frames on the master,
// in a group, on the pasteboard and inside holders that dispatch as the kinds
// whose children a walk may skip; artistic and path text.
#include "../TextModelSite.h"
#include "document/core/IHintHandler.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/story/CLayout.h"
#include "visitors/Visitor.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vt::test {

// Holders that dispatch as kinds whose children the walks treat by rules of
// their own (theme graphics, script navigation bars, 3-D objects, merge
// areas); those kinds keep their content as children in the same way.
template <class Kind, int (VisitorObject::*Slot)(Visited<Kind>)>
class Holder : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Holder>(); }
    int Accept(VisitorObject* v) override { return (v->*Slot)(Visited<Kind>::FromNode(this)); }
};
using ThemeGraphicHolder = Holder<ThemeGraphicObject, &VisitorObject::VisitThemeGraphicObject>;
using NavBarHolder = Holder<ScriptNavBarObject, &VisitorObject::VisitScriptNavBarObject>;
using ThreeDHolder = Holder<ThreeDObject, &VisitorObject::VisitThreeDObject>;
using MergeAreaHolder = Holder<MergeArea, &VisitorObject::VisitMergeArea>;

struct Hints : IHintHandler {
    void OnUpdateHint(int hint, CObject* object) override { seen.push_back({hint, object}); }
    std::vector<std::pair<int, CObject*>> seen;
};

struct TextSite : TextModelSite {
    StoryRootScope scope{&root};
    // Each text object's layouts, by label.
    std::map<std::wstring, TextObject*> text;

    TextSite()
    {
        AddFrame(master->GetFirstLayer(), L"on the master");
        AddFrame(group, L"in a group");
        AddFrame(doc.GetModeSpread()->GetFirstLayer(), L"on the pasteboard");
        AddFrame(Add(new ThemeGraphicHolder, p1->GetTopLayer()), L"in a theme graphic");
        AddFrame(Add(new NavBarHolder, p1->GetTopLayer()), L"in a navigation bar");
        AddFrame(Add(new ThreeDHolder, p1->GetTopLayer()), L"in a 3-D object");

        auto* art = Add(new ArtTextObject, p1->GetTopLayer());
        art->InitialiseInRect(CRect(0, 0, 0, 0));
        art->CreateStory(&root);
        art->SetText(L"art");
        text[L"art text"] = art;

        O2DPolyCurve line;
        O2DCurve& stroke = line.AddNew();
        stroke.StartCurve(CPoint(0, 0));
        stroke.AddLine(CPoint(20000, 0));
        auto* path = Add(new PathTextObject(line), p1->GetTopLayer());
        path->GetOrCreateCurve(0);
        text[L"path text"] = path;

        // As a mode other than editing would have left them.
        for (auto& [label, object] : text) {
            EXPECT_NE(object->GetTextLayout(0), nullptr) << std::string(label.begin(), label.end());
            object->SetComposeTarget(5);
        }
    }

    template <class T>
    T* Add(T* object, Tree* parent)
    {
        parent->AppendChild(object);
        return object;
    }
    Frame* AddFrame(Tree* parent, const wchar_t* label)
    {
        auto* frame = Add(new Frame, parent);
        frame->InitialiseInRect(CRect(0, 0, 20000, 10000));
        frame->GetOrCreateLayout();
        frame->SetText(L"frame");
        text[label] = frame;
        return frame;
    }
    std::map<std::wstring, int> Targets() const
    {
        std::map<std::wstring, int> out;
        for (const auto& [label, object] : text)
            out[label] = object->GetTextLayout(0)->GetComposeTarget();
        return out;
    }
};

} // namespace vt::test
