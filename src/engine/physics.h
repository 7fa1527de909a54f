#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/display_object.h"

class b2Body;

namespace orvik {

class Physics;

enum class BodyType { Static, Kinematic, Dynamic };

// Bodies have no friction, do not bounce and never turn.
struct BodyDef {
    BodyType type = BodyType::Kinematic;
    bool sensor = false;  // reports contacts, stops nothing
    double radius = 0;    // a circle if given; otherwise the object's rectangle as it is now, unscaled
    Vec2 velocity;        // stage units per second
};

enum class ContactPhase { Began, Ended };

// `other` may have been removed by the time its contact ends; it still has its tag.
using ContactListener = std::function<void(ContactPhase phase, DisplayObject& other)>;

// The rigid body of a display object, which follows it. It lives in the coordinates of the object's group:
// shaking the group or scaling the picture moves no body.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    BodyType Type() const { return type_; }
    // The rectangle, or the square around the circle.
    Size Extent() const { return extent_; }
    bool IsRound() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    bool IsSensor() const;
    void MakeSensor();
    void OnContact(ContactListener listener) { listener_ = std::move(listener); }

private:
    friend class DisplayObject;
    friend class Physics;

    Body(Physics& physics, DisplayObject& object, const BodyDef& def);
    void MoveTo(Vec2 at);

    Physics& physics_;
    DisplayObject& object_;
    BodyType type_;
    Size extent_;
    b2Body* body_;
    ContactListener listener_;
};

// A scene's world of rigid bodies. Contacts are collected while it moves and delivered afterwards, in the
// order of touching, so a listener may add and remove bodies freely.
class Physics {
public:
    static constexpr double kUnitsPerMetre = 30;
    // With only one, a bullet can pass through a missile that flies at it.
    static constexpr int kSubSteps = 2;
    static constexpr int kVelocityIterations = 8, kPositionIterations = 3;

    Physics();
    ~Physics();

    // In metres per second squared.
    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;
    // A listener that pauses the world ends the step there; what has already touched is still delivered.
    void Pause() { running_ = false; }
    void Start() { running_ = true; }

    // The body ends with its object.
    Body& AddBody(DisplayObject& object, const BodyDef& def);
    int BodyCount() const;

    void Step();

private:
    friend class Body;
    class World;

    struct Contact {
        ContactPhase phase;
        Handle<DisplayObject> listening, other;
    };

    void Record(ContactPhase phase, Body& body, Body& other);
    void MoveObjects();
    void Deliver();

    std::unique_ptr<World> world_;
    bool running_ = true;
    std::deque<Contact> pending_;
    // The ends of contacts with removed bodies wait for the next step, so that for one frame the
    // listener's scene sees the contact as it began.
    std::deque<Contact> next_step_;
};

}  // namespace orvik
