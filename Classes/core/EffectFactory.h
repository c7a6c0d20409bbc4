/*
 * Maps each on-screen effect to an art file and a movement, so that screens need not know either
 * name. Most getters pass a fixed pair to a private helper that registers the file, creates the
 * armature and starts the movement. A few differ on purpose: some rely on files registered
 * earlier, some leave the movement to the screen, and two panel backdrops also reorder themselves
 * once they are in the scene. The getters share no state beyond the registered art, so their order
 * matters only for those that skip registration.
 */
#pragma once

#include <string_view>

#include "engine/anim/Armature.h"

/// Knows which file and movement each of the screens' effects uses. Every call yields a new armature, playing unless
/// the screen chooses the movement; the caller adds and places it.
class EffectFactory {
    using Armature = engine::Armature;
    using Loop = engine::Loop;

public:
    // The instance is a local static, made on the first call and kept until the program ends, so
    // callers must not delete the pointer.
    static EffectFactory* shareInstance();
    /// The factory keeps nothing, so there is nothing to release.
    static void releaseInstance() {}

    /// Registers the picture, sheet and description of that name in the effects folder.
    static void registerFiles(std::string_view name);
    /// Registers an effect's files and creates its armature without playing it.
    static Armature* load(std::string_view name);
    /// Moves the effect behind its siblings of the same depth as soon as it is in the scene.
    static Armature* underContent(Armature* backdrop);

    // Buttons, panels and sparkles that many screens share.
    Armature* getLoadingArmature() const { return play("UI_Panel_01", "ui_loading_01"); }
    // No loop mode is given here or in most getters below, so Loop::AsData applies and the
    // movement's own data decide whether it repeats.
    Armature* getYellowButtonIdleArmature() const { return play("UI_Panel_01", "ui_button_yellow_idle_01"); }
    Armature* getYellowButtonSelectArmature() const { return play("UI_Panel_01", "ui_button_yellow_select_01"); }
    // The movement name is a lookup key handed on unchanged, so it has to equal the name in the
    // art data, spelling included. The blue particle below uses the same spelling.
    Armature* getBlueButtonIdleArmature() const { return play("UI_Panel_01", "ui_button_bule_idle_01"); }
    Armature* getBlueButtonSelectArmature() const { return play("UI_Panel_01", "ui_button_bule_select_01"); }
    Armature* getRedButtonIdleArmature() const { return play("UI_Panel_01", "ui_button_red_idle_01"); }
    Armature* getRedButtonSelectArmature() const { return play("UI_Panel_01", "ui_button_red_select_01"); }
    Armature* getGreenButtonIdleArmature() const { return play("UI_Panel_01", "ui_button_green_idle_01"); }
    Armature* getGreenButtonSelectArmature() const { return play("UI_Panel_01", "ui_button_green_select_01"); }
    Armature* getPurpleButtonIdleArmature() const { return play("UI_Panel_01", "ui_button_purple_idle_01"); }
    Armature* getPurpleButtonSelectArmature() const { return play("UI_Panel_01", "ui_button_purple_select_01"); }
    Armature* getBuildingCircleArmature() const { return play("UI_Panel_01", "ui_building_circle_01"); }
    /// The drifting motes of a panel's backdrop. Once in its panel, the effect sinks under the panel's own widgets,
    /// so that the motes pass over the frame and never over a text.
    Armature* getBgArmature() const { return underContent(play("UI_Panel_01", "ui_table_common_01")); }
    Armature* getBuildingClickArmature() const { return play("UI_Panel_01", "ui_building_click_01"); }
    // The front and back lights are two separate armatures, so the caller can give each its own
    // depth and place other nodes between them.
    Armature* getWinFrontArmature() const { return play("UI_Panel_01", "ui_win_light_front_01"); }
    Armature* getWinBackArmature() const { return play("UI_Panel_01", "ui_win_light_back_01"); }
    // Both values override the movement's data: true repeats without end and false plays exactly
    // once, even if the data ask for a loop.
    Armature* getWinSmallArmature(bool loop) const {
        return play("UI_Panel_01", "ui_win_light_small_01", loop ? Loop::Forever : Loop::Once);
    }
    Armature* getFactoryClickArmature() const { return play("UI_Panel_01", "ui_factory_click_01"); }
    /// As the backdrop above, in gold.
    Armature* getSpecialBgArmature() const { return underContent(play("UI_Panel_01", "ui_table_common_02")); }
    Armature* getShopClickArmature() const { return play("UI_Panel_01", "ui_shop_click_01"); }
    /// One of three twinkles, at random.
    Armature* getShopStarArmature() const;
    // Unlike movements 01 and 02 of the same series, this one does not sink under its siblings; it
    // stays at the depth and position in the drawing order that the caller gives it.
    Armature* getViewBgArmature() const { return play("UI_Panel_01", "ui_table_common_03"); }
    Armature* getScanArmature() const { return play("UI_Panel_01", "ui_scan_01"); }
    Armature* getScanResultArmature() const { return play("UI_Panel_01", "ui_scan_02"); }
    // The selected look is movement 01 and the normal look 02, so the numbers do not follow a
    // normal-first order.
    Armature* getLoginSelectArmature() const { return play("UI_Panel_01", "ui_login_01"); }
    Armature* getLoginNormalArmature() const { return play("UI_Panel_01", "ui_login_02"); }
    Armature* getClickWarningArmature() const { return play("UI_Panel_01", "ui_click_warning_01"); }
    Armature* getStarryGate1Armature() const { return play("UI_Panel_01", "ui_StarryGate_01"); }
    Armature* getStarryGata2Armature() const { return play("UI_Panel_01", "ui_StarryGate_02"); }
    Armature* getParticleBlueArmature() const { return play("UI_Panel_01", "ui_particle_bule_01"); }
    Armature* getParticleYellowArmature() const { return play("UI_Panel_01", "ui_particle_yellow_01"); }
    Armature* getParticleGreenArmature() const { return play("UI_Panel_01", "ui_particle_green_01"); }
    Armature* getParticlePurpleArmature() const { return play("UI_Panel_01", "ui_particle_purple_01"); }
    Armature* getWhitePointArmature() const { return play("UI_Panel_01", "ui_whitepoint_01"); }
    Armature* getPlaceShowArmature() const { return play("UI_Panel_01", "ui_placeshow_01"); }
    // Does not register UI_Panel_01 itself. An effect from that file that goes through the
    // registering path, such as the selected look below, or a direct call of registerFiles has to
    // come first.
    Armature* getleftIdleArmature() const { return playRegistered("UI_Panel_01", "ui_placeshow_leftidle_01"); }
    Armature* getleftSelectArmature() const { return play("UI_Panel_01", "ui_placeshow_leftselete_02"); }
    Armature* getGetThingArmature() const { return play("UI_Panel_01", "ui_get_thing_01"); }
    Armature* getBuySmallArmature() const { return play("UI_Panel_01", "ui_buy_02"); }
    Armature* getLeftLightArmature() const { return play("UI_Panel_01", "ui_placeshow_leftlight_01"); }

    // The workshop and the inventory.
    Armature* getImproveArmature() const { return playByIndex("UI_SetRuby_01", 0); }
    // Movements of this file are picked by position: 0 improves and 1 removes a stone. Reordering
    // them in the art data would change what plays here, with no name to reveal the mismatch.
    Armature* getRemoveStoneArmature() const { return playByIndex("UI_SetRuby_01", 1); }
    Armature* getDestroyArmature() const { return playByIndex("UI_equipment_disassembly_01", 0); }
    Armature* getDestroyResultArmature() const { return playByIndex("UI_equipment_disassembly_01", 1); }
    // The composing movement is index 1 and the ready one index 0, the reverse of what the order
    // of these two getters suggests.
    Armature* getComposeArmature() const { return playByIndex("UI_Spar_fusion_01", 1); }
    Armature* getComposeRedayArmature() const { return playByIndex("UI_Spar_fusion_01", 0); }
    Armature* getItemGetArmature() const { return play("UI_Item_Chest_01", "wupinlan_baoxiang_1"); }
    Armature* getItemShowArmature() const { return play("UI_Item_Chest_01", "wupinlan_baoxiang_2"); }
    Armature* getXiLianArmature() const { return play("UI_Baptize_01", "xilian_1"); }

    // Star-gate exploration. A quality without a colour of its own plays nothing. The exploration screen registers
    // these files a moment after it opens; a draw answered before that registers them here.
    Armature* getStarryBigBgArmature() const { return play("UI_Stargate_01", "kaiqishici"); }
    // This getter and the two below make separate layers of one item from the same file. Pass the
    // same quality to each so that their colours agree: quality 3 plays lanse2 here and lanse1 in
    // the upper layer.
    Armature* getStarryItemBgArmature(int quality) const;
    Armature* getStarryItemUpArmature(int quality) const;
    Armature* getStarryItemParticle(int quality) const;
    // Takes no quality: the same movement serves every item.
    Armature* getStarryItemDownArmature() const { return play("UI_Stargate_01", "xialuoxiantiao"); }
    Armature* getGate1BgArmature() const { return play("UI_Caverns_Fortune_01", "shikongzhixue_01"); }
    Armature* getGate2BgArmature() const { return play("UI_Caverns_Fortune_01", "mingyunzhilun_01"); }
    Armature* getOpenBtnArmature() const { return play("UI_Caverns_Fortune_01", "yaoshisaoguang_01"); }
    // This and the English variant are two movements of one file. Nothing here looks at the
    // language, so the caller has to choose between them.
    Armature* getTenEventArmatrue() const { return play("UI_Ten_even_1", "shiliankai_1"); }
    Armature* getTenEventEnglishArmature() const { return play("UI_Ten_even_1", "shiliankai_2"); }
    // The colours of the ten-draw effect have a getter each instead of a quality argument, so the
    // caller translates a quality into a colour.
    Armature* getTenYellowArmature() const { return play("UI_Ten_even_1", "shiliankaihuangse_1"); }
    Armature* getTenBlueArmature() const { return play("UI_Ten_even_1", "shiliankailanse_1"); }
    Armature* getTenGreenArmature() const { return play("UI_Ten_even_1", "shiliankailvse_1"); }
    Armature* getTenPurpleArmature() const { return play("UI_Ten_even_1", "shiliankaizise_1"); }

    // Rewards, reminders and the other screens.
    Armature* getResearchClickArmature() const { return play("UI_Reputation_01", "ui_reputation_03"); }
    Armature* getMainBuyArmature() const { return play("UI_Buy_02", "buy_02"); }
    Armature* getReputationIdleArmature() const { return play("UI_Reputation_01", "ui_reputation_01"); }
    // Forever is explicit, so the selected look keeps repeating whatever its data say, while the
    // idle look above follows its data.
    Armature* getReputationSelectedArmature() const {
        return play("UI_Reputation_01", "ui_reputation_02", Loop::Forever);
    }
    Armature* getStarrySuccessArmature() const { return play("UI_MechaPanel_02", "ui_yunsong_01"); }
    Armature* getStarryFailedArmature() const { return play("UI_MechaPanel_02", "ui_yunsong_02"); }
    Armature* getCreditButtonArmature() const { return play("UI_Credit_01", "credit"); }
    Armature* getCreditCommanderArmature() const { return play("UI_Credit_01", "credit_yanjing"); }
    Armature* getAchievementArmature() const { return play("UI_Panel_04", "chengjiukuang"); }
    Armature* getGetRewardArmature() const { return play("UI_Receive_rewards_01", "lingjiangli_01"); }
    Armature* getCommentBoxArmature() const { return play("UI_Credit_01", "pingjia_01"); }
    Armature* getCommentIconArmature() const { return play("UI_Credit_01", "pingjia_02"); }
    Armature* getCommentButtonArmature() const { return play("UI_Credit_01", "pingjia_03"); }
    // Comes back without a movement started; the screen has to play one. The file is shared with
    // the credit and comment getters above, which start theirs by name.
    Armature* getCommentSelectArmature() const { return load("UI_Credit_01"); }
    // This getter and the next make identical calls and return separate, unplayed armatures. What
    // sets them apart is the movement that the screen then starts on each.
    Armature* getResearchArmature() const { return load("UI_Research_Center_01"); }
    Armature* getResearchUpdateArmature() const { return load("UI_Research_Center_01"); }
    Armature* getAttackedTipArmature() const { return play("UI_tip_01", "tip_01"); }
    Armature* getLadderSearchArmature() const { return play("UI_Ladder_match_01", "tianti_pipei"); }
    // The back layer is movement 02 and the layer above is 01. They are separate armatures, so the
    // caller adds both and orders them.
    Armature* getCommanderUpgradeBack() const { return play("UI_Successfully_page_01", "shenglijiemian_02"); }
    Armature* getCommanderUpgradeAbove() const { return play("UI_Successfully_page_01", "shenglijiemian_01"); }
    Armature* getMailTipsArmature() const { return play("UI_Remind_01", "tixing_01"); }
    Armature* getStarryDestoryArmature() const { return play("UI_Starry_Destroy_01", "guankacuihui_01"); }
    Armature* getTechUpgradeArmature() const { return play("UI_Research_Center_01", "juntuankeji"); }
    // The idle prompt is movement 02 and the enabled one 01; swapping the numbers would exchange
    // the two states on screen.
    Armature* getInterfacePromptIdleArmature() const {
        return play("UI_Interface_Prompts_01", "zhujiemiantubiaoxiaoguo_02");
    }
    Armature* getInterfacePromptEnableArmature() const {
        return play("UI_Interface_Prompts_01", "zhujiemiantubiaoxiaoguo_01");
    }
    Armature* getPVEBackgroundArmature() const { return play("UI_Scene_Starry_01", "xingtujiemian_01"); }
    // Relies on UI_Scene_Starry_01 being registered already. The background getter above registers
    // it, so ask for the background first or call registerFiles with that name.
    Armature* getPVETreasureArmature() const { return playRegistered("UI_Scene_Starry_01", "xingtubaoxiang_01"); }
    Armature* getDailyTaskRewArmature() const { return play("UI_Day_Tasks_01", "meirirenwu_1"); }

private:
    // Registers the files on each call before creating the armature, so a getter built on it works
    // whichever effect is asked for first.
    static Armature* play(std::string_view name, std::string_view movement, Loop loop = Loop::AsData);
    // The index counts movements within the armature's data, and the loop mode cannot be chosen
    // here. Prefer the version by name where the movement has a known one, since a name survives
    // reordering.
    static Armature* playByIndex(std::string_view name, int index);
    /// For files that the screen, or another effect on it, has registered.
    static Armature* playRegistered(std::string_view name, std::string_view movement);
};
