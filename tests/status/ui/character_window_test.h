// The fixture of the character window's tests.

#pragma once

#include "app/main_window.h"
#include "support/window_test.h"

namespace velmora {

class CharacterWindowTest : public WindowTest {
protected:
    // Number serves as the roster index, so the character must already be in the roster.
    void Open(const CharacterRecord& character, StatusContext context) {
        const auto index = static_cast<int>(character.Number);
        OnGui([=, this] { dynamic_cast<MainWindow&>(Window()).ShowCharacter(index, context); });
    }

    // Joins the first character of each command row, top to bottom, so one string checks which
    // commands exist and their order.
    std::string HotKeys() {
        std::string keys;
        for (const std::string& row : Rows("lstCommand")) {
            keys += row.front();
        }
        return keys;
    }
};

} // namespace velmora
