// The demo's quarvexConf follows the store's display and profile keys; its
// defaults are written only where a key is unset.

#include <gtest/gtest.h>

#include "common/params.h"
#include "common/testing/test_env.h"
#include "tools/demo/display_settings.h"

TEST(DisplaySettings, DefaultsOnlyWhereUnsetThenReadBack) {
  TestEnv env;
  Params params;
  params.putBool("qx_ui_top", false);
  params.put("qx_following_profile", "2");
  params.put("qx_accel_profile", "7");  // out of range: read as 1, left as it is
  write_display_defaults(params);
  EXPECT_EQ(params.get("qx_ui_top"), "0");
  EXPECT_EQ(params.get("qx_ui_side"), "1");
  EXPECT_EQ(params.get("qx_ui_rainbow"), "0");
  EXPECT_EQ(params.get("qx_following_profile"), "2");
  EXPECT_EQ(params.get("qx_accel_profile"), "7");

  params.putBool("qx_mapd", false);
  FeedOptions opt;
  read_display_settings(params, &opt);
  EXPECT_FALSE(opt.clock_bar);
  EXPECT_TRUE(opt.side_panel);
  EXPECT_FALSE(opt.road_name);
  EXPECT_FALSE(opt.rainbow);
  EXPECT_TRUE(opt.following_ctrl && opt.accel_ctrl);
  EXPECT_EQ(opt.following_profile, 2);
  EXPECT_EQ(opt.accel_profile, 1);

  // And quarvexConf says so.
  DemoDrive d;
  d.advance_to(30);
  MessageBuilder msg;
  ASSERT_TRUE(build_message("quarvexConf", d, opt, FeedClock{}, &msg));
  auto q = msg.getRoot<tavlo::Event>().asReader().getQuarvexConf();
  EXPECT_FALSE(q.getQxUiTop());
  EXPECT_TRUE(q.getQxUiSide());
  EXPECT_FALSE(q.getQxMapd());
  EXPECT_EQ(q.getQxFollowingProfile(), 2);
  EXPECT_TRUE(q.getQxFollowingProfileCtrl());
}
