#include <algorithm>
#include <vector>

#include "platform/toolkit/group.h"
#include "platform/toolkit/offscreen_cells.h"

namespace tk {

namespace {

// A run of a row that is still to be written, and whether a shadow lies on it.
struct Piece {
    int first;
    int last;
    bool shaded;
};

// Splits the pieces at the columns [first, last) and marks or drops what lies inside.
void Cut(std::vector<Piece>& pieces, int first, int last, bool drop) {
    // Views beside the row's pieces, the common case, leave them as they are.
    if (std::none_of(pieces.begin(), pieces.end(), [first, last](const Piece& piece) {
            return std::max(piece.first, first) < std::min(piece.last, last);
        })) {
        return;
    }
    std::vector<Piece> result;
    result.reserve(pieces.size() + 2);
    for (const Piece& piece : pieces) {
        const int insideFirst = std::max(piece.first, first);
        const int insideLast = std::min(piece.last, last);
        if (insideFirst >= insideLast) {
            result.push_back(piece);
            continue;
        }
        if (piece.first < insideFirst) {
            result.push_back({piece.first, insideFirst, piece.shaded});
        }
        if (!drop) {
            result.push_back({insideFirst, insideLast, true});
        }
        if (insideLast < piece.last) {
            result.push_back({insideLast, piece.last, piece.shaded});
        }
    }
    pieces = std::move(result);
}

// What a view in front does to row `row`: it hides the cells it covers and darkens the cells its
// shadow falls on, 2 columns right of it and 1 row below.
void ApplyFrontView(std::vector<Piece>& pieces, int row, const View& front) {
    const Rect bounds = front.GetBounds();
    if (row >= bounds.a.y && row < bounds.b.y) {
        Cut(pieces, bounds.a.x, bounds.b.x, true);
    }
    if (!front.GetState(ViewState::Shadow)) {
        return;
    }
    if (row >= bounds.a.y + kShadowOffset.y && row < bounds.b.y + kShadowOffset.y) {
        Cut(pieces, bounds.b.x, bounds.b.x + kShadowOffset.x, false);
    }
    if (row >= bounds.b.y && row < bounds.b.y + kShadowOffset.y) {
        Cut(pieces, bounds.a.x + kShadowOffset.x, bounds.b.x, false);
    }
}

// Whether a view in front may hide or shadow any of the columns [first, last) of row `row`: its
// bounds with the shadow's reach, which is all that the common case, a view beside the row, needs.
bool MayReach(const View& front, int row, int first, int last) {
    const Rect bounds = front.GetBounds();
    const Point reach = front.GetState(ViewState::Shadow) ? kShadowOffset : Point{0, 0};
    return row >= bounds.a.y && row < bounds.b.y + reach.y && first < bounds.b.x + reach.x &&
           bounds.a.x < last;
}

}  // namespace

void Group::Draw() {
    if (lockCount_ > 0) {
        return;
    }
    OffscreenCells offscreen(Width(), Height());
    offscreen_ = &offscreen;
    ++lockCount_;
    for (const auto& view : subviews_) {
        view->DrawView();
    }
    --lockCount_;
    offscreen_ = nullptr;
    offscreen.ForEachPaintedRun([this](int row, int column, std::span<const pc::Cell> cells) {
        WriteCells(column, row, cells);
    });
}

void Group::Lock() {
    ++lockCount_;
}

void Group::Unlock() {
    if (lockCount_ > 0 && --lockCount_ == 0) {
        DrawView();
    }
}

void Group::WriteFromSubview(const View& child, int row, int column,
                             std::span<const pc::Cell> cells) {
    Rect area = GetExtent();
    if (clip_) {
        area = area.Intersection(*clip_);
    }
    const int size = static_cast<int>(cells.size());
    const int first = std::max(column, area.a.x);
    const int last = std::min(column + size, area.b.x);
    if (row < area.a.y || row >= area.b.y || first >= last) {
        return;
    }
    if (!FrontViewMayReach(child, row, first, last)) {
        PassOn(row, first,
               cells.subspan(static_cast<std::size_t>(first - column),
                             static_cast<std::size_t>(last - first)));
        return;
    }
    std::vector<Piece> pieces{{first, last, false}};
    const std::optional<std::size_t> at = IndexOf(&child);
    for (std::size_t i = at ? *at + 1 : subviews_.size(); i < subviews_.size() && !pieces.empty();
         ++i) {
        if (subviews_[i]->Visible()) {
            ApplyFrontView(pieces, row, *subviews_[i]);
        }
    }
    std::vector<pc::Cell> shaded;
    for (const Piece& piece : pieces) {
        std::span<const pc::Cell> part =
            cells.subspan(static_cast<std::size_t>(piece.first - column),
                          static_cast<std::size_t>(piece.last - piece.first));
        if (piece.shaded) {
            shaded.assign(part.begin(), part.end());
            for (pc::Cell& cell : shaded) {
                cell.attribute = kShadowAttribute;
            }
            part = shaded;
        }
        PassOn(row, piece.first, part);
    }
}

// The views in front of `child` come after it: they are looked at from the front back to it, so
// that the child need not be searched for first.
bool Group::FrontViewMayReach(const View& child, int row, int first, int last) const {
    for (auto front = subviews_.rbegin(); front != subviews_.rend() && front->get() != &child;
         ++front) {
        if ((*front)->Visible() && MayReach(**front, row, first, last)) {
            return true;
        }
    }
    return false;
}

void Group::PassOn(int row, int column, std::span<const pc::Cell> cells) {
    if (lockCount_ > 0) {
        if (offscreen_ != nullptr) {
            offscreen_->Put(row, column, cells);
        }
        return;
    }
    SendUp(row, column, cells);
}

void Group::RedrawUnder(Rect area, const View& view) {
    if (lockCount_ > 0 || !Exposed()) {
        return;
    }
    const std::optional<std::size_t> at = IndexOf(&view);
    const std::optional<Rect> savedClip = clip_;
    clip_ = savedClip ? savedClip->Intersection(area) : area;
    for (std::size_t i = 0; i < (at ? *at : subviews_.size()); ++i) {
        subviews_[i]->DrawView();
    }
    clip_ = savedClip;
}

bool Group::CoveredInFront(const View& child, Point point) const {
    const std::optional<std::size_t> at = IndexOf(&child);
    for (std::size_t i = at ? *at + 1 : subviews_.size(); i < subviews_.size(); ++i) {
        if (subviews_[i]->Visible() && subviews_[i]->GetBounds().Contains(point)) {
            return true;
        }
    }
    return false;
}

}  // namespace tk
