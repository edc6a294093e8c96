#pragma once
// What a pooled copy is told by its pool: PoolElementStart once it was taken, made active and
// placed; PoolElementEnd once it went back and is already inactive. The pool calls the first
// component of the copy's root object that implements it.

namespace Orvane::Pool {

class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    virtual void PoolElementStart() = 0;
    virtual void PoolElementEnd() = 0;
};

}  // namespace Orvane::Pool
