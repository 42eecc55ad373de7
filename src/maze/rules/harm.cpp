/*
 * Applies wounds and deaths to a member; KillMember overwrites whatever the subtraction left, so a
 * death ends at exactly 0 HP.
 */
#include "maze/rules/harm.h"

namespace velmora {

void KillMember(Game& game, CharacterRecord& member, const std::string& told) {
    member.HP = 0;
    member.Status.Add(StatusDead);
    game.Ui.ShowMessageBox(member.Name + told);
}

bool HurtMember(Game& game, CharacterRecord& member, Amount damage) {
    member.HP -= damage;
    if (member.HP > 0) {
        return false;
    }
    KillMember(game, member);
    return true;
}

} // namespace velmora
