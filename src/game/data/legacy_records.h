#pragma once

/// The records of two older file formats: the level list and the translated texts.

#include "game/data/tables.h"

namespace game {

struct LevelData {
    int Id = 0;
    int Difficulty = 0;
    EnumMovement Movement = EnumMovement::None;
    int boom = 0;
    void Describe(JsonFields& field);
};

struct LevelDataWrapper {
    std::vector<LevelData> LevelDataList;
    void Describe(JsonFields& field);
};

struct LocalizationData {
    std::string htp0, htp1, htp2, htp3, htp4, htp5, htp6;
    std::string rate1, rate2, rate3, rate4;
    std::string nfhint, nfshuffle;
    std::string gofbomb1, gofbomb2, goftime1, goftime21, gofshuffle1, gofshuffle;
    std::string bplay, bresume, brestart;
    std::string menutext1, menutext2;
    std::string cisp, chsimg, atlstfive;
    void Describe(JsonFields& field);
};

}  // namespace game
