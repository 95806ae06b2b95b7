#pragma once
// A link carried by a run of text (glyph attribute number 0): the kind of
// link, its one address string (a web address, a mail address, a page number
// or an anchor name, by kind), the window it opens in, and whether the text
// keeps its own decoration. Hosts derive richer links from it.

#include "platform/story/CAtt.h"

#include <cstdint>
#include <string>

namespace Story {

class CHyperLinkAtt : public CAtt {
    VT_DECLARE_SERIAL(CHyperLinkAtt)
public:
    static constexpr int kSchema = 1;
    // The kinds share the numbers of the program's object links.
    enum Type : int32_t { kNone = 0, kURL = 1, kPage = 2, kEmail = 3, kAnchor = 5 };

    explicit CHyperLinkAtt(int32_t type = kNone, std::wstring address = {}, std::wstring target = {})
        : m_type(type), m_address(std::move(address)), m_target(std::move(target))
    {
    }
    CHyperLinkAtt(const CHyperLinkAtt& other)
        : IPropHandler(other), CAtt(other), m_type(other.m_type), m_address(other.m_address),
          m_target(other.m_target), m_plainText(other.m_plainText)
    {
    }

    int32_t GetType() const { return m_type; }
    // Hosts clear what belongs to the old kind.
    virtual void SetType(int32_t type) { m_type = type; }
    void SetAddress(std::wstring address) { m_address = std::move(address); }
    void SetTarget(std::wstring target) { m_target = std::move(target); }
    // Holds a link: a kind other than none.
    bool HasLink() const { return m_type != kNone; }
    const std::wstring& GetAddress() const { return m_address; }
    // "_blank", a frame name, or empty for the same window.
    const std::wstring& GetTarget() const { return m_target; }
    // The text shows as the rest of its run rather than as a link.
    bool IsPlainText() const { return m_plainText; }
    void SetPlainText(bool plain) { m_plainText = plain; }

    bool IsEqual(const CAtt& other) const override;
    size_t GetHash() const override;

    // Own version, type, address, target, plain-text flag.
    void Serialize(CArchive& ar) override;
    // "Type", "Address", "Target", "Plain".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    int32_t m_type;
    std::wstring m_address;
    std::wstring m_target;
    bool m_plainText = false;
};

} // namespace Story
