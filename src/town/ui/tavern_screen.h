// The tavern's menu.

#pragma once

#include "town/ui/town_screen.h"

namespace velmora {

// Takes the choices that need a party member through AskForMember, which receives the action as a
// member pointer. InspectByDigit gets to Inspect without that question, and the signal passes on a
// roster index, not a marching position.
class TavernScreen : public TownScreen {
    Q_OBJECT

public:
    explicit TavernScreen(Stage& stage);

    void Open();

signals:
    void InspectRequested(int rosterIndex);

private:
    using MemberAction = void (TavernScreen::*)(CharacterRecord& member);

    void AskForMember(MemberAction action);
    bool InspectByDigit(Qt::Key key);
    void Remove(CharacterRecord& member);
    void Inspect(CharacterRecord& member);

    Frame* fraBormagest = AddMenuFrame("fraBormagest", "カイーナ の 酒 場");
    Menu* lstBormagest = fraBormagest->Add<Menu>("lstBormagest");
};

} // namespace velmora
