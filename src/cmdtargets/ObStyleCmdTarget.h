#pragma once
// Object style commands: unlinking the selected object from its style, and
// applying a style from the styles gallery by keyboard or by a drop onto the
// page.
#include "platform/common/OCCryptoID.h"
#include "view/BaseCmdTarget.h"

#include <vector>

class ObStyle;

class ObStyleCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t { ID_UNLINK_STYLE = 41069 };

    // A gallery cell applied with the keyboard: to the one selected object,
    // which must not be a group. True when applied.
    bool ApplyStyle(ObStyle* style);
    // A cell dropped at a pasteboard point: to the object there only. A
    // style the document lacks is copied into its sheet first, under the
    // gallery's category path (the library's when none is given), so that
    // the object never refers to a style its document does not hold.
    bool DropStyle(ObStyle* style, CPoint paper, const std::vector<OCCryptoID>& categoryPath = {});
    // The drag cursor over the page: true where a drop would apply.
    bool CanDropHere() const { return IsObjectUnderCursor(); }

private:
    void OnUnlink();
    void OnUpdateUnlink(CCmdUI* pCmdUI);
};
