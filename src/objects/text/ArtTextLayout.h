#pragma once
// The layout of an artistic text's story: tells its object when the text
// is thrown away for composing again (the object redraws and renews its
// effects) and, after the first composition that changed the text's
// extent, sends the document the hints that the object's size and wrap
// outline changed. A layout without an object (a copy, or one being
// loaded) does only what the engine does.

#include "text/BaseLayout.h"

class DrawObject;

class ArtTextLayout : public BaseLayout {
    VT_DECLARE_SERIAL(ArtTextLayout)
public:
    static constexpr int kSchema = 0;
    // Hints sent after the extent changed: the object's selection changed
    // size, and its wrap outline changed.
    static constexpr int kSelectionChangedHint = 9;
    static constexpr int kWrapChangedHint = 17;
    // The document kind whose documents take no selection hints.
    static constexpr int kNoSelectionHintsKind = 7;
    // Delays of the object's updates after an edit, in milliseconds.
    static constexpr uint32_t kEffectDelay = 500;
    static constexpr uint32_t kInvalidateDelay = 250;

    explicit ArtTextLayout(DrawObject* object = nullptr) : m_object(object) {}

    DrawObject* GetObject() const { return m_object; }
    void SetObject(DrawObject* object) { m_object = object; }
    bool IsFlowBoxChanged() const { return m_flowBoxChanged; }
    void OnArtisticFlowBoxChanged() { m_flowBoxChanged = true; }

    // A copy (the engine's BaseClone, made by class) has no object and its flag set.
    // Own version (0), then the base record. The object is not written: it
    // takes its layout again when it is read.
    void Serialize(CArchive& ar) override;

    void OnUncompose(const std::vector<Story::CColumn*>& columns) override;
    void OnComposed(const std::vector<Story::CColumn*>& columns) override;

private:
    DrawObject* m_object;
    bool m_flowBoxChanged = true;
};
