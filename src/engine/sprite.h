#pragma once

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/display_object.h"

namespace orvik {

// A picture file of equal frames in one row. The frames are cut by their number and drawn at `frame`
// stage units, so one file serves scenes that show it at different sizes.
struct Sheet {
    std::string file;
    Size frame;
    int frames = 1;
};

enum class Loop { Once, Forever };

// A named run of a sheet's frames, counted from 1, which share `time` evenly.
struct Sequence {
    std::string_view name;
    Sheet sheet;
    std::vector<int> frames;
    Milliseconds time{};
    Loop loop = Loop::Once;
};

// The frames from `first` to `last`.
std::vector<int> Frames(int first, int last);

struct SpriteDef {
    Vec2 at;
    double alpha = 1;
};

// A picture that plays sequences. It has the size of the frame that it shows.
class Sprite : public DisplayObject {
public:
    Sprite(const Steps& clock, const Sequence& sequence, const SpriteDef& def);

    // Starts a sequence from its first frame. One that plays once stays on its last.
    void Play(const Sequence& sequence);
    void Pause() { playing_ = false; }
    // Called whenever a sequence that plays once has run its time.
    void OnSequenceEnd(std::function<void()> listener) { end_listener_ = std::move(listener); }

    const Sequence& CurrentSequence() const { return sequence_; }
    // The frame of the sheet that shows now, from 1.
    int Frame() const;

    void Remove() override;
    void Animate(std::vector<std::function<void()>>& due) override;

private:
    void AddQuads(DrawList& list, Quad whole) const override;

    const Steps& clock_;
    Sequence sequence_;
    Steps started_, played_{};
    bool playing_ = true;
    std::function<void()> end_listener_;
};

}  // namespace orvik
