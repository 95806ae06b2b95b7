#pragma once
// The last result of one cross-reference field: where its target lies and
// the text the field shows.

#include <string>

class DrawObject;
class ICrossRefField;

struct CrossRefResult {
    enum State { kPending = 0, kProvisional = 1, kFinal = 2 };

    ICrossRefField* field = nullptr;
    int state = kPending;
    bool inText = false;
    int page = -1;
    DrawObject* targetObject = nullptr;
    DrawObject* ownObject = nullptr;
    std::wstring itemName;
    std::wstring text;

    // The field it belongs to is not compared.
    bool operator==(const CrossRefResult& other) const
    {
        return state == other.state && inText == other.inText && page == other.page
               && targetObject == other.targetObject && ownObject == other.ownObject && itemName == other.itemName
               && text == other.text;
    }
};
