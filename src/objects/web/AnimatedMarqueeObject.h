#pragma once
// Scrolling lines of text in a coloured box: an applet of the program's own
// whose messages become the applet's parameters when the page is published.
// On the page it shows a still preview of every message in its box.
#include "objects/IIndexedHyperlinks.h"
#include "objects/IOwnColours.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/MarqueeParameters.h"
#include "web/objects/java/JavaAppletObject.h"

#include <memory>
#include <vector>

class Hyperlink;
class ResourceManager;

class AnimatedMarqueeObject : public JavaAppletObject, public IIndexedHyperlinks, public IOwnColours {
    VT_DECLARE_SERIAL(AnimatedMarqueeObject)

public:
    static constexpr int kMarqueeSchema = 0;
    static constexpr const wchar_t* kAppletFile = L"OrvelMarquee.jar";
    static constexpr const wchar_t* kAppletClass = L"OrvelMarquee.class";

    // Black, no messages, no applet file.
    AnimatedMarqueeObject();
    // With the installed applet attached through the manager.
    explicit AnimatedMarqueeObject(ResourceManager* resources);
    AnimatedMarqueeObject(const AnimatedMarqueeObject& other);
    ~AnimatedMarqueeObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<AnimatedMarqueeObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyMarqueeFrom(const AnimatedMarqueeObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3556; }
    std::wstring GetTypeName() const override;
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override;
    CSize GetNaturalSize() const override { return {216000, 72000}; }
    bool IsGraphicExportSafe() const override { return false; }
    bool PassesGroupCheck() const override { return true; }
    bool CanRotate() const override { return false; }

    const OrvelGDI::CColour& GetColour() const { return *m_background; }
    // Takes the colour; null keeps the current one.
    void SetColour(std::unique_ptr<OrvelGDI::CColour> colour);
    const std::vector<std::unique_ptr<AnimatedMarqueeParam>>& GetMessages() const { return m_messages; }
    void AddMessage(std::unique_ptr<AnimatedMarqueeParam> message);
    void ClearMessages() { m_messages.clear(); }

    // The applet file installed with the program (folder setting
    // "AnimatedMarqueeDir") becomes the class resource; false, the object
    // unchanged, when it is missing or empty or the manager refuses it.
    bool AttachMarqueeApplet(ResourceManager* resources);
    // Replaces the applet's parameters by "Global" and one "Event<n>" per
    // message; `links` holds each message's resolved address (empty for none).
    bool WriteAppletParameters(const std::vector<std::wstring>& links, int codePage);

    // The messages' links, by index (the hyperlink dialog, the site's lists).
    int GetHyperlinkCount() const override { return static_cast<int>(m_messages.size()); }
    Hyperlink* GetHyperlinkAt(int index) const override;
    Hyperlink* SetHyperlinkAt(int index, std::unique_ptr<Hyperlink> link) override;
    // The box's colour, then each message's.
    void AcceptColours(OrvelGDI::CColourVisitor& visitor) override;

    int Render(OrvelGDI::CRenderContext& rc) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    // A first message from the oldest records holds its size as a percentage
    // of the box height: it becomes pixels once.
    void ConvertRelativeSize();

    std::unique_ptr<OrvelGDI::CColour> m_background;
    std::vector<std::unique_ptr<AnimatedMarqueeParam>> m_messages;
};
