#pragma once
// What the document needs of its site colours, whose class lives above this
// library: to bind their scheme colours to the current colour scheme, and to
// take over the colours an older scheme record carried itself.
#include <string>
#include <vector>

class CObject;

class ISiteColours {
public:
    virtual ~ISiteColours() = default;
    // `scheme` is the document's current colour scheme; with `takeOver` the
    // colours an older scheme record carried become these colours and the
    // slot names of the scheme colours are filled in. True when it took any over.
    virtual bool AttachScheme(CObject* scheme, bool takeOver, std::vector<std::wstring>& slotNames) = 0;
};
