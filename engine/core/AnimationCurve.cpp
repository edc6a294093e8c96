/*
 * Evaluates a keyframed curve with cubic Hermite segments. Both the constructor and the loading
 * code check the key order through OrderFault, and the rest leans on strictly increasing times:
 * the segment search ends and no slope divides by zero.
 */
#include "engine/core/AnimationCurve.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    if (const std::string fault = OrderFault(keys); !fault.empty()) throw std::invalid_argument("AnimationCurve: " + fault);
    m_keys = std::move(keys);
}

std::string AnimationCurve::OrderFault(const std::vector<Keyframe>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        // Written negated so that equal times and NaN are refused along with falling ones. Curves
        // of no key or one key pass.
        if (!(keys[i].time > keys[i - 1].time))
            return fmt::format("key {} is at time {} but key {} is at time {}: times must increase", i, keys[i].time,
                               i - 1, keys[i - 1].time);
    }
    return {};
}

namespace {

float Slope(const Keyframe& a, const Keyframe& b) { return (b.value - a.value) / (b.time - a.time); }

}  // namespace

// The last key has no next neighbour, so its missing out tangent reads 0; InTangent mirrors this
// for the first key.
float AnimationCurve::OutTangent(size_t index) const {
    const Keyframe& k = m_keys[index];
    if (k.outTangent) return *k.outTangent;
    return index + 1 < m_keys.size() ? Slope(k, m_keys[index + 1]) : 0.0f;
}

float AnimationCurve::InTangent(size_t index) const {
    const Keyframe& k = m_keys[index];
    if (k.inTangent) return *k.inTangent;
    return index > 0 ? Slope(m_keys[index - 1], k) : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    // The time lies strictly between the first and last key here, so the search stops at the last
    // key at the latest.
    size_t right = 1;
    while (m_keys[right].time < time) ++right;
    const size_t left = right - 1;
    const Keyframe& a = m_keys[left];
    const Keyframe& b = m_keys[right];

    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Keys
    // (0, 0) and (2, 4) without tangents give, at time 1, s = 0.5 and 0.5 + 2 - 0.5 = 2, the
    // midpoint.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * OutTangent(left) + h01 * b.value + h11 * span * InTangent(right);
}

}  // namespace engine
