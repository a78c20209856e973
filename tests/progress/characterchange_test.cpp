/*
 * Each of the ten looks is made the player's own in turn and 300 others are drawn, checking that
 * the own look stays out of the draw and that the renderer shows the material named after the look
 * picked.
 */
#include "progress/characterchange.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "progress/menu_new.h"

namespace lr {
namespace {

TEST(CharacterchangeTest, NeverLendsThePlayersOwnLook) {
    Engine engine(3);
    GameObject& changer = engine.createObject("LookChanger");
    // A null mesh will do here, because only the material's name is read back.
    changer.addComponent<MeshRenderer>(nullptr, std::make_shared<Material>());
    auto& looks = changer.addComponent<Characterchange>();
    EXPECT_EQ(Characterchange::Mee, &looks);
    for (int own = 1; own <= 10; ++own) {
        SCOPED_TRACE(own);
        Menu_New::myIndex = own;
        std::set<int> lent;
        for (int i = 0; i < 300; ++i) {
            looks.PickOtherLook();
            lent.insert(looks.look());
            EXPECT_EQ(changer.getComponent<MeshRenderer>()->drawMaterial()->name,
                      "Character" + std::to_string(looks.look()));
        }
        EXPECT_EQ(lent.count(own), 0u);
        // Nine draws for ten looks: at least eight others come up.
        EXPECT_GE(lent.size(), 8u);
        EXPECT_GE(*lent.begin(), 1);
        EXPECT_LE(*lent.rbegin(), 10);
    }
    // myIndex is static, so the 10 left by the last round would otherwise carry over into later
    // tests.
    Menu_New::myIndex = 1;
}

}  // namespace
}  // namespace lr
