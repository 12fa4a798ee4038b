// The home screen's patient cards: which patients are offered, and what a tapped card does.
#include <algorithm>
#include <set>

#include "ScreensWorld.h"
#include "game/frame/DataCenter.h"
#include "game/frame/UserData.h"
#include "game/screens/CharacterUI.h"
#include "game/treatment/SceneController.h"

namespace {

// Reads the offer back from the cards under the scene's card container, in child order, so the
// tests see what the home screen holds and not just what InitCharId returns.
class CardOfferTest : public ScreensWorld {
protected:
    // The pointers belong to the scene. ShowHomeUI replaces the cards, so fetch them again after
    // each call.
    std::vector<CharacterUI*> Cards() const {
        std::vector<CharacterUI*> cards;
        for (engine::Transform* child : scene()->_charUICont->children())
            cards.push_back(child->gameObject().GetComponent<CharacterUI>());
        return cards;
    }
    std::vector<int> OfferedIds() const {
        std::vector<int> ids;
        for (CharacterUI* card : Cards()) ids.push_back(card->_charId);
        return ids;
    }
};

TEST_F(CardOfferTest, BeforeTheFirstTreatmentTheHomeScreenOffersPatientsZeroAndOne) {
    Start();
    ReachHome();
    EXPECT_EQ(OfferedIds(), (std::vector<int>{0, 1}));
    scene()->ShowHomeUI();
    EXPECT_EQ(OfferedIds(), (std::vector<int>{0, 1})) << "the same fixed offer every time until a treatment starts";
}

TEST_F(CardOfferTest, LaterOffersAreTwoOrThreeDistinctPatientsNeverTheOneTreatedLast) {
    Start();
    // While the first-open flag is set the offer is the fixed pair, so it must be cleared before
    // any random offer can be seen.
    UserData::Instance()->SetIsFirstOpen(false);
    // -1 stands for nobody treated yet; 0 to 4 go through each of the five patients as the one to
    // leave out.
    for (int last = -1; last < 5; ++last) {
        UserData::Instance()->SetLastCharacterDone(last);
        std::set<size_t> sizes;
        std::set<int> seen;
        // The draws are random, so one offer proves little. Over 200 of them both sizes and each
        // allowed patient are expected to turn up, while the two asserts must hold in every draw.
        for (int draw = 0; draw < 200; ++draw) {
            std::vector<int> ids = scene()->InitCharId();
            sizes.insert(ids.size());
            std::set<int> distinct(ids.begin(), ids.end());
            ASSERT_EQ(distinct.size(), ids.size()) << "last " << last;
            ASSERT_EQ(distinct.count(last), 0u) << "last " << last;
            seen.insert(ids.begin(), ids.end());
        }
        EXPECT_EQ(sizes, (std::set<size_t>{2, 3})) << "last " << last;
        EXPECT_EQ(seen.size(), last == -1 ? 5u : 4u) << "every other patient comes up; last " << last;
    }
}

// However many patients the content lists: never one card twice nor the patient treated last, each
// other patient offered now and then, and with only two patients the one left.
TEST_F(CardOfferTest, OffersFollowTheSameRulesForAnyNumberOfPatients) {
    Start();
    UserData::Instance()->SetIsFirstOpen(false);
    // A reference to the live list, so resizing it changes what InitCharId draws from. The copy
    // below keeps the real five for restoring it.
    std::vector<const engine::Prefab*>& patients = DataCenter::Instance()->_listCharacters;
    const std::vector<const engine::Prefab*> five = patients;
    // Each row gives the number of patients, the last one treated and the offer sizes expected.
    // With {2, 0} only patient 1 is left, so the size is 1; with {3, 2} two are left, so it is 2.
    // In {7, 9} the last id is not in the list, so nobody is left out.
    const struct {
        size_t count;
        int last;
        std::set<size_t> sizes;
    } rows[] = {
        {2, -1, {2}}, {2, 0, {1}}, {2, 1, {1}}, {3, -1, {2, 3}}, {3, 2, {2}}, {4, 3, {2, 3}}, {7, 6, {2, 3}}, {7, 9, {2, 3}},
    };
    for (const auto& row : rows) {
        // Each row starts from the full five, since an earlier row may have cut the list to two.
        // The resize then drops the tail or, for seven, pads with the first prefab; ids are list
        // positions, so the repeated prefab still counts as separate patients.
        patients = five;
        patients.resize(row.count, five[0]);
        UserData::Instance()->SetLastCharacterDone(row.last);
        std::set<size_t> sizes;
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            std::vector<int> ids = scene()->InitCharId();
            sizes.insert(ids.size());
            ASSERT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << row.count << " patients, last " << row.last;
            seen.insert(ids.begin(), ids.end());
        }
        EXPECT_EQ(sizes, row.sizes) << row.count << " patients, last " << row.last;
        // The sign is tested first because -1 cast to size_t would be a huge number. For {7, 6}
        // this is true and 6 ids are expected; for {7, 9} it is false and all 7 are.
        bool lastListed = row.last >= 0 && static_cast<size_t>(row.last) < row.count;
        EXPECT_EQ(seen.size(), row.count - (lastListed ? 1 : 0)) << row.count << " patients, last " << row.last;
        EXPECT_EQ(seen.count(row.last), 0u);
        // The set is sorted, so checking its first and last ids bounds all the others to 0 up to
        // count - 1.
        EXPECT_GE(*seen.begin(), 0);
        EXPECT_LT(static_cast<size_t>(*seen.rbegin()), row.count);
    }
    patients = five;
}

TEST_F(CardOfferTest, AnIdMayNotBeOfferedTwiceNorWhenItWasTreatedLast) {
    Start();
    struct Case {
        std::vector<int> list;
        int id;
        int lastDone;
        bool refused;
    };
    // An id is refused when it is already in the list or equals the last one treated, even with an
    // empty list. In the final case the last patient, 4, is in the list, but id 0 matches neither,
    // so it is accepted.
    const Case cases[] = {
        {{}, 2, -1, false}, {{}, 2, 2, true},     {{0, 3}, 3, -1, true},
        {{0, 3}, 1, -1, false}, {{0, 3}, 1, 1, true}, {{4}, 0, 4, false},
    };
    for (const Case& c : cases) {
        UserData::Instance()->SetLastCharacterDone(c.lastDone);
        EXPECT_EQ(scene()->CheckDuplicateCharId(c.list, c.id), c.refused) << "id " << c.id << ", last " << c.lastDone;
    }
}

TEST_F(CardOfferTest, EveryHomeScreenBuildsFreshCardsWithTheirOwnFigureAndBubble) {
    Start();
    UserData::Instance()->SetIsFirstOpen(false);
    UserData::Instance()->SetLastCharacterDone(2);
    ReachHome();
    std::vector<CharacterUI*> before = Cards();
    scene()->ShowHomeUI();
    // Gives the bubbles time to finish popping out before their positions are compared.
    Seconds(0.6);
    std::vector<CharacterUI*> cards = Cards();
    ASSERT_GE(cards.size(), 2u);
    // Only addresses are compared. The old cards may already be destroyed and must not be
    // dereferenced.
    for (CharacterUI* old : before) EXPECT_EQ(std::count(cards.begin(), cards.end(), old), 0);
    // Indexed by patient id, so the order must match the patient list of the content.
    const char* figures[] = {"Blue", "Green", "Pink", "Orange", "Yellow"};
    for (CharacterUI* card : cards) {
        engine::Transform& t = card->transform();
        EXPECT_NE(t.Find(figures[card->_charId]), nullptr) << "card of patient " << card->_charId;
        // The bubble is drawn over the figure and has popped out to its place.
        EXPECT_EQ(t.GetChild(t.childCount() - 1), card->_toothPopup.get());
        engine::Vec3 at = card->_toothPopup->localPosition();
        engine::Vec3 place = card->_teethPopupPosArr[static_cast<size_t>(card->_charId)];
        EXPECT_NEAR(at.x, place.x, 0.01f);
        EXPECT_NEAR(at.y, place.y, 0.01f);
    }
}

TEST_F(CardOfferTest, ATappedCardPicksItsPatientAtOnceAndTheLoadingStartsThatTreatment) {
    Start();
    UserData::Instance()->SetIsFirstOpen(false);
    // Starts from a known patient, so that the tap's effect shows whenever the picked card is not
    // patient 0's.
    UserData::Instance()->SetCurrentCharIndex(0);
    ReachHome();
    std::vector<CharacterUI*> cards = Cards();
    ASSERT_FALSE(cards.empty());
    CharacterUI* picked = cards.back();
    Tap(*picked->gameObject().GetComponent<engine::Button>());
    EXPECT_EQ(UserData::Instance()->CurrentCharIndex(), picked->_charId);
    EXPECT_TRUE(Root("Loading")->activeSelf());
    // The tap only stores the choice and opens the loading screen; the treatment starts once
    // loading is over, which the 3.1 seconds below outlast.
    EXPECT_FALSE(scene()->_isPlaying);

    Seconds(3.1);
    EXPECT_FALSE(Root("Loading")->activeSelf());
    EXPECT_FALSE(Root("Home")->activeSelf());
    EXPECT_TRUE(scene()->_isPlaying);
    const char* figures[] = {"Blue", "Green", "Pink", "Orange", "Yellow"};
    // Exactly one figure may stand in the treatment, and its name ties it to the card that was
    // tapped.
    ASSERT_EQ(scene()->_characterParent->childCount(), 1);
    EXPECT_EQ(scene()->_characterParent->GetChild(0)->gameObject().name, figures[picked->_charId]);
}

}  // namespace
