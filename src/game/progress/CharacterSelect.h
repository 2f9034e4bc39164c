#pragma once
// Makes the equipped character ("Character") the one the player plays: put it on the
// player's object (or point `player` at it). A character is a set of frames in the player
// atlas, "c00" to "c21" unless `chars` names others, and dressing the player swaps every
// frame it shows to that set: the character's own frames, its animator's clips and the
// sprite drawn now, so its look and its animations in every form are that character's.
// With a `spawnpoint` the character also takes that point's position and rotation.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::game {

class CharacterSelect : public Behaviour {
 public:
  static constexpr int kCharacters = 22;

  std::vector<std::string> chars;  // the 22 sets by number; empty: "c00" ... "c21"
  Ref<GameObject> spawnpoint;      // optional
  Ref<GameObject> player;          // the character dressed; none: this object
  int charselect = 0;              // the equipped number, read at start

  static void DeclareFields(FieldList<CharacterSelect>& f);

  void Start() override;
  // Dresses the player as character `charselect`; a number outside 0..21 changes nothing.
  void SpawnChar();

  // The set of character k ("c07"), or "" outside 0..21.
  std::string SetName(int k) const;
  // `frame` ("player:c00_small_idle") in set `set` ("player:c07_small_idle"); a frame of
  // no character set comes back as it is.
  static std::string InSet(const std::string& frame, const std::string& set);
};

}  // namespace tr::game
