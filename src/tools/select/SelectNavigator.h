#pragma once
// Which object a key or a repeated click selects next: Tab, Home and End
// through the editable layers of a spread, into and out of groups, and the
// turn-taking of objects that overlap under the pointer.
#include <functional>
#include <vector>

class DrawObject;
class Layer;
class Spread;

class SelectNavigator {
public:
    // Whether a layer is the view's current one on its spread; consulted
    // only while "Edit All Layers" is off.
    using IsCurrentLayer = std::function<bool(Layer*)>;

    SelectNavigator(bool editAllLayers, IsCurrentLayer isCurrent);

    enum Key : int { kTab = 9, kEnd = 0x23, kHome = 0x24, kInto = '1', kOut = '2' };
    // The object the key selects, given the single selected object (null when
    // none or several are selected; then only Tab, Home and End move, from
    // the first or last of `selected`). Null when the key leads nowhere.
    DrawObject* Target(int key, bool shift, DrawObject* single, const std::vector<DrawObject*>& selected,
                       Spread* currentSpread) const;

    // A layer that holds objects, visible and unlocked, and current unless
    // every layer is edited.
    bool IsEditableLayer(Layer* layer) const;
    // The first (last) object of the first (last) editable layer of a spread.
    DrawObject* FindEditableObject(Spread* spread, bool last) const;

    // The click that cycles: after the selected object in the found list,
    // wrapping round; the first found when the selected one is not there.
    static DrawObject* NextAmong(const std::vector<DrawObject*>& found, DrawObject* selected);
    // The double-click on a selected body: the one listed just before it,
    // the first listed when it is first or missing.
    static DrawObject* PreviousAmong(const std::vector<DrawObject*>& found, DrawObject* selected);
    // Placeholder pictures first, then text placeholders, then the rest,
    // each keeping the hit order. rank answers 0, 1 or 2.
    static void SortByPreference(std::vector<DrawObject*>& found, const std::function<int(DrawObject*)>& rank);

private:
    DrawObject* NextOnLayers(DrawObject* object, bool backwards) const;

    bool m_editAllLayers;
    IsCurrentLayer m_isCurrent;
};
