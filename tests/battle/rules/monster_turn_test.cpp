/*
 * Runs whole monster turns and checks what each action code does to the party, the battle and the
 * monster itself. Act puts a code where the first die will find it, scripts the faces that the
 * action needs, runs the turn and returns its messages. What a turn changes stays for the next one
 * in the same test, and several tests rely on that, as when a party shrinks step by step. Two
 * large tables go through the damaging and the afflicting codes and tell victims apart by
 * position.
 */
#include "battle/rules/monster_turn.h"

#include "battle/rules/monster_actions.h"
#include "battle_test.h"

namespace velmora {
namespace {

class MonsterTurn : public BattleTest {
protected:
    /// The faces are those after the die that picks the action.
    std::vector<std::string> Act(int code, std::initializer_list<ScriptedDice::Face> faces = {}) {
        // A face of 20 finds index 20, so the code has to be stored in that entry to be acted out.
        m.Actions[20] = code;
        dice.Script({{20, 20}});
        dice.Script(faces);
        RunMonsterTurn(game, battle, m);
        return Told();
    }

    // Makes four: three in the front row and D alone behind. The hit points outlast the strongest
    // attack of the tables, 3000. It counts on A being the only member so far.
    void FormToughParty() {
        for (const char* name : {"B", "C", "D"}) {
            Join(name);
        }
        for (CharacterRecord& member : game.Members()) {
            member.HP = member.MaxHP = 9000;
        }
    }

    BattleMonster& m = Meet("M");
};

TEST_F(MonsterTurn, EvenAnIdleTurnEndsWithRegenerationAndAChanceToReappear) {
    m.HP = 9;
    m.Regen = 4;
    m.Initiative = 3;
    // Codes without an action; the turn tells nothing but still runs to its end.
    for (const int code : {0, -1, 61, 80}) {
        EXPECT_THAT(Act(code), IsEmpty());
    }
    // The first turn brings 9 to 13, past the maximum of 10, and the three after it add nothing
    // more.
    EXPECT_EQ(m.HP, 13);
    EXPECT_EQ(m.Initiative, 0);
    EXPECT_THAT(Act(MonActHide, {{1, 4}}), ElementsAre("Mは\n影に隠れた", "Mは\n\rあらわれた"));
}

TEST_F(MonsterTurn, HelpComesAsACopyOfTheHeaderWhileThereIsRoom) {
    battle.Group(1).Header.Name = "真の名";
    battle.Group(1).Header.HP = 7;
    const auto unanswered = ElementsAre("Mは\n助けを呼んだ\rしかし助けは来なかった・・・");
    EXPECT_THAT(Act(MonActCallHelp, {1}), unanswered);
    // Eight calls and the caller fill the nine slots of the group, so the same face of 2 brings
    // nobody the next time.
    for (int call = 0; call < 8; ++call) {
        EXPECT_THAT(Act(MonActCallHelp, {2}), ElementsAre("Mは\n助けを呼んだ\r仲間が１体あらわれた"));
    }
    EXPECT_THAT(Act(MonActCallHelp, {2}), unanswered);
    // The newcomer has the hit points of the changed header, yet goes by the name M.
    EXPECT_EQ(battle.Group(1).Slots[8].Name, "M");
    EXPECT_EQ(battle.Group(1).Slots[8].HP, 7);

    EXPECT_THAT(Act(MonActGreatEscape), ElementsAre("Mは\n大脱走の合図を出した\r"));
    EXPECT_THAT(battle.Monsters(), IsEmpty());
    // Monsters that flee are gone from the battle but do not count as kills.
    EXPECT_EQ(battle.BattleKills, 0);
}

TEST_F(MonsterTurn, EachDamagingAttackHasItsVictimsItsForceAndItsElement) {
    struct Case {
        int Code;
        int Element;
        std::array<Amount, 4> Damage;
    };
    const auto toAll = [](Amount damage) { return std::array{damage, damage, damage, damage}; };
    FormToughParty();
    m.HP = 7;
    m.Attacks = 5;
    dice.ThenAlways(Highest); // So one victim is the last, or the last of the front row.
    // Positions left out take no damage: {0, 0, 1500} strikes the third member, the last of the
    // front row, and {0, 0, 0, 14} strikes the fourth.
    for (const Case& c : {
             Case{37, 4, toAll(14)},       Case{38, 4, {0, 0, 0, 14}}, Case{39, 19, toAll(7)},
             Case{40, 5, toAll(11)},       Case{41, 9, {0, 0, 0, 5}},  Case{42, 6, {0, 0, 0, 5}},
             Case{43, 8, toAll(7)},        Case{44, 12, {0, 0, 0, 5}}, Case{48, 7, toAll(5)},
             Case{51, 1, {0, 0, 1500}},    Case{52, 1, {0, 0, 0, 50}}, Case{53, 1, {0, 0, 70}},
             Case{54, 2, {0, 0, 10}},      Case{55, 2, {10, 10, 10}},  Case{56, 14, toAll(1000)},
             Case{57, 7, {0, 0, 0, 1800}}, Case{64, 11, toAll(5)},     Case{65, 4, {0, 0, 0, 25}},
             Case{66, 12, toAll(25)},      Case{67, 1, toAll(25)},     Case{68, 13, toAll(10)},
             Case{69, 4, {0, 0, 0, 3000}}, Case{70, 4, {0, 0, 50}},    Case{71, 1, {25, 25, 25}},
             Case{79, 14, toAll(3000)},
         }) {
        // The second pass resists just the named element. If the attack used another one, the
        // damage would still come through.
        for (const int resistance : {0, 100}) {
            for (CharacterRecord& member : game.Members()) {
                // Far above the maximum, so that even an attack of 3000 kills nobody and the loss
                // can be read off.
                member.HP = 9000;
                member.MaxHP = 3000;
                member.Resist = {};
                member.Resist.at(c.Element) = resistance;
            }
            Act(c.Code);
            for (int position = 1; position <= 4; ++position) {
                EXPECT_EQ(9000 - game.Member(position).HP, resistance ? 0 : c.Damage.at(position - 1))
                    << "code " << c.Code << ", position " << position;
            }
        }
    }
}

TEST_F(MonsterTurn, EachAfflictingAttackHasItsVictimsAndItsStatus) {
    struct Case {
        int Code;
        StatusFlag Status;
        bool OnAll = false;
    };
    FormToughParty();
    dice.ThenAlways(Highest);
    for (const Case c :
         {Case{21, StatusSleep}, Case{22, StatusParalyzed}, Case{23, StatusPoisoned},
          Case{31, StatusCharmed, true}, Case{32, StatusSick}, Case{35, StatusSleep, true},
          Case{39, StatusFrozen, true}, Case{41, StatusShocked}, Case{43, StatusFrozen, true},
          Case{46, StatusConfused}, Case{60, StatusPoisoned, true}, Case{64, StatusAfraid, true},
          Case{66, StatusBlind, true}, Case{67, StatusAfraid, true}, Case{72, StatusCarrot},
          Case{73, StatusFly}, Case{74, StatusLost}, Case{50, StatusDead}}) {
        // Only these two are looked at: the fourth member is the single victim under the highest
        // dice, and A shows whether the attack spreads to all.
        a.Status = game.Member(4).Status = {};
        Act(c.Code);
        EXPECT_EQ(game.Member(4).Status, c.Status) << "code " << c.Code;
        EXPECT_EQ(a.Status.Has(c.Status), c.OnAll) << "code " << c.Code;
    }
    // Relies on the deadly code being last in the list, since the loop clears statuses but
    // restores no hit points.
    EXPECT_EQ(game.Member(4).HP, 0);
}

TEST_F(MonsterTurn, RagnarokTriesEachOfItsFiveStatusesOnACoinOfItsOwn) {
    constexpr std::array tried{StatusFrozen, StatusBlind, StatusShocked, StatusPoisoned, StatusCharmed};
    m.Actions[20] = MonActRagnarok;
    for (const StatusFlag status : tried) {
        a.Status = {};
        dice.Script({{20, 20}, {1, 100}});
        // The faces have to follow the order in which the attack tries its statuses. A coin of 1
        // goes on to the rolls for resisting and evading; a coin of 2 uses no further die.
        for (const StatusFlag each : tried) {
            each == status ? dice.Script({{1, 2}, {1, 100}, 10, 10}) : dice.Script({{2, 2}});
        }
        RunMonsterTurn(game, battle, m);
        EXPECT_EQ(a.Status, status);
    }
}

TEST_F(MonsterTurn, TheAsuraCutBeheadsTheSlowAndLeavesTheirHitPoints) {
    a.Resist[ResFear] = 100;
    // A 4 of 10 escapes the cut, while the 3 below does not.
    Act(MonActAsuraCut, {1, 1, {4, 10}});
    EXPECT_TRUE(a.Status.IsEmpty());
    EXPECT_THAT(Act(MonActAsuraCut, {1, 1, {3, 10}, 1, 10, 10}).back(),
                testing::EndsWith("Aは\nくびをはねられた！"));
    EXPECT_EQ(a.Status, StatusDead);
    // Death is told by the status alone here; the hit points are left as they were.
    EXPECT_EQ(a.HP, 10);
}

TEST_F(MonsterTurn, TheSpecialComboCancelsItsVictimsDefencesAndAllShields) {
    CharacterRecord& b = Join("B");
    game.PartyEffects = PartyEffectProtect;
    a.Status = b.Status = {StatusCritGuard, StatusDrainGuard};
    a.CurrentAC = b.CurrentAC = -20;
    // Both sides get shields, because the attack takes away its own side's too.
    battle.PartyShields = battle.MonsterShields = {.ShieldMagic = 1, .ShieldBreath = 2};
    EXPECT_THAT(Act(MonActSpecialCombo, {1, 1}).back(), testing::MatchesRegex("M.*打ち消された"));
    EXPECT_TRUE(a.Status.IsEmpty() && b.Status.Has(StatusCritGuard));
    // A's class is worked out anew: 7 is better than the plain 10 because the party's protection
    // still holds. B was not the victim and keeps its -20.
    EXPECT_THAT((std::array{a.CurrentAC, b.CurrentAC}), ElementsAre(7, -20));
    for (const Shields& shields : {battle.PartyShields, battle.MonsterShields}) {
        EXPECT_EQ(shields.ShieldMagic + shields.ShieldBreath, 0);
    }
}

TEST_F(MonsterTurn, AStatusIsResistedOrEvadedInSilence) {
    a.Resist[ResSleep] = 50;
    // A 49 is below the resistance of 50 and stops the spell, a 50 does not. After that two more
    // dice can each evade with a 9, and only 10 and 10 let the sleep through.
    EXPECT_THAT(Act(MonActNightmare, {49}), IsEmpty());
    EXPECT_THAT(Act(MonActNightmare, {50, {9, 25}, 10}), IsEmpty());
    EXPECT_THAT(Act(MonActNightmare, {50, 10, 9}), IsEmpty());
    EXPECT_THAT(Act(MonActNightmare, {50, 10, 10}), ElementsAre("Mは\n悪夢へと誘った\r\rAは\n眠らされた"));
    // The lullaby, unlike the nightmare, reports that nothing happened.
    EXPECT_THAT(Act(MonActLullaby, {1}), ElementsAre("Mは\n子守唄を歌った\rしかし何もおこらなかった"));
}

TEST_F(MonsterTurn, AMonsterKilledByItsOwnReflectedAttackIsPaidOnce) {
    FormToughParty();
    m.HP = 5;
    // Two reflect, but the first one already kills the monster.
    a.Resist[ResEarth] = game.Member(2).Resist[ResEarth] = -1;
    game.Member(3).Resist[ResEarth] = 101;
    game.Member(4).HP = 5;
    const std::string quake = "Mは\n大地震を起こした\r\r";
    // The quake deals 5, which is just what the monster has left. A's reflection kills it, so B's
    // only gets its line, and the attack still runs on to C, who absorbs it, and D, who dies.
    EXPECT_THAT(
        Act(MonActEarthquake, {1}),
        ElementsAre(quake + "Aは攻撃を反射した！！\rMに　５のダメージ\rMは\n死んだ・・・",
                    quake + "Bは攻撃を反射した！！", quake + "Cは攻撃を吸収した！\rCは\n５ポイント回復した",
                    quake + "Dに　５のダメージ", "Dは\n死んだ・・・"));
    EXPECT_EQ(battle.BattleExp, 100);
}

TEST_F(MonsterTurn, RammingHurtsBothAndOtherBlowsNeverKill) {
    // Both lose 4 and have 6 left, which the steps below build on.
    EXPECT_THAT(Act(MonActBodyBlow, {1, {4, 10}}), ElementsAre("Mは\n体当たりしてきた\rAに　４のダメージ"));
    // Eight points against A's remaining 6, and A still lives.
    EXPECT_THAT(Act(MonActGreatCut, {1, 1}), ElementsAre("Mは\n大切断を繰り出した\r\rAに　８のダメージ"));
    EXPECT_THAT(Act(MonActTornado, {1, {9, 18}}), ElementsAre("Mは\nトルネードを起こした\rAは\n抵抗した"));
    EXPECT_THAT(Act(MonActNearDeathAll, {10, 1}),
                ElementsAre(testing::EndsWith("\rAは\n\r瀕死状態におちいった")));
    Act(MonActBodhisattvaPalm, {1, 1});
    EXPECT_EQ(a.HP, 1);
    // The damage is what the monster has left after the ramming, 10 - 4 = 6. Its own death is paid
    // for like any other kill.
    EXPECT_THAT(Act(MonActSelfDestruct, {1}),
                ElementsAre("Mは\n自爆した\rAに　６のダメージ", "Aは\n死んだ・・・", "Mは\n死んだ・・・"));
    EXPECT_EQ(battle.BattleExp, 100);
}

TEST_F(MonsterTurn, ASmileDrainsOnlyItsOwnSexAndFloatingStopsAQuakeUntilAJihad) {
    a.Level = 5;
    a.Status = StatusDrainGuard;
    m.Attacks = 2;
    dice.ThenAlways(0);
    // The same member is immune to one of the two attacks and drained by the other, by one level
    // for each of the monster's 2 attacks. The guard does not prevent it.
    EXPECT_THAT(Act(MonActSmile), ElementsAre(testing::EndsWith("しかし何もおこらなかった")));
    EXPECT_THAT(Act(MonActSmirk), ElementsAre(testing::EndsWith("\rAは\nレベルを２下げられた！")));
    EXPECT_EQ(a.Level, 3);

    game.PartyEffects = PartyEffectLevitate;
    battle.PartyShields.ShieldBreath = 2;
    // Levitation stops the quake for the whole party; the jihad then ends the effect together with
    // the shields.
    EXPECT_THAT(Act(MonActEarthquake), ElementsAre("Mは\n大地震を起こした\rパーティーは空中に浮かんでいる"));
    EXPECT_EQ(Act(MonActJihad).back(), "Mパーティーの防御は全て打ち消された");
    EXPECT_TRUE(game.PartyEffects.IsEmpty());
    EXPECT_EQ(battle.PartyShields.ShieldBreath, 0);
}

TEST_F(MonsterTurn, AMemberWhoIsThrownOutOrBanishedTakesItsOwnCommandAlong) {
    FormToughParty();
    CharacterRecord& b = game.Member(2);
    CharacterRecord& c = game.Member(3);
    game.PartyX = 12;
    a.Status = StatusSleep; // The first throw sends it to the rear, while its command stays in the first row.
    b.Status = StatusHidden;
    EXPECT_THAT(Act(MonActWheelThrow, {2}), ElementsAre("Mは\n大車輪投げを繰り出した\rBは\r投げ飛ばされた"));
    // The one thrown out is put into a party of its own on the same floor, at the place where the
    // party stood.
    EXPECT_THAT((std::array{b.PartyId, b.Location, b.LocationX}), ElementsAre(2, 1, 12));
    EXPECT_TRUE(b.Status.IsEmpty());

    // With A at the rear and B gone, the first pick is C.
    EXPECT_THAT(Act(MonActOtherDimension, {1, 10, 1}),
                ElementsAre(testing::EndsWith("Cは\r次元の彼方に消え去った")));
    EXPECT_EQ(c.Status, StatusDead);
    EXPECT_EQ(c.Location, LocationFree);
    // The rows of B and C are gone, although the marching order no longer matches the table.
    // Removing rows by position would have taken the wrong ones.
    EXPECT_THAT(battle.BattleCommandTable, ElementsAre(testing::Field(&CommandRow::CmdMember, 1),
                                                       testing::Field(&CommandRow::CmdMember, 4)));

    // This takes D; the turn after it does nothing, because the last member cannot be thrown out.
    Act(MonActWheelThrow, {1});
    EXPECT_THAT(Act(MonActWheelThrow), IsEmpty());
    EXPECT_THAT(game.PartyMembers, ElementsAre(1));
}

TEST_F(MonsterTurn, WornGearIsBrokenAndOnlyUnwornGearIsStolen) {
    DefineItem(game, 1, "鎧").AcModifier = -4;
    Carry(game, a, 1, BodyArmor);
    // A second, unworn copy of the same armour, so that the thief and the breaker each have one to
    // take.
    Carry(game, a, 1);
    // No weapon is worn, so the turn passes without a word.
    EXPECT_THAT(Act(MonActBreakWeapon, {1}), IsEmpty());
    EXPECT_THAT(Act(MonActStealAndFlee, {1, {1, 12}, 3, 2}),
                ElementsAre("Mは\n\rAからアイテムを盗み\nそして逃げ出した\n"));
    // The monster is gone after the theft, but Act runs its next turn directly all the same.
    EXPECT_FALSE(m.IsPresent());
    EXPECT_THAT(Act(MonActBreakArmor, {1}), ElementsAre("Mの攻撃！！\rAの\n鎧は破壊された"));
    EXPECT_THAT(a.Items, testing::Each(0));
    // The armour's -4 went with it.
    EXPECT_EQ(a.CurrentAC, 10);
}

} // namespace
} // namespace velmora
