/*
 * Shows Jed's messages one after another. The constructor makes the bubble, faces and texts
 * invisible, parked off to the left, and lists the messages by distance. FacesAppear checks the
 * next message in the list, slides it in and sets a timer that slides it back out. All messages
 * share one bubble, so two must not be on show together.
 */
#include "runner/comments.h"

#include "app/collectors.h"

namespace orvik {
namespace {

using Choices = std::array<std::string_view, 3>;

// The shout-out to one of the collectors.
std::string WordsInsta(std::string_view collector) {
    return "Shout out to\n" + std::string(collector) + "\nfrom\nInstagram";
}

// One for each of Jed's three faces.
struct FaceComment {
    double from;
    std::string_view face;
    Size face_size;
    Choices words;
};

// Keep the distances rising: FacesAppear looks only at the next message, so a larger distance
// placed early would hold up those after it.
constexpr FaceComment kComments[] = {
    {1000, "comment1.png", {124, 100}, {"Now We're\ngetting it!", "Not a bad\nstart", "Kicks still\nclean!"}},
    {2000,
     "comment2.png",
     {98, 100},
     {"Woah! I'm\nstill haulin\nAss!", "Is this\nreally\nhappening!!",
      "This is\ngetting a\nlittle to\nfast!"}},
    {3500,
     "comment3.png",
     {123, 100},
     {"Can this\nthing go\nany faster", "I'm recking\nthis s#&%!", "My sneakers\nare getting\nchewed!"}},
};

constexpr Milliseconds kShoutStay = 7000ms, kCommentStay = 2500ms;

// From the bubble's centre.
constexpr Vec2 kFaceOffset{-150, 30}, kTextOffset{16, -15};

}  // namespace

Comments::Comments(Run& run) : run_(run) {
    const Vec2 parked{-run.stage.W / 2, 0.2 * run.stage.H};
    speechBubble = run.root.AddImage("commentbox.png", {.size = Size{170, 92}, .at = parked, .alpha = 0});

    std::vector<Handle<Image>> Face;
    for (const FaceComment& comment : kComments)
        Face.push_back(run.root.AddImage(
            comment.face, {.size = comment.face_size, .at = parked + kFaceOffset, .alpha = 0}));

    const auto add_text = [&](std::string_view words, double size) {
        return run.root.AddText(words, {.size = size,
                                        .at = parked + kTextOffset,
                                        .color = kBlack,
                                        .alpha = 0,
                                        .wrap_width = run.stage.W,
                                        .align = Align::Centre});
    };
    const Handle<Text> TextShout = add_text(WordsInsta(run.chance.OneOf(kCollectors)), 8);
    // Due from the first frame, at distance 0. It shares its face image with the comment at 1000
    // metres, so it has to be gone by then.
    messages_.push_back({0, kShoutStay, Face[0], TextShout});
    const int randT = run.chance.Between(1, 3);  // which wording all the comments of this run use
    for (std::size_t i = 0; i < Face.size(); ++i)
        messages_.push_back(
            {kComments[i].from, kCommentStay, Face[i], add_text(kComments[i].words[randT - 1], 10)});
}

// A run gains well under a metre a frame and the messages lie far apart, so they come one at a time, in
// order.
void Comments::FacesAppear() {
    if (next_ == messages_.size() || run_.RunDistance < messages_[next_].from) return;
    // The timer below keeps a reference to this element, so messages_ must not grow after the
    // constructor.
    const Message& message = messages_[next_++];
    Slide(message, run_.stage.W / 2, 1);
    const auto Clearit = [this, &message] { Slide(message, -run_.stage.W / 2, 0); };
    // The stay is counted from the start of the slide in, so 2500 ms leaves about 2000 ms at rest.
    run_.scene.After(message.stay, Clearit);
}

void Comments::Slide(const Message& message, double bubble_x, double alpha) {
    constexpr Milliseconds kSlide = 500ms;
    // Only x and alpha change; the height was set when the pieces were parked.
    run_.scene.Tween(*speechBubble, {.x = bubble_x, .alpha = alpha}, kSlide);
    run_.scene.Tween(*message.face, {.x = bubble_x + kFaceOffset.x, .alpha = alpha}, kSlide);
    run_.scene.Tween(*message.text, {.x = bubble_x + kTextOffset.x, .alpha = alpha}, kSlide);
}

}  // namespace orvik
