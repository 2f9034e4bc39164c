/*
 * Turns a JSON settings file into a complete ServiceSettings, whatever the file holds. Load reads
 * the text, hands it to Parse and logs each problem that Parse collected. Parse starts from a
 * default-built object and lets a Reader overwrite single members, so a wrong value costs only its
 * own member and a wrong section only that section. Callers get no failure signal, only the log
 * lines.
 */
#include "game/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tr::game {

using json = nlohmann::json;

namespace {

// Checks and copies single values, adding a message to the caller's list for what it rejects. The
// value methods leave `out` untouched when the section is null, the key is missing or the check
// fails, which is how the defaults survive.
struct Reader {
  std::vector<std::string>& problems;

  // Null covers both an absent section and one of the wrong type, but only the second is reported.
  // The result points into `root`, which must outlive it.
  const json* Section(const json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) {
      problems.push_back(std::string("\"") + name + "\" must be an object; its defaults are used");
      return nullptr;
    }
    return &*it;
  }
  // `where` is the prefix used in the message: a stray key foo in the ads section is reported as
  // "ads.foo". The known keys beside it are still read.
  void Unknown(const json& section, const std::string& where, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : section.items()) {
      bool ok = false;
      for (const char* k : known) ok = ok || key == k;
      if (!ok) problems.push_back("unknown key \"" + where + key + "\" (ignored)");
    }
  }
  void String(const json* s, const std::string& where, const char* key, std::string& out) {
    if (!s || !s->contains(key)) return;
    // operator[] on a const json needs the key to exist, hence the contains test above.
    const json& v = (*s)[key];
    if (v.is_string()) out = v.get<std::string>();
    else problems.push_back("\"" + where + key + "\" must be a string; the default is used");
  }
  void Number(const json* s, const std::string& where, const char* key, double& out, double min) {
    if (!s || !s->contains(key)) return;
    const json& v = (*s)[key];
    // The minimum is inclusive and whole numbers count too: with a minimum of 0, both 0 and 2.5
    // pass and -1 keeps the default.
    if (v.is_number() && v.get<double>() >= min) out = v.get<double>();
    else problems.push_back("\"" + where + key + "\" must be a number of at least " + std::to_string(static_cast<int>(min)) + "; the default is used");
  }
  void Int(const json* s, const std::string& where, const char* key, int& out, int min) {
    if (!s || !s->contains(key)) return;
    const json& v = (*s)[key];
    // The range is checked as long long before narrowing to int. With a minimum of 1, both 1 and
    // 1000000 pass, while 0, 1000001 and 5.0 (not stored as an integer) keep the default.
    if (v.is_number_integer() && v.get<long long>() >= min && v.get<long long>() <= 1000000) out = v.get<int>();
    else problems.push_back("\"" + where + key + "\" must be a whole number from " + std::to_string(min) + " to 1000000; the default is used");
  }
};

}  // namespace

ServiceSettings ServiceSettings::Parse(std::string_view text, std::vector<std::string>& problems) {
  ServiceSettings s;
  // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    problems.push_back("not valid JSON; every default is used");
    return s;
  }
  // Valid JSON can still be an array or a plain number, and the Reader needs an object to look
  // keys up in.
  if (!root.is_object()) {
    problems.push_back("expected a JSON object; every default is used");
    return s;
  }
  Reader r{problems};
  r.Unknown(root, "", {"ads", "links", "ratePrompt", "simulatedAds"});
  if (const json* ads = r.Section(root, "ads")) {
    r.Unknown(*ads, "ads.", {"appId", "bannerUnitId", "interstitialUnitId", "rewardedVideoUnitId"});
    r.String(ads, "ads.", "appId", s.appId);
    r.String(ads, "ads.", "bannerUnitId", s.bannerUnitId);
    r.String(ads, "ads.", "interstitialUnitId", s.interstitialUnitId);
    r.String(ads, "ads.", "rewardedVideoUnitId", s.rewardedVideoUnitId);
  }
  if (const json* links = r.Section(root, "links")) {
    r.Unknown(*links, "links.", {"moreGames", "privacy", "storePage"});
    r.String(links, "links.", "moreGames", s.moreGamesUrl);
    r.String(links, "links.", "privacy", s.privacyUrl);
    r.String(links, "links.", "storePage", s.storePageUrl);
  }
  if (const json* rp = r.Section(root, "ratePrompt")) {
    r.Unknown(*rp, "ratePrompt.", {"minEvents", "minLaunches", "remindAfterEvents", "rateUrl"});
    r.Int(rp, "ratePrompt.", "minEvents", s.ratePrompt.minEvents, 1);
    // A minimum of 0 is allowed here and switches the launch condition off, since no count of
    // launches is below it; the two event counts start at 1.
    r.Int(rp, "ratePrompt.", "minLaunches", s.ratePrompt.minLaunches, 0);
    r.Int(rp, "ratePrompt.", "remindAfterEvents", s.ratePrompt.remindAfterEvents, 1);
    r.String(rp, "ratePrompt.", "rateUrl", s.ratePrompt.rateUrl);
  }
  if (const json* sim = r.Section(root, "simulatedAds")) {
    const char* w = "simulatedAds.";
    r.Unknown(*sim, w,
              {"fillDelaySeconds", "failMessage", "closableAfterSeconds", "videoSeconds", "rewardType", "rewardAmount"});
    r.Number(sim, w, "fillDelaySeconds", s.simulatedAds.fillDelaySeconds, 0);
    r.String(sim, w, "failMessage", s.simulatedAds.failMessage);
    r.Number(sim, w, "closableAfterSeconds", s.simulatedAds.closableAfterSeconds, 0);
    r.Number(sim, w, "videoSeconds", s.simulatedAds.videoSeconds, 0);
    r.String(sim, w, "rewardType", s.simulatedAds.rewardType);
    r.Number(sim, w, "rewardAmount", s.simulatedAds.rewardAmount, 0);
  }
  return s;
}

ServiceSettings ServiceSettings::Load(const Resources& resources) {
  auto text = resources.ReadFile(kFile);
  if (!text) {
    // The defaults returned here are the same ones Parse gives for unusable text, but this case is
    // logged as a warning and the others as errors.
    Log::Warning(std::string(kFile) + ": cannot be read; ads and menu links stay off");
    return {};
  }
  std::vector<std::string> problems;
  ServiceSettings s = Parse(*text, problems);
  // Problems do not stop the load: they are logged under the file's name, and the settings that
  // passed are still returned.
  for (const std::string& p : problems) Log::Error(std::string(kFile) + ": " + p);
  return s;
}

}  // namespace tr::game
