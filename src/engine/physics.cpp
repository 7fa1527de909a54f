/*
 * Runs a Box2D world for a scene and keeps display objects and their bodies together. A Body wraps
 * one b2Body with one fixture, and the b2Body's user data points back to it. While the world moves
 * or a body is destroyed, World reports contacts to Physics::Record, which queues them for each
 * side that listens. Step then copies positions to the objects and calls the listeners, when Box2D
 * is no longer locked and bodies may come and go.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/clock.h"

namespace orvik {
namespace {

// Box2D works in metres, 30 units to one: 60 units become 2.
float ToMetres(double units) {
    return static_cast<float>(units / Physics::kUnitsPerMetre);
}

b2Vec2 ToMetres(Vec2 units) {
    return {ToMetres(units.x), ToMetres(units.y)};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * Physics::kUnitsPerMetre;
}

Body& BodyOf(b2Body* body) {
    return *reinterpret_cast<Body*>(body->GetUserData().pointer);
}

b2BodyType ToBox2d(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

class Physics::World : public b2World, private b2ContactListener {
public:
    explicit World(Physics& physics) : b2World({0, 0}), physics_(physics) {
        SetAllowSleeping(false);  // a sleeping body would ignore a change of gravity
        SetContactListener(this);
    }

private:
    void BeginContact(b2Contact* contact) override { Record(ContactPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { Record(ContactPhase::Ended, *contact); }

    void Record(ContactPhase phase, b2Contact& contact) {
        Body& a = BodyOf(contact.GetFixtureA()->GetBody());
        Body& b = BodyOf(contact.GetFixtureB()->GetBody());
        // Each side may have its own listener, so the contact is recorded once from either point
        // of view.
        physics_.Record(phase, a, b);
        physics_.Record(phase, b, a);
    }

    Physics& physics_;
};

Body::Body(Physics& physics, DisplayObject& object, const BodyDef& def)
    : physics_(physics),
      object_(object),
      type_(def.type),
      extent_(def.radius > 0 ? Size{2 * def.radius, 2 * def.radius} : object.GetSize()) {
    b2BodyDef body;
    body.type = ToBox2d(def.type);
    body.position = ToMetres(object.Position());
    body.linearVelocity = ToMetres(def.velocity);
    body.fixedRotation = true;
    // The address is stored, so a Body has to stay where it is; it can be neither copied nor
    // moved.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world_->CreateBody(&body);

    b2CircleShape circle;
    circle.m_radius = ToMetres(def.radius);
    // Box2D puts a skin around a polygon. Allowing for it lets feet rest on the ground, not a pixel above.
    b2PolygonShape box;
    // SetAsBox takes half the width and height: 60 units wide gives 1 metre, less the skin.
    box.SetAsBox(ToMetres(extent_.width / 2) - b2_polygonRadius,
                 ToMetres(extent_.height / 2) - b2_polygonRadius);

    b2FixtureDef fixture;
    fixture.shape = def.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    fixture.isSensor = def.sensor;
    fixture.density = 1;  // without mass a dynamic body would not fall
    fixture.friction = 0;
    body_->CreateFixture(&fixture);
}

// Box2D ends the body's touching contacts inside this call, so Record runs from here while the
// Body's members still exist.
Body::~Body() {
    physics_.world_->DestroyBody(body_);
}

bool Body::IsRound() const {
    return body_->GetFixtureList()->GetType() == b2Shape::e_circle;
}

Vec2 Body::Velocity() const {
    return ToUnits(body_->GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(ToMetres(velocity));
}

bool Body::IsSensor() const {
    return body_->GetFixtureList()->IsSensor();
}

void Body::MakeSensor() {
    body_->GetFixtureList()->SetSensor(true);
}

void Body::MoveTo(Vec2 at) {
    // A jump, not a movement: the velocity stays, and the body goes on from the new place.
    body_->SetTransform(ToMetres(at), 0);
}

Physics::Physics() : world_(std::make_unique<World>(*this)) {}

Physics::~Physics() = default;

void Physics::SetGravity(Vec2 gravity) {
    // Gravity is already in metres, unlike velocities and positions, so nothing is converted.
    world_->SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

Vec2 Physics::Gravity() const {
    return {world_->GetGravity().x, world_->GetGravity().y};
}

Body& Physics::AddBody(DisplayObject& object, const BodyDef& def) {
    assert(!object.IsRemoved() && !object.body_);
    // The constructor is private to Body and its friends, out of reach of std::make_unique.
    object.body_.reset(new Body(*this, object, def));
    return *object.body_;
}

int Physics::BodyCount() const {
    return world_->GetBodyCount();
}

void Physics::Step() {
    if (!running_) return;
    // The last step drained pending_, so the swap empties next_step_ for the ends that are
    // recorded from now on.
    pending_.swap(next_step_);
    Deliver();
    for (int sub_step = 1; sub_step <= kSubSteps && running_; ++sub_step) {
        world_->Step(1.0f / (kStepsPerSecond * kSubSteps), kVelocityIterations, kPositionIterations);
        // Listeners should find the objects where they touched, so a first sub-step with contacts
        // moves them too; without contacts one copy at the end is enough.
        if (sub_step == kSubSteps || !pending_.empty()) MoveObjects();
        Deliver();
    }
}

void Physics::Record(ContactPhase phase, Body& body, Body& other) {
    // An object that is being removed is told nothing of the contacts it loses.
    if (!body.listener_ || body.object_.IsRemoved()) return;
    const Contact contact{phase, body.object_.GetHandle(), other.object_.GetHandle()};
    if (contact.other) return pending_.push_back(contact);

    // The other body is being removed. A contact that the listener has not heard of yet never happened.
    const auto unheard = std::ranges::find_if(pending_, [&](const Contact& waiting) {
        return waiting.phase == ContactPhase::Began && waiting.listening == contact.listening &&
               waiting.other == contact.other;
    });
    if (unheard != pending_.end())
        pending_.erase(unheard);
    else
        next_step_.push_back(contact);
}

void Physics::MoveObjects() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        const Vec2 at = ToUnits(body->GetPosition());
        // Written directly, since Set would send the position back to the body and end a tween of
        // it.
        auto& values = BodyOf(body).object_.values_;
        values[static_cast<int>(Property::X)] = at.x;
        values[static_cast<int>(Property::Y)] = at.y;
    }
}

void Physics::Deliver() {
    while (!pending_.empty()) {
        // Taken off the queue before the call, since the listener may remove objects and so make
        // Record erase from pending_.
        const Contact contact = std::move(pending_.front());
        pending_.pop_front();
        // An end is delivered even if the other object is gone; a start is not.
        if (!contact.listening || (contact.phase == ContactPhase::Began && !contact.other)) continue;
        // Through a copy, since the listener may remove its own body.
        const ContactListener listener = contact.listening->GetBody()->listener_;
        listener(contact.phase, *contact.other);
    }
}

}  // namespace orvik
