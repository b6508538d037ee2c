#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace levelbuilder::geo {

BridgeShape ShapeOfBridge(int tiles) {
  constexpr double kPi = 3.14159265358979323846;
  BridgeShape b;
  b.tiles = tiles;
  b.length = kTileStep * tiles;
  // Short bridges climb less, so that cars (which climb from the trigger's start) do not float
  // far above the deck.
  b.rise = std::clamp(std::round(b.length * 0.12 * 2) / 2, 1.5, 3.0);
  b.pitch = std::asin(b.rise / b.length) * 180 / kPi;
  b.run = std::sqrt(b.length * b.length - b.rise * b.rise);
  b.triggerStart = -kTriggerLead;
  // The car leaves the far end (its rear past triggerEnd) one tile before it lays the last one.
  b.triggerEnd = b.triggerStart + b.length - 2 * kCarHalfLength - kTileStep;
  return b;
}

std::vector<double> BridgeSlots(int count) {
  switch (count) {
    case 1:
      return {0};
    case 2:
      return {-8, 8};
    default:
      return {-13, 0, 13};
  }
}

Grid CellsOf(int carCount, int brickCountPerCar) {
  // The same factor pair and spread as the platform's own grid.
  Grid g;
  int n = carCount * brickCountPerCar;
  for (int i = 1; i < n; ++i) {
    if (n % i) continue;
    int q = n / i;
    if (g.row == 0) {
      g.row = i;
      g.column = q;
    } else if (std::abs(i - q) < std::abs(g.row - g.column)) {
      g.row = q;
      g.column = i;
    } else {
      break;
    }
  }
  if (g.row == 0) return g;
  double r = g.row, c = g.column;
  V3 start{-kFieldX * (r * 0.5) / (r + 2), 0, -(kFieldZ / c + c * 0.5)};
  g.spacingX = kFieldX / (r + 2);
  g.spacingZ = kFieldZ / (c + 3);
  for (int e = 0; e < g.row; ++e)
    for (int i = 0; i < g.column; ++i)
      g.cells.push_back(start + V3{g.spacingX * e, kCellHeight, g.spacingZ * i});
  return g;
}

}  // namespace levelbuilder::geo
