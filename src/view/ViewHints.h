#pragma once
// The update hints the page view acts on or sends.
namespace ViewHint {
constexpr int kUpdate = 0;
constexpr int kLayout = 1;
constexpr int kSelectionChanged = 3;
constexpr int kSelectObjects = 4;
constexpr int kObjectsRemoved = 5;
constexpr int kObjectsChanging = 6;
constexpr int kObjectsChanged = 7;
constexpr int kObjectRendered = 8;
constexpr int kRepaintObjects = 9;
constexpr int kRepaintArea = 10;
constexpr int kPagesInserted = 11;
constexpr int kPagesRemoved = 12;
constexpr int kContextBar = 14;
constexpr int kPageSetup = 15;
constexpr int kCommandState = 16;
constexpr int kFollowSelection = 18;
constexpr int kUnits = 20;
constexpr int kRecompute = 21;
constexpr int kGridDots = 28;
constexpr int kDocModel = 34;
constexpr int kResetEffects = 38;
constexpr int kDeselectLayer = 54;
constexpr int kContextBarInit = 55;
constexpr int kLayerChanged = 56;
constexpr int kGenerated = 57;
constexpr int kGenerated2 = 58;
constexpr int kViewMoved = 60;
constexpr int kSpreadDeleted = 61;
constexpr int kContextBar2 = 62;
constexpr int kLayerDeleted = 66;
constexpr int kViewActivated = 74;
constexpr int kRepaint = 75;
constexpr int kInitialised = 76;
constexpr int kUndoBegins = 83;
constexpr int kUndoEnds = 85;
constexpr int kObjectsChangedQuiet = 95;
constexpr int kToolReset = 98;
constexpr int kViewSettings = 106;
} // namespace ViewHint
