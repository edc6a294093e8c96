#pragma once
// The load checks shared by the two upgrade list records: every level carries a card of the
// owner's card type, that card advances the kind of the array that holds the level (the choice
// advances the list the card names), and exactly the apply-element kinds carry apply-element
// cards (the element cap counts the flag). A record of the wrong kind in an array is refused by
// the typed read itself: its value field is unknown there.

#include "src/data/ChoiceOptionSO.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Orvane::Upgrade {

// Reads the required array `field` and checks its levels for `kind`.
template <typename Card, typename Kind, typename R>
void ReadUpgradeLevels(const engine::FieldReader& f, std::string_view field, Kind kind, std::vector<R>& levels) {
    f.ReadRequired(field, levels);
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string path = fmt::format("{}[{}].ChoiceData", field, i);
        const ChoiceOptionUpgradeSO* choice = levels[i].ChoiceData.get();
        if (!choice) f.Fail(path, "every level needs the card that offers it");
        const auto* card = dynamic_cast<const Card*>(choice);
        if (!card) f.Fail(path, fmt::format("{} is a {}, not a {}", choice->AssetPath(), choice->TypeName(),
                                            engine::DataRecordRegistry::NameOf(typeid(Card))));
        if (card->Upgrade != kind)
            f.Fail(path, fmt::format("{} advances {}, but this array holds the levels of {}", card->AssetPath(),
                                     engine::EnumNameOf(card->Upgrade), engine::EnumNameOf(kind)));
        if (card->IsApplyElement != IsApplyElementKind(kind))
            f.Fail(path, fmt::format("{} must {}carry IsApplyElement for {}", card->AssetPath(),
                                     IsApplyElementKind(kind) ? "" : "not ", engine::EnumNameOf(kind)));
    }
}

}  // namespace Orvane::Upgrade
