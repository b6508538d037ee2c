/*
 * Builds a hidden grid of brick cells when the scene is created, then reveals cells one by one in
 * a car's colour and picks driving targets and bridges for the rivals. A cell is free while
 * visible is false; once visible is true it is in use, even if a pickup stands on it and the cell
 * itself is not drawn. Cell searches share one scratch list, so a result of Cells or RevealPool
 * must be used before the next search. The powers already placed and the loose bricks are kept in
 * the scene's LevelContext.
 */
#include "game/level/platform.h"

#include <algorithm>
#include <cstdlib>

#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/bridge.h"
#include "game/level/level_cars.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace stackway {

using sw::Vector3;

namespace {
constexpr float kCellHeight = 4.5f;
// A reveal turns into a power pickup on a roll of 2 out of 1..6.
constexpr int kPowerRoll = 2;

// The upper bound of Range is exclusive, so a roll gives 1 to 6 and succeeds one time in six.
bool RolledPower() {
  return sw::Random::Range(1, 7) == kPowerRoll;
}
}  // namespace

// The grid's shape has to be set before CreateBricks, which reads row and column.
void Platform::OnCreate() {
  context_ = &sw::SceneService<LevelContext>();
  context_->hasDestroyPower = false;
  context_->hasNoDestroyPower = false;
  context_->looseBricks.clear();
  SetRowsAndColumns();
  CreateBricks();
}

// The factor pair of carCount * brickCountPerCar closest to a square: row the larger factor,
// column the smaller; a prime gives 1 x n, anything below 2 no grid at all.
void Platform::SetRowsAndColumns() {
  // With 3 cars and 10 bricks each, n is 30: the pairs 1x30, 15x2, 10x3 and 6x5 come ever closer
  // to a square, then i = 6 only mirrors the last pair and ends the loop. With n = 7 the first
  // pair stays: row 1, column 7.
  int n = carCount * brickCountPerCar;
  row = 0;
  column = 0;
  for (int i = 1; i < n; ++i) {
    if (n % i != 0) continue;
    int q = n / i;
    if (row == 0) {
      row = i;
      column = q;
    } else if (std::abs(i - q) < std::abs(row - column)) {
      row = q;
      column = i;
    } else {
      break;
    }
  }
}

void Platform::CreateBricks() {
  if (row == 0) return;
  if (!brickObject) {
    sw::Debug::LogError("Platform '" + gameObject().name() + "': no brickObject, so no grid");
    return;
  }
  const float r = static_cast<float>(row), c = static_cast<float>(column);
  // For row 6, column 5 and size 35 x 24, the first cell lies 13.125 before the platform in x and
  // 7.3 in z; the cells then follow 4.375 apart in x and 3 apart in z.
  startPos =
      transform().position() - Vector3(size.x * (r * 0.5f) / (r + 2), 0, size.y / c + c * 0.5f);
  for (int e = 0; e < row; ++e) {
    for (int i = 0; i < column; ++i) {
      Vector3 at = startPos + Vector3(size.x * e / (r + 2), kCellHeight, size.y * i / (c + 3));
      sw::GameObject* cell =
          sw::Instantiate(*brickObject, at, sw::Quaternion::identity(), &transform());
      Brick* brick = cell->GetComponent<Brick>();
      if (!brick) {
        sw::Debug::LogError("Platform '" + gameObject().name() + "': brickObject '" +
                            brickObject->name() + "' has no Brick");
        // The cells share one template, so the first failure ends the build instead of logging
        // again for each cell.
        sw::Destroy(cell);
        return;
      }
      brick->myColor = GameColors::None;
      brick->visible = false;
      brick->ShowParts(false);
      bricks.emplace_back(brick);
    }
  }
  // Room for every cell, so that picking cells in play never grows the list.
  picked_.reserve(bricks.size());
}

// A colour that already shows brickCountPerCar bricks leaves the grid unchanged. The power roll
// comes after that check, so a capped colour gets no pickup either.
void Platform::GetBrickPos(GameColors col) {
  const std::vector<Brick*>& pool = RevealPool();
  if (pool.empty()) return;
  Brick& cell = *pool[sw::Random::Range(0, static_cast<int>(pool.size()))];
  if (ShownCount(col) >= brickCountPerCar) return;
  if (TryPlacePower(cell, col)) return;
  ShowCell(cell, col);
}

void Platform::GetBrickPos(GameColors col, int count) {
  for (int i = 0; i < count; ++i)
    GetBrickPos(col);
}

// Both searches fill the same list, so the second simply replaces the empty result of the first.
const std::vector<Brick*>& Platform::RevealPool() const {
  const std::vector<Brick*>& pool =
      Cells([](const Brick& b, GameColors) { return !b.visible; }, {});
  if (!pool.empty()) return pool;
  return Cells([](const Brick& b, GameColors) { return !b.RendererOn(); }, {});
}

int Platform::ShownCount(GameColors col) const {
  return static_cast<int>(std::count_if(bricks.begin(), bricks.end(), [col](const auto& b) {
    return b && b->visible && b->myColor == col;
  }));
}

// Each kind is out at most once until the context's flags are reset. With both free, the chance is
// 1/6 for the destroy power and 5/6 x 1/6 = 5/36 for the other. A missing template leaves its flag
// unset, and the reveal goes on to a plain brick.
bool Platform::TryPlacePower(Brick& cell, GameColors col) {
  BrickCreator* creator = context_->bricks.get();
  if (!context_->hasDestroyPower && RolledPower() &&
      PlacePower(creator ? creator->BrickDestroyPower() : nullptr, cell, col)) {
    context_->hasDestroyPower = true;
    return true;
  }
  if (!context_->hasNoDestroyPower && RolledPower() &&
      PlacePower(creator ? creator->BrickNonDestroyPower() : nullptr, cell, col)) {
    context_->hasNoDestroyPower = true;
    return true;
  }
  return false;
}

// The pickup stands on the cell, which stays reserved (in use but not drawn) underneath it.
bool Platform::PlacePower(sw::GameObject* power, Brick& cell, GameColors col) {
  if (!power) {
    sw::Debug::LogError("Platform '" + gameObject().name() +
                        "': no BrickCreator power brick template; showing a plain brick");
    return false;
  }
  cell.visible = true;
  sw::GameObject* pickup = sw::Instantiate(*power);
  pickup->transform().position(cell.transform().position());
  if (Brick* brick = pickup->GetComponent<Brick>()) {
    // The pickup remembers in oldColor the colour whose reveal it replaced.
    brick->oldColor = col;
    brick->effected = true;
    brick->ShowParts(true);
    brick->visible = true;
    context_->AddLoose(*brick);
  }
  return true;
}

void Platform::ShowCell(Brick& cell, GameColors col) {
  cell.myColor = col;
  // A negative colour becomes a huge index here and fails the range check. The cell is still shown
  // then, with the material it had.
  const size_t index = static_cast<size_t>(col);
  if (index < brickMaterials.size()) {
    cell.UseMaterial(brickMaterials[index].get());
  } else {
    sw::Debug::LogError("Platform '" + gameObject().name() + "': no brick material for colour " +
                        std::to_string(static_cast<int>(col)));
  }
  cell.effected = false;
  cell.oldColor = GameColors::None;
  cell.ShowParts(true);
  cell.visible = true;
}

// Prefers a shown brick of the rival's own colour, then a shown colourless one. With neither, it
// reveals a cell and asks once more; firstTry makes that second call settle for any cell, so the
// recursion ends even if the reveal changed nothing.
Vector3 Platform::GetOnlyTargetBrick(GameColors col) {
  const auto& own =
      Cells([](const Brick& b, GameColors c) { return b.visible && b.myColor == c; }, col);
  if (!own.empty()) {
    firstTry = false;
    return RandomCellPosition(own);
  }
  const auto& neutral =
      Cells([](const Brick& b,
               GameColors) { return b.visible && b.myColor == GameColors::None && !b.effected; },
            {});
  if (!neutral.empty()) return RandomCellPosition(neutral);
  if (firstTry) return RandomCellPosition(Cells([](const Brick&, GameColors) { return true; }, {}));
  GetBrickPos(col);
  firstTry = true;
  Vector3 target = GetOnlyTargetBrick(col);
  firstTry = false;
  return target;
}

// The hidden cell and `pos` trade places, so the grid keeps its number of cells. With no hidden
// cell left, `pos` comes back and nothing moves.
Vector3 Platform::GetBrickPos(Vector3 pos) {
  const auto& hidden = Cells([](const Brick& b, GameColors) { return !b.visible; }, {});
  if (hidden.empty()) return pos;
  Brick& cell = *hidden[sw::Random::Range(0, static_cast<int>(hidden.size()))];
  Vector3 was = cell.transform().position();
  cell.transform().position(pos);
  return was;
}

// The comparison is exact and the first match wins, so listed bridges need distinct x positions to
// be told apart.
int Platform::GetBridgeId(const Bridge& b) const {
  const float x = b.transform().position().x;
  for (size_t i = 0; i < bridges.size(); ++i)
    if (bridges[i] && bridges[i]->transform().position().x == x) return static_cast<int>(i);
  return -1;
}

// Accepts the -1 that GetRandomBridge and GetBridgeId return for no bridge, and gives nullptr for
// it.
Bridge* Platform::BridgeAt(int index) const {
  if (index < 0 || index >= static_cast<int>(bridges.size()) || !bridges[index]) return nullptr;
  return bridges[index]->GetComponentInChildren<Bridge>(true);
}

bool Platform::Leaves(const Bridge& bridge) const {
  for (int i = 0; i < static_cast<int>(bridges.size()); ++i)
    if (BridgeAt(i) == &bridge) return true;
  return false;
}

// The random fallback claims nothing, so two rivals can end up with the same id; ResetBridges
// separates such a pair.
int Platform::GetRandomBridge() {
  for (size_t i = 0; i < bridges.size(); ++i) {
    Bridge* b = BridgeAt(static_cast<int>(i));
    if (b && !b->isSelected) {
      b->isSelected = true;
      return static_cast<int>(i);
    }
  }
  if (bridges.empty()) return -1;
  return sw::Random::Range(0, static_cast<int>(bridges.size()));
}

void Platform::ResetBridges(int id) {
  LevelManager* level = context_->level.get();
  LevelCars* cars = LevelCars::Find();
  if (!level || !cars) return;
  const auto& rivals = level->enemies;
  auto here = [&](size_t i) { return rivals[i] && cars->RivalPlatform(*rivals[i]) == id; };
  // The first rival that chose a bridge an earlier rival here chose moves to the player's last
  // one. A few rivals: comparing with each earlier one needs no list.
  for (size_t i = 0; i < rivals.size(); ++i) {
    // If the rivals here chose bridges 1, 2 and 1, the third matches the first and is moved. The
    // return then ends the call, so at most one rival moves each time.
    if (!here(i)) continue;
    int chosen = cars->RivalBridge(*rivals[i]);
    for (size_t j = 0; j < i; ++j) {
      if (here(j) && cars->RivalBridge(*rivals[j]) == chosen) {
        cars->SetRivalBridge(*rivals[i], cars->PlayerLastBridge());
        return;
      }
    }
  }
}

// `keep` is a plain function pointer, so its lambdas cannot capture; the colour is passed through
// `col` instead. Cells that no longer exist are skipped.
const std::vector<Brick*>& Platform::Cells(bool (*keep)(const Brick&, GameColors),
                                           GameColors col) const {
  picked_.clear();
  for (const auto& b : bricks)
    if (b && keep(*b, col)) picked_.push_back(b.get());
  return picked_;
}

Vector3 Platform::RandomCellPosition(const std::vector<Brick*>& cells) const {
  // A platform without any cell has nowhere better to send a car than its own middle.
  if (cells.empty()) return transform().position();
  return cells[sw::Random::Range(0, static_cast<int>(cells.size()))]->transform().position();
}

}  // namespace stackway
