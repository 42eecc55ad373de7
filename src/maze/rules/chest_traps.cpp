/*
 * Springs a chest trap by finding the table row for its effect and playing it. The row supplies
 * the messages, the choice of victims and the functions to run, either on each victim or once for
 * the party. The opening boxes come first, then the effects, then the closing box. What the
 * effects do to a member is left to the functions of trap_effects.
 */
#include "maze/rules/chest_traps.h"

#include <algorithm>

#include "core/rules/party.h"
#include "maze/rules/trap_effects.h"

namespace velmora {
namespace {

using namespace trap_effects;

/// Each is a box of its own; the unused ones are null.
using Boxes = std::array<const char*, 4>;

// AnyTarget can come up empty, and AllLiving passes over members with a status in StatusGoneMask.
// Everyone includes those too.
enum class Victims { Handler, AnyMember, AnyTarget, Everyone, AllLiving };
using enum Victims;

// Most rows fill the fields by position, so their order matters. Strikes has no meaning without
// OnVictim, and a null function or text is skipped.
struct TrapRule {
    TrapEffect Effect;
    Boxes Opening{};
    Victims Strikes = Handler;
    void (*OnVictim)(Game&, CharacterRecord&) = nullptr;
    void (*OnParty)(Game&, const Maze&) = nullptr;
    const char* Closing = nullptr;
};

// Adjacent literals join into one, so only a comma starts a new box. These lines make four boxes,
// which fills the array.
constexpr Boxes Gibberish{
    "蟄ﾜｾ}ﾀﾅ;ﾏ髯^ﾀ+ｭｻﾊ#￥ﾅﾎﾊ<#ﾀ>ﾔ\r"
    "ｯ||^ﾀ>^ｾﾀｯｻ<ﾗ繝￥ﾜ;ﾔ>譁<qﾝﾏ^>|ｷ髯ﾏ<",
    "xﾅ>ﾀ{ｭ@q;#v\r"
    "蟄%^%髯譁ﾎﾝZvﾎﾊ>譁\r"
    "=@怜J$繝_ﾅﾔ+￥ｦW怜ﾜ@￥ｻ~ﾅW<>蟄怜Z喧_@^%ﾅﾊ繧",
    "&Z~ﾅﾀJZ譁}>q$繝x悟~喧ｶ%喧ｦ{ﾔ@\r"
    "ﾀｭv繝ﾗkﾎｾ\r"
    "ｾ@ﾊｦ$ｾ<繧ﾗ#<繧x￥喧q悟ｯﾜﾊﾝﾜｯ~ｯｱ@^",
    "意味不明！！",
};

constexpr Boxes FakeError{
    "あぷりけーしょん　えらー",
    "もぢゅーる　「こるゔぇなーず」の一般保護違反です\r"
    "このパーティーからの応答がありません\r"
    "どうしますか？\r\r"
    "【あきらめる】　【なげだす】",
};

// Rows are found by Effect, not by position. TrapFakeError has no function at all: it only shows
// its boxes, and the chest code acts on the effect afterwards.
constexpr auto TrapRules = std::to_array<TrapRule>({
    {TrapFist, {"ゲンコツが飛んできた！"}, Handler, Punch},
    {TrapPoisonNeedle, {"げっ！ 毒針が飛んできた"}, Handler, Sting},
    {TrapDarkness, {"暗闇が襲ってきたっ"}, Handler, Paralyze},
    {TrapHeaviness, {"うぐぅ、体が重い・・・"}, AllLiving, WeighDown},
    {TrapBadLuck, {"運が悪いねぇ～"}, AnyTarget, SpoilLuck},
    {TrapTragedy, {"悲劇が襲ってきたっ"}, AnyTarget, DrainSpellPoints},
    {TrapGibberish, Gibberish, AnyTarget, AddYears},
    {.Effect = TrapTeleporter, .OnParty = Teleport, .Closing = "おおっと　テレポーター"},
    {TrapBiohazard, {"バイオハザードだ！"}, Everyone, Infect},
    {TrapBlast, {"ダルニフォルトが炸裂した！"}, AllLiving, Blast},
    {TrapRequiem, {"鎮魂歌が聞こえてきた・・・"}, Handler, SingToDeath},
    {TrapJudgeChaotic, {"混沌たる者共に審判を！"}, AllLiving, JudgeChaotic},
    {TrapJudgeLawful, {"秩序たる者共に天罰を！"}, AllLiving, JudgeLawful},
    {TrapBreakWeapon, {"ブレイクウェポン！！"}, AnyTarget, BreakWeapon},
    {TrapJudgeNeutral, {"心無き者共に怒りを！"}, AllLiving, JudgeNeutral},
    {TrapVampireEye, {"バンパイアの瞳がこちらを睨んだ！"}, AnyMember, DrainLevel},
    {TrapMedusa, {"メドゥサに睨まれた！！"}, AnyTarget, Petrify},
    {TrapRabbit, {"ウサギが飛び出した！！"}, AnyTarget, Behead},
    {TrapErasure, {"汝に －Ａｓｈ　Ｏｆ　Ｍｏｒｎｉｎｇ－　を！！"}, AnyMember, Erase},
    {TrapHell, {"地獄へ堕ちろ！"}, Everyone, Damn},
    {TrapHealingLight, {"癒しの光に包まれた"}, AnyTarget, Heal},
    {TrapMemoryLoss, {"記憶の壊れる音がした・・・"}, AnyMember, ForgetSpell},
    {TrapStrangeMonster, {"箱から奇妙なモンスターが飛び出した"}, AnyMember, BreakOffHand},
    {TrapFaith, {"あなたは神を信じますか？"}, AnyMember, Preach},
    {TrapBlessing, {"汝に神の祝福あれ！！"}, AnyMember, MakeAngel},
    {TrapDevilBeam, {"で・び・る・びぃぃぃいぃいぃぃぃむ！！"}, AllLiving, Scorch},
    {TrapMisfortune, {"不幸の足音が聞こえてきた・・・"}, AnyTarget, HurtByStepsWalked},
    {TrapSin, {"箱の中から罪があふれだした・・・"}, AllLiving, HurtByKills},
    {TrapWhirlwind, {"空気の渦に引き込まれた！"}, AnyMember, WhirlAway},
    {.Effect = TrapNurse,
     .Opening = {"白衣の天使が飛び出した！"},
     .Strikes = Everyone,
     .OnVictim = CureSickness,
     .Closing = "パーティーは治療された"},
    {.Effect = TrapThieves,
     .Opening = {"野郎ども！！仕事だぜぇ！", "どこからともなく\rなぞの盗賊軍団が現れた！"},
     .OnParty = StealItems},
    {TrapTortoise, {"あっとと、のろいのカメ！"}, AnyMember, SlowDown},
    {TrapFinalNude, {"ふぁ・い・な・る\rぬぅぅぅぅっぅぅうううううぅぅううど！！"}, Everyone, Seduce},
    {.Effect = TrapFutility,
     .Opening = {"無駄無駄無駄無駄無駄\r無駄無駄無駄無駄無駄無駄無駄無駄ァァ！"},
     .Strikes = Everyone,
     .OnVictim = ForfeitExp,
     .Closing = "パーティーの経験値が失われた"},
    {TrapFakeError, FakeError},
    {TrapBlackClad, {"黒装束の男が箱から飛び出した！"}, AnyMember, StealGold},
    {TrapHeartRip, {"おっと、ハートリップ"}, AnyMember, SetVitalityToDeaths},
    {TrapDeathRip, {"おっと、デスリップ"}, AnyMember, LowerMaxHPByDeaths},
});
// Catches an enumerator left without a row, but not two rows for the same effect. TrapEffectCount
// is taken from TrapDeathRip, so an enumerator added behind that one must take its place there.
static_assert(TrapRules.size() == TrapEffectCount);

// The references lead to the real records, so the effects change the party itself. The list is
// complete before the first victim is struck, and what happens to one victim doesn't alter who
// else is on it.
std::vector<std::reference_wrapper<CharacterRecord>> PickVictims(Game& game, Victims victims,
                                                                 CharacterRecord& handler) {
    auto members = game.Members();
    switch (victims) {
    case Handler: return {handler};
    case AnyMember: return {RandomMember(game)};
    case AnyTarget:
        // Without a suitable target the pointer is null and the trap strikes nobody, though its
        // messages still appear.
        if (CharacterRecord* target = RandomTargetMember(game)) {
            return {*target};
        }
        return {};
    case AllLiving:
        // Erases from the local list only; the party keeps its members.
        std::erase_if(members,
                      [](const CharacterRecord& member) { return member.Status.HasAny(StatusGoneMask); });
        break;
    case Everyone: break;
    }
    return members;
}

void ShowIfAny(Game& game, const char* box) {
    if (box) {
        game.Ui.ShowMessageBox(box);
    }
}

} // namespace

void SpringChestTrap(Game& game, const Maze& maze, TrapEffect effect, CharacterRecord& handler) {
    game.Ui.ShowMessageBox("罠に引っかかった！");
    const auto* rule = std::ranges::find(TrapRules, effect, &TrapRule::Effect);
    // An effect without a row shows a placeholder text and does nothing more, so the caller
    // carries on to the treasure.
    if (rule == TrapRules.end()) {
        game.Ui.ShowMessageBox("かいはつちゅー");
        return;
    }
    // Unused places are null: the fist fills one box and leaves three to be skipped.
    for (const char* box : rule->Opening) {
        ShowIfAny(game, box);
    }
    if (rule->OnVictim) {
        for (CharacterRecord& victim : PickVictims(game, rule->Strikes, handler)) {
            rule->OnVictim(game, victim);
        }
    }
    if (rule->OnParty) {
        rule->OnParty(game, maze);
    }
    // Comes after the effects, so the teleporter is announced once Teleport has run.
    ShowIfAny(game, rule->Closing);
}

} // namespace velmora
