#pragma once
// The format that the format painter carries, one for the whole program so
// that it can be painted into another document. It is taken from the source
// object when painting starts, as an object style of its own: the source
// object may be deleted, or its document closed, while the format waits.
#include "platform/kernel/CRefCount.h"

class DrawObject;
class ObStyle;
class Selection;

class FormatSource {
public:
    static FormatSource& Instance();

    bool IsPending() const { return m_style != nullptr; }
    // Reads the format of the first object of the selection; nothing is
    // pending for an empty one.
    void Take(const Selection& selection);
    void Clear();
    // Whether the object is the one the format was read from. The object is
    // only compared, never reached: it may be gone.
    bool IsSource(const DrawObject* object) const { return m_style && object == m_source; }
    const ObStyle* GetStyle() const { return m_style.get(); }

    // The fills, transparencies and line of an object as an object style.
    static Kernel::CPtr<ObStyle> ReadFormat(const DrawObject& object);

private:
    Kernel::CPtr<ObStyle> m_style;
    const DrawObject* m_source = nullptr;
};
