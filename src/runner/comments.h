#pragma once

#include "runner/run.h"

namespace orvik {

// What Jed says during a run, in a bubble that slides in beside his face: a shout-out at the start, and a
// comment at each of three distances.
class Comments {
public:
    explicit Comments(Run& run);

    // Once a frame: starts the message that is due.
    void FacesAppear();

private:
    struct Message {
        double from;  // metres
        Milliseconds stay;
        Handle<Image> face;
        Handle<Text> text;
    };

    void Slide(const Message& message, double bubble_x, double alpha);

    Run& run_;
    Handle<Image> speechBubble;
    std::vector<Message> messages_;
    std::size_t next_ = 0;
};

}  // namespace orvik
