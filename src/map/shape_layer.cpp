/*
 * Loads a shape file and its attribute table into memory through shapelib, then answers lookups by
 * field name, point-in-polygon hits and nearest-point searches. ShapeLayer::Open copies every
 * shape's vertices and every attribute's text. It releases the shapelib handles through unique_ptr
 * deleters before returning, so nothing stays open afterwards. PointIndex holds a reference to its
 * layer and buckets each record by its first vertex into a grid over the layer's extent. The layer
 * must therefore outlive its index and keep its shapes unchanged after the index is built.
 */
#include "map/shape_layer.h"

#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/text_file.h"

namespace chronivo {

MapRect MapRect::Scaled(double factor) const {
    // Keeps the centre; factor 2 on (-5,-2,5,2) gives (-10,-4,10,4).
    const double halfW = Width() * factor / 2, halfH = Height() * factor / 2;
    return {CenterX() - halfW, CenterY() - halfH, CenterX() + halfW, CenterY() + halfH};
}

MapRect MapRect::CenteredOn(double x, double y) const {
    const double halfW = Width() / 2, halfH = Height() / 2;
    return {x - halfW, y - halfH, x + halfW, y + halfH};
}

namespace {

// These deleters close every handle on each return path, including the early nullopt.
struct ShpCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

// A null attribute becomes an empty string before trimming.
std::string TrimmedAttribute(const char* text) {
    return std::string(TrimBlanks(text ? text : ""));
}

}  // namespace

std::optional<ShapeLayer> ShapeLayer::Open(const std::filesystem::path& base) {
    std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpen(base.string().c_str(), "rb"));
    std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpen(base.string().c_str(), "rb"));
    // When only one file opens, its handle is still closed by its deleter.
    if (!shp || !dbf) return std::nullopt;

    ShapeLayer layer;
    int count = 0, type = 0;
    double lo[4], hi[4];
    SHPGetInfo(shp.get(), &count, &type, lo, hi);
    // Only point types mark a point layer; PolygonAt then answers -1 for every point.
    layer.points_ = type == SHPT_POINT || type == SHPT_POINTZ || type == SHPT_POINTM;
    // Takes x and y, the first two of the header's four bound dimensions.
    layer.extent_ = {lo[0], lo[1], hi[0], hi[1]};

    const int fields = DBFGetFieldCount(dbf.get());
    for (int f = 0; f < fields; ++f) {
        // Zeroed and one longer than the name length, so the name is always terminated.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(dbf.get(), f, name, nullptr, nullptr);
        layer.fieldNames_.emplace_back(name);
    }

    layer.shapes_.reserve(static_cast<std::size_t>(count));
    layer.values_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SHPObject, ObjectDestroyer> obj(SHPReadObject(shp.get(), i));
        Shape shape;
        // A record that cannot be read still gets an empty Shape and its attribute row, so record
        // numbers stay aligned between shapes_ and values_.
        if (obj) {
            shape.xs.assign(obj->padfX, obj->padfX + obj->nVertices);
            shape.ys.assign(obj->padfY, obj->padfY + obj->nVertices);
            shape.partStarts.assign(obj->panPartStart, obj->panPartStart + obj->nParts);
            // Point records have no parts, so one ring starting at 0 is added, and any shape with
            // vertices has a ring start.
            if (shape.partStarts.empty() && !shape.xs.empty()) shape.partStarts.push_back(0);
            shape.bounds = {obj->dfXMin, obj->dfYMin, obj->dfXMax, obj->dfYMax};
        }
        layer.shapes_.push_back(std::move(shape));
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(fields));
        for (int f = 0; f < fields; ++f)
            row.push_back(TrimmedAttribute(DBFReadStringAttribute(dbf.get(), i, f)));
        layer.values_.push_back(std::move(row));
    }
    return layer;
}

int ShapeLayer::FieldIndex(std::string_view name) const {
    for (std::size_t f = 0; f < fieldNames_.size(); ++f)
        if (fieldNames_[f] == name) return static_cast<int>(f);
    return -1;
}

const std::string& ShapeLayer::Value(int record, int field) const {
    static const std::string kNone;
    // A field of -1 or a record outside 0..Count()-1 returns a reference to one static empty
    // string, which stays valid for the whole program.
    if (field < 0 || record < 0 || record >= Count()) return kNone;
    return values_[static_cast<std::size_t>(record)][static_cast<std::size_t>(field)];
}

int ShapeLayer::FindFirst(const std::function<bool(int)>& match) const {
    // Record order, so the lowest matching record wins.
    for (int i = 0; i < Count(); ++i)
        if (match(i)) return i;
    return -1;
}

namespace {

// Even-odd rule over all rings, so holes and islands come out right whatever their winding.
bool PolygonHolds(const Shape& s, double x, double y) {
    bool inside = false;
    const std::size_t n = s.xs.size();
    for (std::size_t part = 0; part < s.partStarts.size(); ++part) {
        const std::size_t begin = static_cast<std::size_t>(s.partStarts[part]);
        const std::size_t end =
            part + 1 < s.partStarts.size() ? static_cast<std::size_t>(s.partStarts[part + 1]) : n;
        // j starts at the ring's last vertex so the closing edge is tested too. Each edge crossed
        // by the ray running right from the point flips `inside`. The straddle test also keeps
        // ys[j]-ys[i] from being zero in the division.
        for (std::size_t i = begin, j = end - 1; i < end; j = i++) {
            if ((s.ys[i] > y) != (s.ys[j] > y) &&
                x < (s.xs[j] - s.xs[i]) * (y - s.ys[i]) / (s.ys[j] - s.ys[i]) + s.xs[i])
                inside = !inside;
        }
    }
    return inside;
}

}  // namespace

int ShapeLayer::PolygonAt(double x, double y) const {
    if (points_) return -1;
    for (int i = 0; i < Count(); ++i) {
        const Shape& s = shapes_[static_cast<std::size_t>(i)];
        // The bounds test is a cheap filter before the ring walk; where polygons overlap, the
        // lowest record wins.
        if (s.bounds.Contains(x, y) && PolygonHolds(s, x, y)) return i;
    }
    return -1;
}

bool ContainsText(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [&](char a, char b) { return lower(a) == lower(b); });
    // An empty part matches any text; the extra test is needed because std::search returns
    // text.end() when text is empty.
    return it != text.end() || part.empty();
}

PointIndex::PointIndex(const ShapeLayer& layer, double cellSize)
    : layer_(layer), cell_(cellSize), extent_(layer.FullExtent()) {
    // One extra column and row let a point on maxX or maxY fall inside the grid. For example, a
    // width of 360 with cell 1 gives 361 columns, and a zero-size extent still gets one cell.
    columns_ = std::max(1, static_cast<int>(std::ceil(extent_.Width() / cell_)) + 1);
    rows_ = std::max(1, static_cast<int>(std::ceil(extent_.Height() / cell_)) + 1);
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
    for (int i = 0; i < layer.Count(); ++i) {
        const Shape& s = layer.ShapeOf(i);
        // Records without vertices are left out, and each record is placed by its first vertex
        // only.
        if (s.xs.empty()) continue;
        const int c = CellOf(s.xs[0], extent_.minX, columns_);
        const int r = CellOf(s.ys[0], extent_.minY, rows_);
        cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(i);
    }
}

int PointIndex::CellOf(double v, double origin, int count) const {
    const int cell = static_cast<int>(std::floor((v - origin) / cell_));
    // Clamping puts values outside the extent, including search bounds, into the edge cells.
    return std::clamp(cell, 0, count - 1);
}

int PointIndex::NearestWithin(double x, double y, double distance) const {
    int best = -1;
    // Starting at distance squared means points further than `distance` never win, while a point
    // exactly at the distance can.
    double bestSquare = distance * distance;
    const int c0 = CellOf(x - distance, extent_.minX, columns_);
    const int c1 = CellOf(x + distance, extent_.minX, columns_);
    const int r0 = CellOf(y - distance, extent_.minY, rows_);
    const int r1 = CellOf(y + distance, extent_.minY, rows_);
    // Only the cells under the square of side 2*distance around the point are scanned.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            for (const int i : cells_[static_cast<std::size_t>(r * columns_ + c)]) {
                const Shape& s = layer_.ShapeOf(i);
                const double dx = s.xs[0] - x, dy = s.ys[0] - y;
                const double square = dx * dx + dy * dy;
                if (square <= bestSquare) {
                    // On an equal distance the point found first stays, in row, column and then
                    // record order.
                    if (best >= 0 && square == bestSquare) continue;
                    best = i;
                    bestSquare = square;
                }
            }
    return best;
}

}  // namespace chronivo
