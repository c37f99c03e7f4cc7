/*
 * Writes a rarity's title and picks the plate sprite that goes with its id. There is one overload
 * for character rarities and one for modifier rarities, and both draw on the same set of bound
 * sprites.
 */
#include "ui/cards/RarityLabel.h"

#include "content/library/CharRarityLibItem.h"
#include "content/library/ModifierRarityLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void RarityLabel::RegisterComponent() {
    engine::ComponentRegistry::Register<RarityLabel>("RarityLabel");
}

void RarityLabel::SetRarity(const CharRarityLibItem& libItem) {
    _title->SetText(libItem.title);
    switch (libItem.id) {
        case 1:
        // Ids 1 and 5 share the common plate here, whereas 5 in the modifier overload selects
        // _season. The two id tables are separate, so a change to one must not be copied blindly
        // to the other.
        case 5: _image->SetSprite(_common); break;
        case 2: _image->SetSprite(_rare); break;
        case 3: _image->SetSprite(_epic); break;
        case 4: _image->SetSprite(_legendary); break;
        default: break;
    }
}

void RarityLabel::SetRarity(const ModifierRarityLibItem& libItem) {
    _title->SetText(libItem.title);
    switch (libItem.id) {
        case 1: _image->SetSprite(_common); break;
        case 2: _image->SetSprite(_rare); break;
        case 3: _image->SetSprite(_epic); break;
        case 4: _image->SetSprite(_legendary); break;
        case 5: _image->SetSprite(_season); break;
        // An id outside 1 to 5 still changes the title, but the plate keeps its previous sprite.
        default: break;
    }
}

void RarityLabel::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_title", _title);
    binder.Asset("_common", _common);
    binder.Asset("_rare", _rare);
    binder.Asset("_epic", _epic);
    binder.Asset("_legendary", _legendary);
    binder.Asset("_season", _season);
}

}  // namespace kestrune::ui
