#pragma once
// A keyframed float curve, as level designers author them in data: keys at increasing times, each
// with a value and optional in and out tangents (slopes, value per unit of time). Between two keys
// the curve is the cubic Hermite segment of their values and of the out tangent of the left key and
// the in tangent of the right key. A tangent that is left out takes the slope of the straight line
// to the neighbouring key on its side, so a segment whose two inner tangents are left out is the
// straight line between its keys. Before the first key and after the last the curve holds their
// values; a curve without keys reads 0.
//
// Data files write a curve as an object with its keys in time order:
//   { "keys": [ { "time": 0, "value": 0.2 }, { "time": 1, "value": 1, "inTangent": 0, "outTangent": 0 } ] }
// (read by FieldReader through LoadFields; times must increase strictly).

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    std::optional<float> inTangent;   // none: the slope towards the previous key
    std::optional<float> outTangent;  // none: the slope towards the next key

    template <typename Reader>
    void LoadFields(const Reader& f) {
        f.ReadRequired("time", time);
        f.ReadRequired("value", value);
        f.Read("inTangent", inTangent);
        f.Read("outTangent", outTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Throws std::invalid_argument when the times do not increase strictly.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    size_t Length() const { return m_keys.size(); }

    // A template so that engine/core needs nothing of the asset layer: FieldReader instantiates it.
    template <typename Reader>
    void LoadFields(const Reader& f) {
        std::vector<Keyframe> keys;
        f.ReadRequired("keys", keys);
        if (const std::string fault = OrderFault(keys); !fault.empty()) f.Fail("keys", fault);
        m_keys = std::move(keys);
    }

    // Empty when the key times increase strictly, else what is wrong (for load messages).
    static std::string OrderFault(const std::vector<Keyframe>& keys);

private:
    float OutTangent(size_t index) const;
    float InTangent(size_t index) const;

    std::vector<Keyframe> m_keys;
};

}  // namespace engine
