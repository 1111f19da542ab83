/*
 * Builds the offline picture through the host imports between one begin and one end call. The
 * location is written after the emblem's polygons, so it stands over them.
 */
#include "offline_picture.h"

#include <cstdint>
#include <vector>

#include "host_imports.h"
#include "page.h"
#include "screens/emblem.h"

namespace {

void DrawEmblem(int width, int height) {
    std::vector<std::int32_t> xy;
    for (const EmblemPolygon& polygon : OfflineEmblem()) {
        // One buffer serves the polygons in turn. It holds x and y alternately, twice as many
        // numbers as the point count passed on.
        xy.clear();
        for (EmblemPoint logical : polygon.points) {
            const EmblemPoint pixel = MapEmblemPoint(logical, width, height);
            xy.push_back(pixel.x);
            xy.push_back(pixel.y);
        }
        host_polygon(xy.data(), static_cast<int>(polygon.points.size()), polygon.black ? 1 : 0);
    }
}

}  // namespace

void MakeOfflinePicture(int width, int height, const std::string& location) {
    host_picture_begin(width, height);
    DrawEmblem(width, height);
    const FontSize size = LocationFontSize(height);
    // Background -1 leaves the cells unfilled, so the emblem shows between the letters.
    host_text(location.data(), static_cast<int>(location.size()), 0, 0, width, height,
              static_cast<int>(TextAlign::Center), size.height, size.width, clBlack, -1, 0);
    host_picture_end();
}
