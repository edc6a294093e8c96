#pragma once
// Base of everything that lives in a scene and can be destroyed (scene objects and components),
// and Ref<T>, the pointer to keep across frames: it reads null once its target is destroyed.
// Destruction is deferred to the end of the frame, so a Ref stays valid for the rest of the frame
// in which Destroy was called.

#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The token that Refs watch; it expires when the object is really destroyed.
    std::weak_ptr<const void> LifeToken() const { return m_life; }

protected:
    // Called by the owner right before the object is freed; Refs read null from here on.
    void EndLife() { m_life.reset(); }

private:
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T may be an interface implemented by a component: the life token is found by cross-cast.
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        m_ptr = target;
        m_life.reset();
        if (target) {
            if (const Object* o = dynamic_cast<const Object*>(target)) m_life = o->LifeToken();
            else m_ptr = nullptr;
        }
    }
    T* Get() const { return m_life.expired() ? nullptr : m_ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace engine
