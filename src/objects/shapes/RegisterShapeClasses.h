#pragma once
// Registers the shape kinds (groups, logos, hotspots, poly-curves, curves,
// connectors, library shapes, warps) by class name, with the shape library
// they hold.
void RegisterShapeClasses();
