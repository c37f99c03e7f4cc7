/*
 * Arranges children in a grid of equal cells. The two Calculate methods report the space the grid
 * wants, from the child count and the constraint; SetCellsAlongAxis then sizes the children in the
 * horizontal pass and positions them in the vertical one. The vertical steps read the rect's
 * width, so they depend on the horizontal pass having settled it.
 */
#include "platform/engine/ui/layout/GridLayoutGroup.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Division rounded up, so that a partly filled row counts: 7 children by 3 columns give (7 + 2) /
// 3 = 3 rows. A divisor of zero or less returns the count itself.
int CeilDiv(int count, int by) { return by <= 0 ? count : (count + by - 1) / by; }

// How many cells of `cell` plus `gap` fit in `space`: at least one.
int CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    // A row of n cells has only n - 1 gaps, hence the extra gap added to the space: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing
    // a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

// Shared by the setters: an unchanged value requests no new layout.
template <class T>
void GridLayoutGroup::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) { Change(startCorner_, corner); }
void GridLayoutGroup::SetStartAxis(Axis axis) { Change(startAxis_, axis); }
void GridLayoutGroup::SetCellSize(Vector2 size) { Change(cellSize_, size); }
void GridLayoutGroup::SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
void GridLayoutGroup::SetConstraint(Constraint constraint) { Change(constraint_, constraint); }
void GridLayoutGroup::SetConstraintCount(int count) {
    // The count serves as a divisor and as the bound of a clamp in the layout, so it must not drop
    // below 1.
    Change(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Flexible prefers a roughly square grid, while the minimum stays at one column: 10
        // children prefer 4 columns, the square root rounded up.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a spacing and the surplus one is taken off at the end: 3 columns
    // of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count follows from the columns that fit the current width. Without a rect the
        // width is 0, and a positive cell size then gives a single column.
        const RectTransform* self = rectTransform();
        const float width = self != nullptr ? self->rect().width : 0.0f;
        const int columns = CellsThatFit(width - static_cast<float>(padding().horizontal()),
                                         cellSize_.x, spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(padding().vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*> children = rectChildren();
    if (axis == 0) {
        // Sizes only; positions come with the vertical pass, once both are known.
        for (RectTransform* child : children) {
            // Both anchors sit on the same point, the parent's top left corner, so the size delta
            // is the child's actual size and does not stretch with the parent.
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const RectTransform* self = rectTransform();
    // Returning on an empty group also keeps count at 1 or more, which the clamps below need for a
    // valid upper bound.
    if (self == nullptr || children.empty()) return;
    const int count = static_cast<int>(children.size());
    const float width = self->rect().width;
    const float height = self->rect().height;
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(width - static_cast<float>(padding().horizontal()), cellSize_.x,
                              spacing_.x);
        cellsY = CellsThatFit(height - static_cast<float>(padding().vertical()), cellSize_.y,
                              spacing_.y);
    }
    // The corner's number splits into two flags: the remainder says right, the quotient says
    // lower. LowerRight is 3, which gives 1 and 1; UpperRight is 1, which gives 1 and 0.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        // perMainAxis is where the cells wrap, while actualX and actualY measure the block in use,
        // so that alignment ignores empty columns. With 3 fixed columns, 5 children use 3 by 2
        // cells, but 2 children use just 2 by 1.
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 3 lands at x 0, y 1. Starting from a right corner mirrors x
        // within the block, to 3 - 1 - 0 = 2.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y, 1.0f);
    }
}

void GridLayoutGroup::RegisterComponent() {
    ComponentRegistry::Register<GridLayoutGroup>(
        "GridLayoutGroup", [](GridLayoutGroup& g, Binder& b) {
            BindLayoutGroup(g, b);
            BindFields::EnumField(b, "startCorner", g.startCorner_,
                                  {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
            BindFields::EnumField(b, "startAxis", g.startAxis_, {"Horizontal", "Vertical"});
            b.Field("cellSize", g.cellSize_);
            b.Field("spacing", g.spacing_);
            BindFields::EnumField(b, "constraint", g.constraint_,
                                  {"Flexible", "FixedColumnCount", "FixedRowCount"});
            b.Field("constraintCount", g.constraintCount_);
            // Bound data does not pass through SetConstraintCount, so the minimum is applied
            // again; a count of 0 would end up as the divisor of the cell index.
            g.constraintCount_ = std::max(1, g.constraintCount_);
        });
}

}  // namespace engine
