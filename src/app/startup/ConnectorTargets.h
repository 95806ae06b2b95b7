#pragma once
// Gives the connector commands the view's hit test: a connector end joins
// the object within the view's snapping distance at its zoom.
void InstallConnectorTargets();
