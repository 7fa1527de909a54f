#pragma once

#include <optional>
#include <string>

#include "engine/display_object.h"

namespace orvik {

// The alpha of a tap area: enough to take input, too little to be drawn.
inline constexpr double kUnseenAlpha = 0.01;

struct RectDef {
    Size size;
    Vec2 at;
    Color color = kWhite;
    double alpha = 1;
};

// A filled rectangle.
class Rect : public DisplayObject {
public:
    explicit Rect(const RectDef& def) : DisplayObject(def.size, def.at, def.alpha, def.color) {}

private:
    void AddQuads(DrawList& list, Quad whole) const override { list.push_back(whole); }
};

struct ImageDef {
    std::optional<Size> size;  // the file's own unless given
    Vec2 at;
    double alpha = 1;
};

// A still picture.
class Image : public DisplayObject {
public:
    Image(std::string_view file, Size size, const ImageDef& def)
        : DisplayObject(size, def.at, def.alpha), file_(file) {}

    const std::string& File() const { return file_; }

private:
    void AddQuads(DrawList& list, Quad whole) const override {
        whole.fill = Quad::Fill::Picture;
        whole.file = file_;
        list.push_back(whole);
    }

    std::string file_;
};

}  // namespace orvik
