#include "ui/Sprite.h"

#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/draw/Pictures.h"

namespace hangars::ui {
namespace {

// A place along one side of the widget, and the part of the picture's side that lies before it.
struct Stop {
    float place = 0;
    float part = 0;
};

// The ends of a side and the edges of its borders.
std::array<Stop, 4> Stops(float start, float length, float border, float borderPart) {
    return {{{start, 0},
             {start + border, borderPart},
             {start + length - border, 1 - borderPart},
             {start + length, 1}}};
}

// Pulls the stops in so that only the filled share of the side is left.
void KeepFilled(std::array<Stop, 4>& stops, float amount, bool isInverted) {
    const float cut = Lerp(stops.front().place, stops.back().place, isInverted ? 1 - amount : amount);
    Stop atCut = stops.back();
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const Stop& from = stops[i];
        const Stop& to = stops[i + 1];
        if (cut >= from.place && cut < to.place) {
            atCut = {cut, Lerp(from.part, to.part, (cut - from.place) / (to.place - from.place))};
        }
    }
    for (Stop& stop : stops) {
        if (isInverted ? stop.place < cut : stop.place > cut) stop = atCut;
    }
}

float StretchedScale(const Rect& box, const Picture& picture) {
    return std::max(box.width / picture.size.x, box.height / picture.size.y);
}

}  // namespace

Rect Sprite::Bounds() const {
    const Picture* picture = size == Vec2(0, 0) ? Pictures::Get().Find(sprite) : nullptr;
    return Placed(picture ? picture->size : size);
}

void Sprite::Draw(const DrawContext& context) {
    const Picture* picture = Pictures::Get().Find(sprite);
    if (!picture || !(fillAmount > 0) || !IsInSight(context)) return;
    if (fill == Fill::Radial && fillAmount < 1) {
        DrawSector(context, *picture);
    } else {
        DrawSliced(context, *picture);
    }
}

void Sprite::Preload(std::string_view name) const {
    const Picture* picture = Pictures::Get().Find(name);
    if (picture && ScaleOf(*picture) > 0) Pictures::Get().Preload(name, ScaleOf(*picture));
}

// Design units to one of the picture's, or of its corners'.
float Sprite::ScaleOf(const Picture& picture) const {
    const Rect box = Placed(size == Vec2(0, 0) ? picture.size : size);
    float scale = picture.border == Vec2(0, 0) ? StretchedScale(box, picture) : cornerScale;
    if (picture.border.x > 0) scale = std::min(scale, box.width / 2 / picture.border.x);
    if (picture.border.y > 0) scale = std::min(scale, box.height / 2 / picture.border.y);
    return scale;
}

// Art without a border is the middle slice alone.
void Sprite::DrawSliced(const DrawContext& context, const Picture& picture) const {
    const Rect box = Bounds();
    const float scale = ScaleOf(picture);
    auto columns = Stops(box.x, box.width, picture.border.x * scale, picture.border.x / picture.size.x);
    auto rows = Stops(box.y, box.height, picture.border.y * scale, picture.border.y / picture.size.y);
    if (fillAmount < 1) KeepFilled(fill == Fill::Horizontal ? columns : rows, fillAmount, invertsFill);

    const auto corner = [&, tint = Faded(context)](std::size_t column, std::size_t row) {
        return Vertex{context.toCanvas.Point({columns[column].place, rows[row].place}),
                      tint,
                      {columns[column].part, 1 - rows[row].part}};
    };
    std::vector<Vertex> vertices;
    for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
        for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
            if (columns[x].place >= columns[x + 1].place || rows[y].place >= rows[y + 1].place) continue;
            vertices.insert(vertices.end(), {corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y),
                                             corner(x, y + 1), corner(x + 1, y), corner(x, y)});
        }
    }
    context.canvas.DrawTriangles(picture, vertices, scale);
}

// A fan from the centre to the rectangle's edge, an eighth of a turn at a time so that it takes in the
// corners.
void Sprite::DrawSector(const DrawContext& context, const Picture& picture) const {
    constexpr float kStep = 45;
    const Rect box = Bounds();
    const auto vertex = [&](Vec2 offset) {
        return Vertex{context.toCanvas.Point(box.Centre() + offset * box.Size()),
                      Faded(context),
                      {0.5F + offset.x, 0.5F - offset.y}};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction = Rotated({0, 1}, invertsFill ? degrees : -degrees);
        return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };

    const float sweep = 360 * fillAmount;
    std::vector<Vertex> vertices;
    for (int step = 0; static_cast<float>(step) * kStep < sweep; ++step) {
        const float from = static_cast<float>(step) * kStep;
        vertices.insert(vertices.end(),
                        {vertex({0, 0}), onEdge(from), onEdge(std::min(from + kStep, sweep))});
    }
    context.canvas.DrawTriangles(picture, vertices, StretchedScale(box, picture));
}

}  // namespace hangars::ui
