#pragma once
// Commands of several menus that act on the page or the selected picture:
// deleting the current page (or master page) and the picture commands that
// only need a picture to be enabled.
#include "view/BaseCmdTarget.h"

class GeneralCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t { ID_DELETE_PAGE = 40282, ID_PHOTO_OPTIMIZER = 40697, ID_UPDATE_OBJECT_DEFAULT = 40704 };

    // Deletes the view's current page or master page after asking; true
    // when it was deleted (one undo step). A page of the site asks where
    // the links to it go.
    bool DeleteCurrentPage();

private:
    void OnDeletePage() { DeleteCurrentPage(); }
    void OnUpdateDeletePage(CCmdUI* pCmdUI);
    void OnPhotoOptimizer() {}
    void OnUpdateObjectDefault();
    void OnUpdateUpdateObjectDefault(CCmdUI* pCmdUI);
    void OnUpdatePicture(CCmdUI* pCmdUI);
};
