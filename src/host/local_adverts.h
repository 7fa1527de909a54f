#pragma once

#include <set>

#include "engine/group.h"
#include "engine/stage.h"

namespace orvik {

std::string NameOf(AdKind kind);

// Stands in for an advertising service with a plain local banner and a card across the top of the screen.
// Neither takes touches or hides the game-over panel.
class LocalAdverts : public Advertising {
public:
    LocalAdverts(Pictures& pictures, const StageMetrics& stage) : pictures_(pictures), stage_(stage) {}

    void Init(std::string_view provider, std::string_view unit, Listener listener) override;
    void Load(AdKind kind, std::string_view unit) override;
    void Show(AdKind kind, std::string_view unit, Vec2 top_left) override;
    void Hide() override;

    // Adds the advert that is up, if any.
    void Draw(DrawList& list) const;

private:
    void Report(const AdEvent& event) const;

    Pictures& pictures_;
    StageMetrics stage_;
    Listener listener_;
    std::set<AdKind> loaded_;
    std::shared_ptr<Group> shown_;
};

}  // namespace orvik
