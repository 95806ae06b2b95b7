#pragma once
// The placement record of an object anchored in text, as draw objects see it.
// The record itself belongs to the text code, which draw objects never
// include; wrap defaults reach it through this interface.

class OCAttributesMgr;

class IAnchorRecord {
public:
    virtual ~IAnchorRecord() = default;

    // True when the object floats beside the text, false when it sits inline.
    virtual bool IsFloating() const = 0;
    // Writes the record's own document defaults.
    virtual void SaveDefaults(OCAttributesMgr& settings) const = 0;

protected:
    IAnchorRecord() = default;
    IAnchorRecord(const IAnchorRecord&) = default;
    IAnchorRecord& operator=(const IAnchorRecord&) = default;
};
