#include "src/ui/DamageText.h"

#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Orvane::GameUI::DamageText {

std::string FormatDamages(float damages) {
    if (std::isnan(damages)) return "0";
    if (std::isinf(damages)) return damages > 0.0f ? "∞" : "-∞";
    // The shortest decimal form that reads back as this float is what a designer wrote (0.35, not
    // 0.3499999940...), so it is rounded as a decimal rather than through the binary value. The
    // largest float has 39 integer digits; the smallest fraction about 45 decimals.
    std::array<char, 128> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), damages, std::chars_format::fixed);
    std::string_view digits(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    const size_t point = digits.find('.');
    std::string whole(digits.substr(0, point));
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);

    int tenth = fraction.empty() ? 0 : fraction[0] - '0';
    if (fraction.size() > 1 && fraction[1] >= '5') ++tenth;  // on the magnitude: half away from zero
    if (tenth == 10) {
        tenth = 0;
        size_t i = whole.size();
        while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
        if (i == 0) {
            whole.insert(whole.begin(), '1');
        } else {
            ++whole[i - 1];
        }
    }
    std::string label = std::move(whole);
    if (tenth != 0) {
        label += '.';
        label += static_cast<char>('0' + tenth);
    }
    if (negative && label != "0") label.insert(label.begin(), '-');
    return label;
}

void DamageText::ElementColor::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Element", Element);
    f.ReadRequired("Color", Color);
}

void DamageText::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_text", m_text);
    f.ReadRequired("m_poolComponent", m_poolComponent);
    // Written as "not at least" so that a NaN is refused too.
    if (f.Read("m_duration", m_duration) && !(m_duration >= 0.0f && std::isfinite(m_duration)))
        f.Fail("m_duration", "must be a finite number of seconds, 0 or more");
    if (f.Read("m_distance", m_distance) && !std::isfinite(m_distance))
        f.Fail("m_distance", "must be a finite distance");
    f.Read("m_elementColors", m_elementColors);
}

// Once per copy, never per hit.
void DamageText::OnCreated() {
    m_colorLookup.clear();
    for (const ElementColor& entry : m_elementColors) m_colorLookup[entry.Element] = entry.Color;
}

void DamageText::PoolElementStart() {
    if (engine::TextLabel* label = m_text.Get()) {
        label->SetText({});
        label->SetColor(engine::Color::White());
    }
}

void DamageText::PoolElementEnd() {
    StopRoutine(m_rise);
    m_rise = {};
}

void DamageText::SetDamages(float damages, std::optional<Orvane::Upgrade::UpgradeElement> element) {
    m_damages = damages;
    m_element = element;
    if (engine::TextLabel* label = m_text.Get()) {
        // A volley shows the same number on every monster it hits: the last label is reused.
        static thread_local float s_lastDamages = 0.0f;
        static thread_local std::string s_lastLabel = FormatDamages(0.0f);
        if (!(std::bit_cast<uint32_t>(damages) == std::bit_cast<uint32_t>(s_lastDamages))) {
            s_lastDamages = damages;
            s_lastLabel = FormatDamages(damages);
        }
        label->SetText(s_lastLabel);
        if (element) {
            const auto colour = m_colorLookup.find(*element);
            if (colour != m_colorLookup.end()) label->SetColor(colour->second);
        }
    }
    StopRoutine(m_rise);
    m_rise = {};
    // The first step runs here, so with a duration of 0 the number is back in its pool before any
    // frame shows it; the handle is then stale, which StopRoutine ignores.
    m_rise = StartRoutine(Rise());
}

engine::Routine DamageText::Rise() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    const engine::Vector3 end = start + engine::Vector3{0.0f, 1.0f, 0.0f} * m_distance;
    const engine::Color startColor = m_text ? m_text->GetColor() : engine::Color::White();
    const float duration = m_duration;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        transform.SetPosition(start + (end - start) * t);
        if (engine::TextLabel* label = m_text.Get()) label->SetColor({startColor.r, startColor.g, startColor.b, 1.0f - t});
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    if (m_poolComponent) m_poolComponent->Deactivate();
}

}  // namespace Orvane::GameUI::DamageText
