#include "game/host/ButtonMgr.h"

#include "engine/core/Log.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/host/Constant.h"
#include "game/host/ParentGate.h"
#include "game/text/Language.h"
#include "game/text/Texts.h"

namespace game {

using engine::GameObject;

std::string ButtonMgr::kefuText = "support@pawpatch-studio.example";

namespace {

bool OneOf(const std::string& channel, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (channel == n) return true;
    return false;
}

// The label under a button (the text of its child "Label"), when it has one.
engine::Text* LabelOf(GameObject* obj) {
    GameObject* label = obj ? obj->FindChild("Label") : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Works from its arguments alone and asks the host nothing. Only REWARD reads `reward` and only
// AgeBt reads `age`, which is why Start can pass false and 0 for the others.
bool ButtonMgr::IsShown(BTN button, const std::string& channel, bool reward, int age) {
    switch (button) {
        case BTN::REWARD:
            return reward;
        case BTN::MOREGAME:
            return channel == "oppo";
        case BTN::YINSI:
            return !OneOf(channel, {"none", "overseas"});
        case BTN::KEFU:
            return OneOf(channel, {"oppo", "vivo", "hwedu"});
        case BTN::EXIT:
            return true;
        case BTN::AGE:
            return channel != "overseas";
        case BTN::LANG:
            return channel == "hw";
        case BTN::AgeBt:
            // On "hw" an age of 12 shows this button and an age of 18 hides it; on a channel
            // outside the list the age makes no difference.
            return OneOf(channel, {"hwiaa", "hw"}) && age != 18;
        case BTN::other:
            return false;
    }
    return false;
}

engine::SpriteRef ButtonMgr::AgeSprite(int age) {
    const std::string path = kAgeSpritePath + std::to_string(age);
    auto& sprites = engine::SpriteLibrary::Global();
    // Null tells the callers to fall back to text.
    return sprites.Contains(path) ? sprites.Find(path) : nullptr;
}

std::string ButtonMgr::AgeText(int age) {
    if (age >= 1 && age <= 99) return TrFormat(TextId::AgePlus, {std::to_string(age)});
    return Tr(TextId::AgeRating);
}

void ButtonMgr::Start() {
    GameObject* self = gameObject();
    self->SetActive(false);
    Constant* constant = Constant::instance.get();
    if (!constant) return;

    // Only the questions a button needs are asked (each answer is logged).
    bool shown = false;
    int age = 0;
    switch (name) {
        case BTN::REWARD:
            shown = constant->getReward();
            break;
        case BTN::AgeBt: {
            const std::string channel = constant->getChannel();
            age = constant->getAge();
            shown = IsShown(name, channel, false, age);
            break;
        }
        case BTN::EXIT:
            shown = true;
            break;
        case BTN::other:
            shown = false;
            break;
        default:
            shown = IsShown(name, constant->getChannel(), false, 0);
            break;
    }
    if (!shown) return;
    self->SetActive(true);
    if (name == BTN::AGE) ShowAgeBadge(constant->getAge());
    if (name == BTN::AgeBt) ShowAgeButton(age);
    if (name == BTN::LANG) {
        // The switch shows the language on screen; a missing or unknown saved value is saved
        // as that language, so the first press switches away from what the player sees.
        if (LanguageIndex(engine::PlayerPrefs::GetString(Language::kSavedKey)) < 0) Language::Set(Language::Current());
        ShowLang();
    }
}

void ButtonMgr::ShowAgeBadge(int age) {
    GameObject* img = gameObject()->FindChild("img");
    GameObject* text = gameObject()->FindChild("Text");
    // Above 17 no picture is looked up, even if one exists: 18 shows "18+", while 12 shows its
    // picture when the library has it.
    engine::SpriteRef picture = age > 17 ? nullptr : AgeSprite(age);
    // An age with no picture of its own (or above 17) shows the text badge.
    if (picture) {
        if (text) text->SetActive(false);
        if (img) {
            img->SetActive(true);
            if (auto* image = img->GetComponent<engine::Image>()) image->overrideSprite = picture;
        }
        return;
    }
    if (img) img->SetActive(false);
    if (text) {
        text->SetActive(true);
        if (auto* label = text->GetComponentInChildren<engine::Text>(true)) label->text = AgeText(age);
    }
}

void ButtonMgr::ShowAgeButton(int age) {
    engine::SpriteRef picture = AgeSprite(age);
    // Assigned even when null, so no earlier override stays behind; the label is then filled, and
    // it is emptied when there is a picture.
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->overrideSprite = picture;
    if (engine::Text* label = LabelOf(gameObject())) label->text = picture ? "" : AgeText(age);
}

void ButtonMgr::ShowLang() {
    if (engine::Text* label = LabelOf(gameObject()))
        label->text = std::string(kLanguages[Language::CurrentIndex()].shortName);
}

void ButtonMgr::ClickAge() {
    if (Constant::instance) Constant::instance->clickAge();
}

void ButtonMgr::kefu() {
    // The contact is for grown-ups: it waits behind the parent gate like the host's pages.
    const std::string text = TrFormat(TextId::CustomerService, {kefuText});
    ParentGate::Guard("kefu", [text] {
        if (Constant::instance) Constant::instance->showTip(text);
    });
}

void ButtonMgr::exit() {
    if (Constant::instance) Constant::instance->exit();
}

void ButtonMgr::clickYS() {
    if (Constant::instance) Constant::instance->clickYS();
}

void ButtonMgr::more() {
    if (Constant::instance) Constant::instance->moreGame();
}

void ButtonMgr::changeLang() {
    // The channel's own switch between its two languages; the picker in settings offers all.
    const std::string lang = engine::PlayerPrefs::GetString(Language::kSavedKey);
    Language::Choose(lang == "zh" ? "en" : "zh");
    ShowLang();
}

void ButtonMgr::clickReward() {
    // The callback captures nothing, so it does not depend on this button still existing when it
    // runs.
    if (Constant::instance) Constant::instance->openVideo([] { engine::Log::Write("激励回调成功"); });
}

}  // namespace game
