/*
 * Turns elapsed time into a frame of a sheet. Animate() stores how long the current sequence has
 * run, Frame() works from that alone, and AddQuads() draws the result, so a paused sprite holds
 * its picture.
 */
#include "engine/sprite.h"

#include <numeric>

namespace orvik {

std::vector<int> Frames(int first, int last) {
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

Sprite::Sprite(const Steps& clock, const Sequence& sequence, const SpriteDef& def)
    : DisplayObject(sequence.sheet.frame, def.at, def.alpha),
      clock_(clock),
      sequence_(sequence),
      started_(clock) {}

void Sprite::Play(const Sequence& sequence) {
    sequence_ = sequence;
    started_ = clock_;
    played_ = {};
    playing_ = true;
    Resize(sequence.sheet.frame);
}

int Sprite::Frame() const {
    const std::int64_t count = std::ssize(sequence_.frames);
    // With 4 frames over 400 ms, 250 ms played gives 250 * 4 / 400 = 2, the third entry. At 400 ms
    // the result is 4, which a loop wraps to the first entry and a single run holds at the last.
    const std::int64_t passed = played_ * count / sequence_.time;
    return sequence_.frames[sequence_.loop == Loop::Forever ? passed % count : std::min(passed, count - 1)];
}

void Sprite::Remove() {
    end_listener_ = nullptr;
    DisplayObject::Remove();
}

void Sprite::Animate(std::vector<std::function<void()>>& due) {
    if (!playing_) return;
    played_ = clock_ - started_;
    if (sequence_.loop == Loop::Forever || played_ < sequence_.time) return;
    // Cleared first, so that the end is reported once for each Play().
    playing_ = false;
    if (end_listener_) due.push_back(end_listener_);
}

void Sprite::AddQuads(DrawList& list, Quad whole) const {
    whole.fill = Quad::Fill::Picture;
    whole.file = sequence_.sheet.file;
    whole.frame = Frame() - 1;
    whole.frames = sequence_.sheet.frames;
    list.push_back(whole);
}

}  // namespace orvik
