// The services settings file: values read, and every bad value named with the defaults kept.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/services/ServiceSettings.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

using tr::test::SourceAssets;
using tr::test::TempFolder;

// Checks the services settings through both ways in: Load, which reads the file from an asset
// folder and reports to the log, and Parse, which takes text and hands its problems back in a
// list. Both return a settings object even for bad input, so the tests look at the report and at
// the values that remain.
TEST(ServiceSettingsFile, TheShippedFileIsCompleteAndClean) {
  LogCapture log;
  Resources resources(SourceAssets());
  ServiceSettings s = ServiceSettings::Load(resources);
  // The message is only evaluated on failure, when there is a first entry to show.
  EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
  for (const std::string* v : {&s.appId, &s.bannerUnitId, &s.interstitialUnitId, &s.rewardedVideoUnitId})
    EXPECT_FALSE(v->empty());
  for (const std::string* url : {&s.moreGamesUrl, &s.privacyUrl, &s.storePageUrl, &s.ratePrompt.rateUrl})
    EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
}

TEST(ServiceSettingsFile, BadValuesAreNamedAndKeepTheirDefaults) {
  struct Case {
    std::string text, problem;
  };
  // Each text holds a single fault, so exactly one problem is expected; a second one would mean
  // that a fault is reported twice or spills over.
  for (const Case& c : {Case{"{not json", "not valid JSON"}, Case{"[1]", "expected a JSON object"},
                        Case{R"({"ads": 3})", "\"ads\" must be an object"},
                        Case{R"({"ads": {"appId": 7}})", "\"ads.appId\" must be a string"},
                        Case{R"({"ratePrompt": {"minEvents": 0}})", "\"ratePrompt.minEvents\" must be a whole number"},
                        Case{R"({"simulatedAds": {"fillDelaySeconds": -1}})", "\"simulatedAds.fillDelaySeconds\""},
                        Case{R"({"links": {"store": "https://x"}})", "unknown key \"links.store\""}}) {
    std::vector<std::string> problems;
    ServiceSettings s = ServiceSettings::Parse(c.text, problems);
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_EQ(s.appId, "");
    // Compared with a fresh object, so a changed default needs no edit here.
    EXPECT_EQ(s.ratePrompt.minEvents, ServiceSettings{}.ratePrompt.minEvents);
    EXPECT_EQ(s.simulatedAds.fillDelaySeconds, ServiceSettings{}.simulatedAds.fillDelaySeconds);
  }
}

TEST(ServiceSettingsFile, AMalformedFileIsReportedByNameAndLeftAlone) {
  TempFolder assets;
  // Cut off inside the nested object, so no value can be taken from it.
  const std::string text = "{\"ads\": {\"appId\": ";
  assets.Write("config/services.json", text);
  LogCapture log;
  Resources resources(assets.path());
  ServiceSettings s = ServiceSettings::Load(resources);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "config/services.json: not valid JSON"));
  EXPECT_EQ(s.appId, "");
  EXPECT_EQ(*resources.ReadFile("config/services.json"), text);
}

}  // namespace
}  // namespace tr::game::testing
