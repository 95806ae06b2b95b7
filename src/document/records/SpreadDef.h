#pragma once
// Records of the preview generator for stock layouts and design templates: a
// spread's placement in a preview, and the name helpers it walks template
// folders with.
#include "platform/kernel/IPropHandler.h"

#include <string>

class SpreadDef : public virtual IPropHandler {
public:
    SpreadDef() = default;
    SpreadDef(const SpreadDef& other) : IPropHandler() { *this = other; }
    SpreadDef& operator=(const SpreadDef& other)
    {
        pageId = other.pageId;
        scale = other.scale;
        xPos = other.xPos;
        yPos = other.yPos;
        rotation = other.rotation;
        return *this;
    }

    std::wstring pageId;
    double scale = 0;
    double xPos = 0;
    double yPos = 0;
    double rotation = 0;

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "SpreadDef"; }
};

// "a/b/c.vtp" gives "c.vtp".
std::wstring GetFileNamePart(const std::wstring& path);
// The name of the folder that holds the file's folder: "a/b/c.vtp" gives "a".
std::wstring GetParentFolderName(const std::wstring& path);
