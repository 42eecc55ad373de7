/*
 * Casts one spell in many forms, from the party's side and from the monsters', and checks
 * messages, statuses, hit points and rewards. The fixture keeps a single spell record in the
 * tables. Cast and MonsterCasts rewrite its effect and target, run the rules and return the new
 * messages with the cast line cut to "*". Whatever else a test changes in the record stays for its
 * later casts. Scripted dice come first, and after them the fixed fraction set in the constructor
 * answers, so effects without a script have a steady result.
 */
#include "battle/rules/monster_spells.h"
#include "battle/rules/party_spells.h"
#include "battle_test.h"

namespace velmora {
namespace {

class BattleSpells : public BattleTest {
protected:
    // The body runs after the member initializers below, so the spell, B and M exist by now. The
    // 99 points keep a test with many casts from running dry.
    BattleSpells() {
        a.SpellKnown(SchoolMage, 1, 1) = true;
        a.SpellPoints(SchoolMage, 1) = 99;
        dice.ThenAlways(0.5);
    }

    /// "A" casts at group 1 or at "B". Returns what is told, with "*" for the cast line.
    std::vector<std::string> Cast(SpellEffect effect, SpellTarget target, BattleAction action = ActSpell) {
        spell.Effect = effect;
        spell.Target = target;
        // The command goes straight to the rules and not through the command table. Spell and item
        // are both 1, so the same command serves ActSpell and ActItem, and ally 2 is B.
        ResolvePartySpell(
            game, battle,
            {.CmdMember = 1, .CmdAction = action, .CmdTarget = 1, .CmdAlly = 2, .CmdSpell = 1, .CmdItem = 1});
        return ToldOf("A");
    }

    // Targets are seen from the caster's side: for a monster TargetGroup means party members and
    // TargetParty means the monsters.
    std::vector<std::string> MonsterCasts(BattleMonster& monster, SpellEffect effect, SpellTarget target) {
        spell.Effect = effect;
        spell.Target = target;
        MonsterCastSpell(game, battle, monster, SchoolMage, 1);
        // The name is read after the cast, so the slot must still hold it even when a reflection
        // has killed the caster.
        return ToldOf(monster.Name);
    }

    // The reference is bound to the table entry itself, so edits through it are what the rules
    // read. With an Addend and no Count the amount is a flat 10, the source of the tens in the
    // messages below.
    SpellRecord& spell = EditTables(game).SpellTable[1] = {.Number = 1,
                                                           .Level = 1,
                                                           .Slot = 1,
                                                           .Name = "ZAP",
                                                           .Element = ResCold,
                                                           .Usage = {UsageBattle, UsageMonster},
                                                           .EffectDice = {.Addend = 10}};
    CharacterRecord& b = Join("B");
    BattleMonster& m = Meet("M");

private:
    std::vector<std::string> ToldOf(const std::string& caster) {
        // The name is told in full-width letters although the record holds plain ones.
        const std::string castLine = caster + "は\nＺＡＰの呪文を唱えた";
        std::vector<std::string> messages = Told();
        for (std::string& message : messages) {
            // Only a message that begins with the cast line is shortened. A refusal for lack of
            // magic points starts differently and comes back whole.
            if (message.starts_with(castLine)) {
                message.replace(0, castLine.size(), "*");
            }
        }
        return messages;
    }
};

TEST_F(BattleSpells, ARefusedSpellCostsNothingAndAPointlessOneItsPoint) {
    // A reference to the live counter. Silence and a spell for camp only leave the point alone.
    // The locating spell tells nothing but uses it up, so the fourth cast is refused.
    Int16& points = a.SpellPoints(SchoolMage, 1) = 1;
    a.Status = StatusSilenced;
    EXPECT_THAT(Cast(EffectHeal, TargetAlly), ElementsAre("*\rしかし呪文は音にならなかった"));
    a.Status = {};
    spell.Usage = UsageCamp;
    EXPECT_THAT(Cast(EffectHeal, TargetAlly), ElementsAre("*\rしかし何もおこらなかった"));
    spell.Usage = UsageBattle;
    EXPECT_THAT(Cast(EffectLocate, TargetParty), IsEmpty());
    EXPECT_THAT(Cast(EffectHeal, TargetAlly), ElementsAre("Aには\rＺＡＰを唱える魔力がなかった"));
    EXPECT_EQ(points, 0);
}

TEST_F(BattleSpells, AnItemWorksThroughSilenceAndStopsCountingWhenItBreaks) {
    ItemRecord& ring = DefineItem(game, 1, "指輪");
    ring.AcModifier = -2;
    ring.UseBreakChance = 30;
    a.Status = StatusSilenced;
    const auto use = [&](int roll) {
        dice.Script({roll});
        EXPECT_THAT(Cast(EffectHeal, TargetAlly, ActItem), ElementsAre("*\rBは\n１０ポイント回復した"));
    };
    Carry(game, a, 1, BodyAccessory);
    // A roll of 30 against a break chance of 30 spares the ring and 29 breaks it. Either way the
    // heal still works.
    use(30);
    EXPECT_EQ(a.AC, 8);
    use(29);
    EXPECT_EQ(a.ItemFlags[1], ItemSlotFlags{});
    // The ring's -2 had brought the armor class from 10 to 8, and it must go when the ring does.
    EXPECT_EQ(a.AC, 10);

    ring.BrokenInto = 2;
    Carry(game, a, 1, BodyAccessory);
    use(1);
    EXPECT_EQ(a.Items[1], 2);
    // The item it breaks into takes over the slot and stays equipped, but the old ring's bonus no
    // longer counts.
    EXPECT_EQ(a.ItemFlags[1], BodyAccessory);
    EXPECT_EQ(a.AC, 10);
}

TEST_F(BattleSpells, DamageIsEvadedNullifiedResistedOrCutByShields) {
    m.Luck = 17;
    m.Resist[ResMagic] = m.Resist[ResCold] = 50;
    // Each cast gets one check further than the last. Evasion: 17 evades, 16 does not. Magic
    // resistance 50: 49 nullifies, 50 lets through. Cold resistance 50: 49 resists, 50 lets
    // through. The last cast gets past them all, and three shields cut its 10 to 3.
    dice.Script({{17, 17}, 16, 49, 16, 50, 49, 16, 50, 50, 7, 51});
    battle.MonsterShields.ShieldMagic = 3;
    for (const char* outcome : {"Mは呪文を回避した", "Mは\n呪文を無効化した", "Mは\n呪文に抵抗した",
                                "Mは\n３のダメージをうけた\rMは\n凍りついた"}) {
        EXPECT_THAT(Cast(EffectDamage, TargetMonster), ElementsAre(std::string("*\r") + outcome));
    }
    EXPECT_EQ(m.Status, StatusFrozen);
}

TEST_F(BattleSpells, DamageToAllStopsWhenAReflectionKillsTheCaster) {
    Meet("N").Resist[ResCold] = 101;
    Meet("O").Resist[ResMagic] = -1;
    Meet("P");
    a.HP = 8;
    // One shield brings the reflected 10 down to 8, exactly A's hit points. The caster's death
    // ends the spell, so P gets no message and only M's experience is earned.
    battle.PartyShields.ShieldMagic = 1;
    EXPECT_THAT(Cast(EffectDamage, TargetAllGroups),
                ElementsAre("*\rMは\n１０のダメージをうけた\rMは\n死んだ・・・",
                            "*\rNは\n呪文を吸収した！\rNは\n１０ポイント回復した",
                            "*\rOは\n呪文を反射した！\rAは\n８のダメージをうけた\rAは\n死んだ・・・"));
    EXPECT_EQ(battle.BattleExp, 100);
}

TEST_F(BattleSpells, AStatusMustPassItsResistanceTwiceAndDeathPaysNothing) {
    Meet("N").Resist[ResSleep] = 101;
    m.Resist[ResSleep] = 50;
    // The two checks have different limits at a resistance of 50. In the first, 49 resists and 50
    // passes. In the second, 50 still stops the spell and 51 gets through. The two 1s open each of
    // these three casts on M.
    dice.Script({1, 1, 49, 1, 1, 50, 50, 1, 1, 50, 51});
    EXPECT_THAT(Cast(EffectSleep, TargetGroup), ElementsAre("*\rMは\n呪文に抵抗した"));
    EXPECT_THAT(Cast(EffectSleep, TargetGroup), ElementsAre("*\rMは\n呪文を無効化した"));
    EXPECT_THAT(Cast(EffectSleep, TargetAllGroups),
                ElementsAre("*\rMは\n眠らされた", "*\rNは\n呪文を無効化した"));
    EXPECT_THAT(Cast(EffectDeath, TargetGroup), ElementsAre("*\rMは\nロストした！！！"));
    EXPECT_FALSE(m.IsPresent());
    // The monster is gone but does not count as a kill.
    EXPECT_EQ(battle.BattleKills, 0);
}

TEST_F(BattleSpells, AllySpellsChangeTheStatusAsTheySay) {
    struct Case {
        SpellEffect Effect;
        StatusFlags Before;
        // Left empty where the case scripts no die for the revival.
        std::optional<int> VitalityDie;
        StatusFlags After;
        const char* Last;
    };
    const char* nothing = "しかし何もおこらなかった";
    // Compare the failures: a failed raising leaves StatusAshes alone, while a failed resurrection
    // of the dead leaves dead and ashes together, and one of ashes leaves dead and lost.
    const StatusFlags ashes{StatusDead, StatusAshes};
    for (const Case& c : {
             Case{EffectRaiseDead, {StatusDead, StatusBlind}, 6, StatusBlind, "Bは\n生き返った"},
             Case{EffectRaiseDead, {StatusDead, StatusBlind}, 5, StatusAshes, "Bは\n灰燼と化した！！"},
             Case{EffectRaiseDead, ashes, {}, ashes, nothing},
             Case{EffectResurrect, ashes | StatusCursed | StatusSick, 5, StatusCursed, "Bは\n生き返った"},
             Case{EffectResurrect, StatusDead, 4, ashes, "Bは\n灰燼と化した！！"},
             Case{EffectResurrect, StatusAshes, 4, {StatusDead, StatusLost}, "Bは\n消滅した！！"},
             Case{EffectResurrect, {}, {}, {}, nothing},
             Case{
                 EffectCureParalysis, {StatusParalyzed, StatusPoisoned}, {}, StatusPoisoned, "Bは\n回復した"},
             Case{EffectCurePoison, {StatusDead, StatusPoisoned}, {}, StatusDead, "Bは\n回復した"},
             Case{EffectCureMind, {StatusCharmed, StatusBlind, StatusFly}, {}, StatusFly, "Bは\n回復した"},
             Case{EffectGuardCritical, {}, {}, StatusCritGuard, "Bは\n守られた"},
             Case{EffectGuardDrain, {}, {}, StatusDrainGuard, "Bは\n守られた"},
             Case{EffectFullHeal, {StatusStoned, StatusBlind, StatusFly}, {}, StatusFly, "*\rBは\n全快した"},
             Case{EffectFullHeal, StatusSick, {}, StatusSick, "*\rBは\n病気なので回復できない"},
             Case{EffectHeal, StatusDead, {}, StatusDead, "*\rしかし何もおこらなかった"},
         }) {
        // Only the status is set anew. B's other values carry over from case to case, so the order
        // of the table matters.
        b.Status = c.Before;
        if (c.VitalityDie) {
            dice.Script({*c.VitalityDie});
        }
        // Some effects tell their outcome in a message after the cast line and others in the same
        // one, hence "*" in only some of the expected texts.
        EXPECT_EQ(Cast(c.Effect, TargetAlly).back(), c.Last);
        EXPECT_EQ(b.Status, c.After) << c.Last;
    }
    // One for each of the two cases that bring B back to life.
    EXPECT_EQ(b.Rip, 2);
    EXPECT_EQ(b.Vit, 8);
}

TEST_F(BattleSpells, AnAngelIsImmuneToAllButProtectionMeantForItAlone) {
    b.Race = RaceAngel;
    // The armor class drops by this Count of 2 and not by the Addend of 10, which is why B ends at
    // 8.
    spell.EffectDice.Count = 2;
    const char* immune = "*\rBは\n呪文を無効化した";
    EXPECT_THAT(Cast(EffectRaiseDead, TargetAlly), ElementsAre(immune));
    EXPECT_THAT(Cast(EffectHealParty, TargetParty), ElementsAre(HasSubstr("回復した"), immune));
    EXPECT_THAT(Cast(EffectLowerAC, TargetParty), ElementsAre("*\rAは\nＡＣが下がった", immune));
    EXPECT_THAT(Cast(EffectLowerAC, TargetAlly), ElementsAre("*\rBは\nＡＣが下がった"));
    EXPECT_EQ(b.CurrentAC, 8);
}

TEST_F(BattleSpells, EachSideStacksThreeShieldsAndCancelsTheOthers) {
    // Starting at 2, the first cast reaches the limit of 3 and the second has no effect.
    battle.PartyShields.ShieldMagic = 2;
    EXPECT_THAT(Cast(EffectMagicShield, TargetParty), ElementsAre("*\rパーティーに魔法のシールドが張られた"));
    EXPECT_THAT(Cast(EffectMagicShield, TargetParty), ElementsAre("*\rしかし効果がなかった"));
    MonsterCasts(m, EffectBreathShield, TargetParty);
    EXPECT_EQ(battle.MonsterShields.ShieldBreath, 1);
    // Cancelling clears the other side's shields and keeps the caster's own, so the party's 3 last
    // until a monster cancels them.
    Cast(EffectCancelShields, TargetParty);
    EXPECT_EQ(battle.MonsterShields.ShieldBreath, 0);
    EXPECT_EQ(battle.PartyShields.ShieldMagic, 3);
    MonsterCasts(m, EffectCancelShields, TargetParty);
    EXPECT_EQ(battle.PartyShields.ShieldMagic, 0);
}

TEST_F(BattleSpells, DrainNearDeathAndExorcism) {
    a.HP = 5;
    m.HP = 30;
    EXPECT_THAT(Cast(EffectDrain, TargetMonster),
                ElementsAre("*\rMは\n１０のダメージをうけた\rAは\n１０ポイント回復した"));
    // The 10 points taken from M are added to A's 5.
    EXPECT_EQ(a.HP, 15);
    EXPECT_THAT(Cast(EffectNearDeath, TargetMonster), ElementsAre("*\rMは\n瀕死状態におちいった"));
    EXPECT_EQ(m.HP, 1);

    const char* failed = "*\rMを\r退魔できなかった";
    // The first attempt meets no demon. Once M is one, the dice decide: one failure, then a
    // success that, unlike dispelling, pays experience.
    a.Level = 9;
    EXPECT_THAT(Cast(EffectExorcise, TargetGroup), ElementsAre(failed));
    m.KindFlags = MonsterDemon;
    dice.Script({1, 1, 1, {1, 9}, {1, 1}});
    EXPECT_THAT(Cast(EffectExorcise, TargetGroup), ElementsAre(failed));
    EXPECT_THAT(Cast(EffectExorcise, TargetGroup), ElementsAre("*\rMを\r退魔した"));
    EXPECT_EQ(battle.BattleExp, 100);
}

TEST_F(BattleSpells, ChaosDoesWhatItsDieSays) {
    a.St = 2;
    int face = 0;
    for (const char* outcome : {"は\n眠らされた", "は\n混乱した", "は\n目が見えなくなった", "は\n沈黙した",
                                "は逃げた・・・", "は\n全快した", "は\n何の変化も無い", "は\n何の変化も無い",
                                "４のダメージをうけた", "は\nロストした！！！Mは\n死んだ・・・"}) {
        // Clearing the status undoes the last outcome, so the same monster meets all ten faces,
        // even after it has fled on 5.
        m.Status = {};
        dice.Script({1, 1, 1, {++face, 10}});
        EXPECT_THAT(Cast(EffectChaos, TargetGroup), ElementsAre(std::string("*\rM") + outcome));
    }
    // The loss on face 10 counts as a kill, while that of the death spell does not.
    EXPECT_EQ(battle.BattleKills, 1);
}

TEST_F(BattleSpells, AMiracleCostsALevelAnsweredOrNotAndSparesTheMighty) {
    a.Level = 9;
    const auto pray = [&](int face) {
        dice.Script({1, 5, 5, 5, 5, 5, 5, {face, 10}}); // The lost level's dice come first.
        return Cast(EffectMiracle, TargetParty);
    };
    // Face 7 goes unanswered and not even the cast line is told, yet the level is gone.
    EXPECT_THAT(pray(7), IsEmpty());
    EXPECT_EQ(a.Level, 8);
    b.HP = 1;
    EXPECT_THAT(pray(1), ElementsAre("*\rパーティーは全快した"));
    EXPECT_EQ(b.HP, 20);

    // Face 6 passes over M for its level of 34 and over N as purely divine. The demon flag takes
    // that protection from O.
    m.Level = 34;
    Meet("N").KindFlags = MonsterDivine;
    Meet("O").KindFlags = {MonsterDivine, MonsterDemon};
    EXPECT_THAT(pray(6), ElementsAre("*\rOは\n死んだ・・・"));
}

TEST_F(BattleSpells, AMonstersSpellPassesOverTheHiddenAndStopsWhenItIsKilled) {
    a.Status = StatusHidden;
    // A negative resistance just nullifies a status spell, but it sends damage back at the caster.
    b.Resist[ResMagic] = -1;
    Join("C");
    EXPECT_THAT(MonsterCasts(m, EffectFear, TargetGroup),
                ElementsAre("*\rBは\n呪文を無効化した", "*\rCは\n恐怖に犯された"));
    EXPECT_THAT(MonsterCasts(m, EffectCharm, TargetGroup), IsEmpty());
    // M dies of its own spell at B, the first target, so C is not reached. The kill is credited to
    // B, who reflected it.
    EXPECT_THAT(MonsterCasts(m, EffectDamage, TargetGroup),
                ElementsAre("*\rBは\n呪文を反射した！\rMは\n１０のダメージをうけた\rMは\n死んだ・・・"));
    EXPECT_EQ(b.Marks, 1);
}

TEST_F(BattleSpells, MonstersHealOnlySlotsThatHoldAMonster) {
    BattleMonster& n = Meet("N");
    m.Status = {StatusBlind, StatusSleep};
    EXPECT_THAT(MonsterCasts(n, EffectFullHeal, TargetParty),
                ElementsAre("*\rMは\n全快した", "*\rNは\n全快した"));
    // Full healing wakes a monster but leaves it blind, whereas the same spell also cures a
    // member's blindness.
    EXPECT_EQ(m.Status, StatusBlind);
    // With group 1 blank, N is the one monster left to choose, and the empty slots must not draw
    // the heal.
    battle.Group(1) = {};
    EXPECT_THAT(MonsterCasts(n, EffectHeal, TargetAlly), ElementsAre("*\rNは\n１０ポイント回復した"));
}

} // namespace
} // namespace velmora
